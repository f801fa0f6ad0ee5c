/*
 * Loops between a search dialog and a results dialog over one shared client until the user leaves
 * or a download ends.
 */
#include "catalogue/download_database_command.h"

#include <QFileInfo>

#include "catalogue/catalogue_client.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/remote_results_dlg.h"
#include "catalogue/remote_search_dlg.h"

namespace tabellan {

CDownloadDatabaseCommand::EOutcome CDownloadDatabaseCommand::Run(const COpenFile& openFile) {
    CCatalogueClient client(CCatalogueSettings::Servers(), CCatalogueSettings::PageSize(), {},
                            CCatalogueSettings::Net());
    CRemoteSearchDlg search(client, m_parent);
    // New Search comes back to the same search dialog object but gets a fresh results dialog.
    // Cancelling the search ends the command with kNothing.
    while (search.exec() == QDialog::Accepted) {
        CRemoteResultsDlg results(client, m_parent, m_choices);
        const int end = results.exec();
        if (end == CRemoteResultsDlg::kCmdNewSearch)
            continue;
        if (end != QDialog::Accepted)
            return EOutcome::kNothing;
        // Only a file that was saved is opened (a failed one is not there).
        if (results.DownloadedFiles() == 1 && QFileInfo(results.LastPath()).isFile() && openFile &&
            openFile(results.LastPath()))
            return EOutcome::kOpened;
        // Several files, a missing file, a null openFile or a failed open all end here as
        // kDownloaded.
        return EOutcome::kDownloaded;
    }
    return EOutcome::kNothing;
}

}  // namespace tabellan
