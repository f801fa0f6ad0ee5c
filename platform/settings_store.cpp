/*
 * Keeps the program's settings in QSettings, opened anew for each call and closed when the call
 * returns. Absent values, and numbers that ReadInt cannot take, give the caller's default. The
 * functions at the end work on any ISettingsStore and bring what they read into its valid range.
 */
#include "platform/settings_store.h"

#include <QSettings>

namespace tabellan {

namespace {

// Opens the store positioned in the Preferences section.
class CPreferences {
public:
    CPreferences() : m_settings(CQtSettingsStore::kOrganisation, CQtSettingsStore::kApplication) {
        // Keys passed later are relative to this group.
        m_settings.beginGroup(CQtSettingsStore::kGroup);
    }
    QSettings& operator*() { return m_settings; }
    QSettings* operator->() { return &m_settings; }

private:
    QSettings m_settings;
};

}  // namespace

int CQtSettingsStore::ReadInt(const QString& key, int defaultValue) const {
    CPreferences prefs;
    const QVariant value = prefs->value(key);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    // Stored as a 32-bit word; accept values written as unsigned too.
    const qlonglong n = value.toLongLong(&ok);
    // The range joins those of int and uint32_t: -1 and 4294967295 both pass and both come out as
    // -1, while 4294967296 gives the default.
    if (!ok || n < INT32_MIN || n > UINT32_MAX)
        return defaultValue;
    return static_cast<int>(static_cast<uint32_t>(n & 0xFFFFFFFF));
}

void CQtSettingsStore::WriteInt(const QString& key, int value) {
    CPreferences prefs;
    prefs->setValue(key, value);
}

QString CQtSettingsStore::ReadString(const QString& key, const QString& defaultValue) const {
    CPreferences prefs;
    const QVariant value = prefs->value(key);
    // A stored empty text comes back empty, not as the default.
    return value.isValid() ? value.toString() : defaultValue;
}

void CQtSettingsStore::WriteString(const QString& key, const QString& value) {
    CPreferences prefs;
    prefs->setValue(key, value);
}

void CQtSettingsStore::Remove(const QString& key) {
    CPreferences prefs;
    prefs->remove(key);
}

bool settings::ConfirmRecDelete(const ISettingsStore& store) {
    return store.ReadInt(QString::fromLatin1(kConfirmRecDelete), 1) != 0;
}

int settings::MaxRemoteResults(const ISettingsStore& store) {
    const int size =
        store.ReadInt(QString::fromLatin1(kMaxRemoteResults), kDefaultMaxRemoteResults);
    // Out of range gives the default, not the nearest limit: 0 and 101 both become 25.
    return size < kMinRemoteResults || size > kMaxRemoteResultsLimit ? kDefaultMaxRemoteResults
                                                                     : size;
}

// The mask clears the top byte, so a stored -1 reads as 0x00FFFFFF.
uint32_t settings::AlternatingRowColor(const ISettingsStore& store) {
    return static_cast<uint32_t>(store.ReadInt(QString::fromLatin1(kAlternatingRowColor),
                                               kDefaultAlternatingRowColor)) &
           0x00FFFFFF;
}

}  // namespace tabellan
