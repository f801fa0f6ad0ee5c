#include "shell/preferences_command.h"

#include <QTableView>

#include "catalogue/catalogue_preferences_page.h"
#include "export/export_preferences_page.h"
#include "settings/preferences_dlg.h"
#include "shell/main_frame.h"
#include "shell/tabellan_view.h"

namespace tabellan {

void CPreferencesCommand::AddRoomPages(CPreferencesDlg& dialog) {
    // Each room with settings of its own adds its page here, one line each,
    // in the order of the tabs after the dialog's own two:
    //   dialog.AddPage(new CExportPreferencesPage(&dialog));
    dialog.AddPage(new CExportPreferencesPage(&dialog));
    dialog.AddPage(new CCataloguePreferencesPage(&dialog));
}

bool CPreferencesCommand::Run(QWidget* parent) {
    CPreferencesDlg dialog(parent);
    AddRoomPages(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog has written the colour; the shown list repaints with it.
    if (auto* frame = qobject_cast<CMainFrame*>(parent ? parent->window() : nullptr)) {
        if (CTabellanView* view = frame->ActiveView())
            view->List()->viewport()->update();
    }
    return true;
}

}  // namespace tabellan
