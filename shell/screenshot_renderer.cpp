#include "shell/screenshot_renderer.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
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
#include "editing/field_defs_dlg.h"
#include "editing/field_type_dlg.h"
#include "export/contact_map_page.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "field_options.h"
#include "platform/memory_settings_store.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "settings/create_database_dlg.h"
#include "settings/preferences_dlg.h"
#include "shell/about_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_password_dlg.h"
#include "shell/main_frame.h"
#include "shell/splash_wnd.h"
#include "shell/tabellan_app.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_popup.h"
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

// The Preferences dialog, its second page, and the dialog with the colour
// picker's popup open over it (the popup is a window of its own: it is
// drawn onto the dialog's picture where it stands).
bool SavePreferences(QWidget* parent, const QString& folder) {
    CPreferencesDlg dialog(parent);
    dialog.show();
    dialog.resize(240, 320);
    bool ok = Save(dialog, folder, QStringLiteral("preferences.png"));
    auto* pages = dialog.findChild<QTabWidget*>(QString::number(CPreferencesDlg::kPages));
    if (pages) {
        pages->setCurrentIndex(1);
        ok = Save(dialog, folder, QStringLiteral("preferences-program.png")) && ok;
        pages->setCurrentIndex(0);
    }
    auto* picker =
        dialog.findChild<CColourPicker*>(QString::number(CPreferencesDlg::kColourPicker));
    if (!picker)
        return false;
    picker->click();
    Settle();
    if (CColourPopup* popup = picker->Popup()) {
        const QPixmap under = dialog.grab();
        const QPixmap over = popup->grab();
        const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - dialog.mapToGlobal(QPoint(0, 0));
        const QRect canvas = QRect(QPoint(0, 0), dialog.size()).united(QRect(at, popup->size()));
        const qreal ratio = under.devicePixelRatio();
        QImage image(canvas.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawPixmap(-canvas.topLeft(), under);
            painter.drawPixmap(at - canvas.topLeft(), over);
        }
        const QString path = QDir(folder).filePath(QStringLiteral("preferences-picker.png"));
        if (image.save(path, "PNG")) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "tabellan: cannot write %s\n", qPrintable(path));
            ok = false;
        }
        popup->Cancel();
        Settle();
    } else {
        ok = false;
    }
    dialog.hide();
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

        // The window at a desktop's size and at a phone's (360 x 720 logical
        // pixels): the document list and the first database.
        const struct {
            const char* name;
            QSize size;
        } sizes[] = {{"desktop", CMainFrame::DefaultSize(QRect(0, 0, 1920, 1080))},
                     {"phone", QSize(360, 720)}};
        for (const auto& s : sizes) {
            frame->resize(s.size);
            ok = Save(*frame, outFolder, QStringLiteral("%1-documents.png").arg(s.name)) && ok;
            if (!paths.isEmpty() && app.OpenDocumentFile(paths.first())) {
                ok = Save(*frame, outFolder, QStringLiteral("%1-records.png").arg(s.name)) && ok;
                frame->CloseActiveView();
            }
        }
        frame->resize(240, 320);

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

        // Creating a database: its name, then its fields and their types.
        CTBLDatabase fresh;
        CTabellanDoc::PrepareDatabase(fresh);
        fresh.InitNew(true);
        CCreateDatabaseDlg create(frame);
        create.SetDatabase(&fresh);
        create.show();
        create.resize(240, 320);
        ok = Save(create, outFolder, QStringLiteral("create-database.png")) && ok;
        create.hide();
        CTBLDatabase people;
        people.InitNew(false);
        const int types[] = {kFieldText, kFieldDate, kFieldCheckbox, kFieldList, kFieldPhone};
        const char16_t* names[] = {u"Name", u"Born", u"Member", u"Group", u"Phone"};
        for (size_t i = 0; i < std::size(types); ++i) {
            CTBLColumn column(names[i]);
            column.SetType(types[i]);
            if (auto* list = column.OptionsAs<CListOptions>())
                list->m_items = {u"Family", u"Friends", u"Work"};
            people.AppendColumn(std::move(column)).IgnoreError();
        }
        CFieldDefsDlg fields(frame);
        fields.SetDatabase(&people);
        fields.show();
        fields.resize(240, 320);
        ok = Save(fields, outFolder, QStringLiteral("field-definitions.png")) && ok;
        fields.hide();
        for (int type = 0; type < kFieldTypeCount; ++type) {
            CTBLColumn column(u"Field");
            column.SetType(type);
            if (auto* list = column.OptionsAs<CListOptions>())
                list->m_items = {u"Family", u"Friends", u"Work"};
            CFieldTypeDlg typeDlg(frame);
            typeDlg.SetDatabase(&people);
            typeDlg.SetFromColumn(column);
            typeDlg.show();
            typeDlg.resize(240, 320);
            QString name = QString::fromUtf8(FieldTypeName(type)).remove(QLatin1Char(' '));
            name.remove(QLatin1Char('-'));
            ok = Save(typeDlg, outFolder, QStringLiteral("field-type-%1.png").arg(name)) && ok;
            typeDlg.hide();
        }
        ok = SavePreferences(frame, outFolder) && ok;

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
