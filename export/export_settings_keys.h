#pragma once

namespace tabellan {

// The setting keys of the export (section "Preferences"), in one place for
// the window (CExportSettings) and for the command-line tool, which reads
// the settings file without Qt.
struct CExportSettingsKeys {
    static constexpr const char* kStore = "ExportStore";  // "vdir" (default) or "dav"
    static constexpr const char* kContactsFolder = "ExportContactsFolder";
    static constexpr const char* kCalendarFolder = "ExportCalendarFolder";
    static constexpr const char* kContactsUrl = "ExportContactsUrl";
    static constexpr const char* kCalendarUrl = "ExportCalendarUrl";
    static constexpr const char* kUser = "ExportUser";
    // The prefix of the server's deadlines and CA file (CNetSettings):
    // ExportConnectTimeout, ExportReplyTimeout, ExportStallTimeout,
    // ExportCaFile.
    static constexpr const char* kNetPrefix = "Export";
};

}  // namespace tabellan
