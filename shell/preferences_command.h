#pragma once

class QWidget;

namespace tabellan {

class CPreferencesDlg;

// The "Preferences..." command of the document list's Tools menu and of the
// open database's Database menu: runs the Preferences dialog with the pages
// of every room that has settings of its own, and after OK puts the
// alternating row colour in force at once.
class CPreferencesCommand {
public:
    // Runs the dialog over `parent`. True when the user confirmed it.
    static bool Run(QWidget* parent);
    // Adds the pages of the other rooms to `dialog`, one line each, as in
    //   dialog.AddPage(new CExportPreferencesPage(&dialog));
    static void AddRoomPages(CPreferencesDlg& dialog);
};

}  // namespace tabellan
