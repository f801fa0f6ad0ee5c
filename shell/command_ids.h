#pragma once

namespace tabellan::cmd {

// Command ids of the menus and bars. Each command's QAction carries its id
// as object name ("32790"), so tests and later code find it by id.

// Database menu of an open database.
inline constexpr int kPreferences = 32777;
inline constexpr int kInfo = 32778;
inline constexpr int kChangePassword = 32779;
inline constexpr int kFieldDefinitions = 32780;
inline constexpr int kExportCalendar = 32830;
inline constexpr int kExportContacts = 32832;
inline constexpr int kDelete = 32829;
// Record menu. Undo and Redo stand at its top.
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kBottom = 32784;
inline constexpr int kTop = 32785;
inline constexpr int kRepeatFind = 32786;
inline constexpr int kFind = 32787;
inline constexpr int kShowAll = 32788;
inline constexpr int kFilter = 32789;
inline constexpr int kSort = 32790;
inline constexpr int kQuickSearch = 32854;  // "Quick Search": the box above the list
// Record menu: the clipboard.
inline constexpr int kCopy = 57634;   // "Copy"
inline constexpr int kPaste = 57637;  // "Paste"
// Tools menu of an open database. 32772 is "Preferences..." of the
// document list's Tools menu while no database is shown.
inline constexpr int kOptions = 32772;
inline constexpr int kSendEmail = 32792;
inline constexpr int kSendInfrared = 32793;
inline constexpr int kExportCsv = 32851;  // "Export CSV..."
inline constexpr int kPrint = 57607;      // "Print..."
inline constexpr int kExportPdf = 32855;  // "Export PDF..."
inline constexpr int kChart = 32856;      // "Chart..."
// Application commands.
inline constexpr int kAbout = 57664;
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kClose = 57602;  // closes the shown database (the platform's "ok")
inline constexpr int kDownloadDatabase = 32835;
inline constexpr int kImportCsv = 32850;  // "Import CSV..." (document list)
inline constexpr int kDocListPreferences = 32772;

// Controls of the main frame.
inline constexpr int kRecordCounter = 1039;
inline constexpr int kDocumentList = 58378;

}  // namespace tabellan::cmd
