/*
 * Wraps a settings store in two std::string functions, converting between UTF-8 and QString on
 * each call.
 */
#include "widgets/settings_text.h"

#include "platform/settings_store.h"

namespace tabellan {

CSettingsText::CRead CSettingsText::Reader(const ISettingsStore& store) {
    return [&store](const std::string& key) {
        return store.ReadString(QString::fromStdString(key), {}).trimmed().toStdString();
    };
}

CSettingsText::CWrite CSettingsText::Writer(ISettingsStore& store) {
    return [&store](const std::string& key, const std::string& value) {
        // The value is written as given; only reading trims it.
        store.WriteString(QString::fromStdString(key), QString::fromStdString(value));
    };
}

}  // namespace tabellan
