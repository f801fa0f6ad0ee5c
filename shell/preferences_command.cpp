#include "shell/preferences_command.h"

#include "settings/preferences_dlg.h"
#include "shell/tabellan_app.h"

namespace tabellan {

void CPreferencesCommand::AddRoomPages(CPreferencesDlg& dialog) {
    // The rooms' pages, in the order of their tabs.
    (void)dialog;
}

bool CPreferencesCommand::Run(QWidget* parent) {
    CPreferencesDlg dialog(parent);
    AddRoomPages(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog has put the colour in force; the shown list repaints.
    CTabellanApp::SetAlternatingRowColor(dialog.AlternatingRowColour());
    return true;
}

}  // namespace tabellan
