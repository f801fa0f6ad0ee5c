/*
 * Keeps settings in one hash of variants, shared by numbers and strings, so a value written as one
 * type can be read as the other and the last write to a key wins.
 */
#pragma once

#include <QHash>
#include <QVariant>

#include "platform/settings_store.h"

namespace tabellan {

// Test double for the settings store: values in memory only.
class CMemorySettingsStore : public ISettingsStore {
public:
    int ReadInt(const QString& key, int defaultValue) const override {
        const auto it = m_values.find(key);
        // The default stands in only for a missing key: a stored "12" reads as 12, but a stored
        // "abc" as 0.
        return it == m_values.end() ? defaultValue : it->toInt();
    }
    void WriteInt(const QString& key, int value) override { m_values[key] = value; }
    QString ReadString(const QString& key, const QString& defaultValue) const override {
        const auto it = m_values.find(key);
        return it == m_values.end() ? defaultValue : it->toString();
    }
    void WriteString(const QString& key, const QString& value) override { m_values[key] = value; }
    void Remove(const QString& key) override { m_values.remove(key); }

    bool Contains(const QString& key) const { return m_values.contains(key); }
    void Clear() { m_values.clear(); }

private:
    QHash<QString, QVariant> m_values;
};

}  // namespace tabellan
