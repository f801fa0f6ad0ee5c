#pragma once

#include <QString>
#include <cstdint>

namespace tabellan {

// Setting keys of the section "Preferences". The first four are the
// program's settings; the rest belong to this desktop build.
namespace settings {
inline constexpr const char* kConfirmRecDelete = "ConfirmRecDelete";        // int, default 1
inline constexpr const char* kMaxRemoteResults = "MaxRemoteResults";        // int, default 25
inline constexpr const char* kAlternatingRowColor = "AlternatingRowColor";  // 0x00BBGGRR
inline constexpr const char* kLocationNdx = "LocationNdx";                  // int, default 0
inline constexpr const char* kScaleFactor = "ScaleFactor";                  // text, e.g. "1.5"
inline constexpr const char* kDocumentsFolder = "DocumentsFolder";          // text, empty = default
inline constexpr const char* kCodePage = "CodePage";            // iconv name, empty = Windows-1252
inline constexpr int kDefaultAlternatingRowColor = 0x00FFFFFF;  // white: no coloured rows
}  // namespace settings

// The per-user settings store: values under organisation "Vantorel",
// application "Tabellan", section "Preferences". A value that is absent or
// unreadable reads as the given default; nothing is written unless asked.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual int ReadInt(const QString& key, int defaultValue) const = 0;
    virtual void WriteInt(const QString& key, int value) = 0;
    virtual QString ReadString(const QString& key, const QString& defaultValue = {}) const = 0;
    virtual void WriteString(const QString& key, const QString& value) = 0;
    virtual void Remove(const QString& key) = 0;
};

// The desktop store: QSettings (native format: an ini file under
// $XDG_CONFIG_HOME/Vantorel/Tabellan.conf). Each call opens the store
// afresh, so that a value written by another window is seen at once.
class CQtSettingsStore : public ISettingsStore {
public:
    static constexpr const char* kOrganisation = "Vantorel";
    static constexpr const char* kApplication = "Tabellan";
    static constexpr const char* kGroup = "Preferences";

    int ReadInt(const QString& key, int defaultValue) const override;
    void WriteInt(const QString& key, int value) override;
    QString ReadString(const QString& key, const QString& defaultValue) const override;
    void WriteString(const QString& key, const QString& value) override;
    void Remove(const QString& key) override;
};

namespace settings {
// Each setting that several windows read is read through one function here,
// so that all of them take the same value from what the store holds.

// Whether a record is deleted only after "Are you sure …?" (ConfirmRecDelete
// not 0; default yes).
bool ConfirmRecDelete(const ISettingsStore& store);
// The catalogue's results per page: MaxRemoteResults from 1 to 100, else 25.
int MaxRemoteResults(const ISettingsStore& store);
inline constexpr int kDefaultMaxRemoteResults = 25;
inline constexpr int kMinRemoteResults = 1;
inline constexpr int kMaxRemoteResultsLimit = 100;
// The colour of every second row of the record list and the Field
// Definitions list (COLORREF 0x00BBGGRR; 0x00FFFFFF: no coloured rows), as
// `store` holds it now. Every window reads it here, so that all show the
// same colour as soon as Preferences has written it.
uint32_t AlternatingRowColor(const ISettingsStore& store);
}  // namespace settings

}  // namespace tabellan
