#include "shell/screenshot_renderer.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "catalogue/catalogue_client.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/download_dlg.h"
#include "catalogue/remote_db_info_dlg.h"
#include "catalogue/remote_results_dlg.h"
#include "catalogue/remote_search_dlg.h"
#include "export/contact_map_page.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "field_options.h"
#include "platform/memory_settings_store.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "shell/about_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_password_dlg.h"
#include "shell/main_frame.h"
#include "shell/splash_wnd.h"
#include "shell/tabellan_app.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool Save(QWidget& widget, const QString& folder, const QString& name) {
    Settle();
    const QString path = QDir(folder).filePath(name);
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "tabellan: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The catalogue's dialogs, on the catalogue at `url` (the demo catalogue
// that scripts/screenshots serves).
bool RenderCatalogue(QWidget* frame, const QString& url, const QString& outFolder) {
    CCatalogueServers servers;
    servers.catalogue = servers.download = url.toStdString();
    CCatalogueSettings::SetServers(servers);
    CCatalogueClient client(CCatalogueSettings::Servers(), CCatalogueSettings::PageSize());
    bool ok = true;

    CRemoteSearchDlg search(client, frame);
    search.show();
    search.resize(240, 320);
    ok = Save(search, outFolder, QStringLiteral("catalogue-search.png")) && ok;
    search.hide();

    client.StartNewSearch("", "");
    std::string error;
    if (!client.FetchNextPage(error) || client.Items().empty()) {
        std::fprintf(stderr, "tabellan: the catalogue at %s: %s\n", qPrintable(url),
                     error.empty() ? "no entries" : error.c_str());
        return false;
    }
    CRemoteResultsDlg results(client, frame);
    results.show();
    results.resize(240, 320);
    for (int row = 0; row < results.RowCount(); ++row) {
        CCatalogueItem* item = results.ItemAt(row);
        if (item->IsOpenableArchive()) {
            results.OpenArchive(*item);
            item->SetSelected(true, true);
            break;
        }
    }
    if (results.RowCount() > 0)
        results.List()->setCurrentItem(results.List()->topLevelItem(results.RowCount() - 1));
    ok = Save(results, outFolder, QStringLiteral("catalogue-results.png")) && ok;

    for (const auto& item : client.Items()) {
        // An entry with a rating shows the most.
        if (!item->IsFile() || !client.FetchDetails(*item, error) ||
            item->m_details->rating.empty())
            continue;
        CRemoteDBInfoDlg info(frame);
        info.SetText(CRemoteResultsDlg::DetailsText(*item->m_details));
        info.show();
        info.resize(240, 320);
        ok = Save(info, outFolder, QStringLiteral("catalogue-info.png")) && ok;
        info.hide();
        break;
    }
    results.hide();

    int count = 0;
    QString lastPath;
    CDownloadDlg download(client, count, lastPath, frame);
    download.ShowProgress(QStringLiteral("Downloading:"),
                          QString::fromStdString(client.Items().front()->m_name), 1, 3);
    download.resize(240, 320);
    ok = Save(download, outFolder, QStringLiteral("catalogue-download.png")) && ok;
    return ok;
}

}  // namespace

bool CScreenshotRenderer::Render(const QString& outFolder, const QString& documentsFolder) {
    if (!QDir().mkpath(outFolder)) {
        std::fprintf(stderr, "tabellan: cannot make %s\n", qPrintable(outFolder));
        return false;
    }
    // The user's settings stay out of the pictures; the lists show their
    // alternating colour. The pictures' own services end with them.
    CMemorySettingsStore settings;
    settings.WriteInt(settings::kAlternatingRowColor, 0x00F7EDE3);
    CPlatformServices services;
    services.SetSettings(&settings);

    bool ok = true;
    {
        CTabellanApp app;
        CTabellanApp::COptions options;
        options.documentsFolder = documentsFolder;
        options.splash = false;
        app.InitInstance(options);
        CMainFrame* frame = app.MainFrame();
        frame->resize(240, 320);
        ok = Save(*frame, outFolder, QStringLiteral("documents.png")) && ok;

        const QStringList paths = frame->DocList()->Paths();
        bool contactsShown = false;
        bool calendarShown = false;
        for (const QString& path : paths) {
            if (!app.OpenDocumentFile(path))
                continue;
            const QString name = frame->ActiveDocument()->GetTitle();
            ok = Save(*frame, outFolder, QStringLiteral("records-%1.png").arg(name)) && ok;
            // The columns beyond the first screen width too.
            QScrollBar* bar = frame->ActiveView()->List()->horizontalScrollBar();
            if (bar->maximum() > 0) {
                bar->setValue(bar->maximum());
                ok =
                    Save(*frame, outFolder, QStringLiteral("records-%1-right.png").arg(name)) && ok;
            }
            // The export dialogs, over the first databases that suit them.
            CTBLDatabase* db = &frame->ActiveDocument()->GetDatabase();
            if (!contactsShown && db->GetRecordCount() > 0) {
                contactsShown = true;
                CExportContactsDlg contacts(db, frame);
                contacts.show();
                contacts.resize(240, 320);
                contacts.Page()->List(kLastName)->setCurrentIndex(1);
                ok = Save(contacts, outFolder, QStringLiteral("export-contacts.png")) && ok;
                contacts.hide();
            }
            bool dated = false;
            for (int i = 0; i < db->GetColumnCount(); ++i)
                dated = dated || db->GetColumn(i)->GetType() == kFieldDate;
            if (!calendarShown && dated) {
                calendarShown = true;
                CExportCalendarDlg calendar(db, frame);
                calendar.show();
                calendar.resize(240, 320);
                ok = Save(calendar, outFolder, QStringLiteral("export-calendar.png")) && ok;
                calendar.hide();
            }
            frame->CloseActiveView();
        }

        CAboutDlg about(frame);
        about.show();
        ok = Save(about, outFolder, QStringLiteral("about.png")) && ok;
        about.hide();

        CTBLDatabase db;
        CEnterPasswordDlg password(&db, frame);
        password.show();
        password.resize(240, 320);
        ok = Save(password, outFolder, QStringLiteral("password.png")) && ok;
        password.hide();

        const QString catalogueUrl = qEnvironmentVariable("TABELLAN_SCREENSHOT_CATALOGUE");
        if (!catalogueUrl.isEmpty())
            ok = RenderCatalogue(frame, catalogueUrl, outFolder) && ok;
    }
    CSplashWnd::EnableSplashScreen(true);
    QWidget owner;
    CSplashWnd::ShowSplashScreen(&owner);
    if (CSplashWnd* splash = CSplashWnd::Current())
        ok = Save(*splash, outFolder, QStringLiteral("splash.png")) && ok;
    return ok;
}

}  // namespace tabellan
