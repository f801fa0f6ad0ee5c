/*
 * Runs the program on the databases of a folder and saves pictures of its windows as PNG files.
 * Render() puts settings in memory, starts the application, takes the lists and then goes through
 * the dialogs once per window size; the helpers before it each cover one group of windows. No
 * event loop runs around them, so events are handled by hand before a picture is taken. A failed
 * picture usually only turns the result false, and the others are still taken.
 */
#include "shell/screenshot_renderer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "catalogue/catalogue_client.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/download_dlg.h"
#include "catalogue/remote_db_info_dlg.h"
#include "catalogue/remote_results_dlg.h"
#include "catalogue/remote_search_dlg.h"
#include "csv_exporter.h"
#include "editing/edit_record_dlg.h"
#include "editing/field_defs_dlg.h"
#include "editing/field_type_dlg.h"
#include "export/contact_map_page.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "export/pocket_outlook.h"
#include "export/server_password_dlg.h"
#include "field_options.h"
#include "platform/memory_settings_store.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "settings/create_database_dlg.h"
#include "settings/options_dlg.h"
#include "settings/preferences_dlg.h"
#include "settings/save_to_path_dlg.h"
#include "shell/about_dlg.h"
#include "shell/change_password_dlg.h"
#include "shell/chart_dlg.h"
#include "shell/csv_import_source.h"
#include "shell/database_info_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_password_dlg.h"
#include "shell/filter_dlg.h"
#include "shell/find_dlg.h"
#include "shell/import_csv_dlg.h"
#include "shell/main_frame.h"
#include "shell/preferences_command.h"
#include "shell/record_list_model.h"
#include "shell/record_printer.h"
#include "shell/sort_dlg.h"
#include "shell/splash_wnd.h"
#include "shell/tabellan_app.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_popup.h"
#include "widgets/tbl_combo_box.h"
#include "widgets/touch_targets.h"
#include "widgets/wait_dlg.h"

namespace tabellan {

namespace {

// Handling one event, such as a show or a resize, can post others, such as a layout or a repaint,
// so one pass may not be enough. The 20 is an upper limit in milliseconds; a pass ends sooner when
// no events are left.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Settles pending events first unless `settle` is false.
bool Save(QWidget& widget, const QString& folder, const QString& name, bool settle = true) {
    if (settle)
        Settle();
    const QString path = QDir(folder).filePath(name);
    // grab() paints the widget with its children, but not the windows that stand over it, such as
    // an open menu. Those need SaveWithPopup().
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "tabellan: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// How one set of dialog pictures is taken: file names start with `prefix`;
// a dialog shows at `size`, or, when that is empty, as it opens over the
// main frame (which then has the desktop's or the phone's size).
struct CShots {
    QString folder;
    QString prefix;
    QSize size;

    QString Name(const QString& name) const { return prefix + name; }
    void Show(QWidget& dialog) const {
        dialog.show();
        // Resized after show(), so that a size the dialog takes while opening does not win over
        // the one asked for.
        if (!size.isEmpty())
            dialog.resize(size);
    }
    bool Save(QWidget& widget, const QString& name, bool settle = true) const {
        // The qualified name is needed: a plain Save would find this member and not the free
        // function.
        return tabellan::Save(widget, folder, Name(name), settle);
    }
};

// The catalogue's dialogs, on the catalogue at `url` (the demo catalogue
// that scripts/screenshots serves).
bool RenderCatalogue(QWidget* frame, const QString& url, const CShots& shots) {
    CCatalogueServers servers;
    // One address serves as catalogue and as download server. Both clients in this function are
    // built from CCatalogueSettings, so the servers must be set before the first of them.
    servers.catalogue = servers.download = url.toStdString();
    CCatalogueSettings::SetServers(servers);
    CCatalogueClient client(CCatalogueSettings::Servers(), CCatalogueSettings::PageSize());
    bool ok = true;

    CRemoteSearchDlg search(client, frame);
    shots.Show(search);
    // The call stands before ok, so the picture is taken even after an earlier one failed. With ok
    // in front, && would skip the call from the first failure on.
    ok = shots.Save(search, QStringLiteral("catalogue-search.png")) && ok;
    search.hide();

    client.StartNewSearch("", "");
    const CStatus page = client.FetchNextPage();
    // The remaining pictures need entries, and the download picture takes the first one with
    // front(), which is not allowed on an empty list. So the function gives up here instead of
    // carrying on with ok set to false.
    if (!page.IsOk() || client.Items().empty()) {
        std::fprintf(stderr, "tabellan: the catalogue at %s: %s\n", qPrintable(url),
                     page.IsOk() ? "no entries" : page.Message().c_str());
        return false;
    }
    CRemoteResultsDlg results(client, frame);
    shots.Show(results);
    for (int row = 0; row < results.RowCount(); ++row) {
        CCatalogueItem* item = results.ItemAt(row);
        // Only the first archive that can be opened is opened and selected. Leaving the loop at
        // once also means that a list changed by the opening is not walked any further.
        if (item->IsOpenableArchive()) {
            results.OpenArchive(*item);
            item->SetSelected(true, true);
            break;
        }
    }
    // The row count is read again, since opening an archive may have changed it.
    if (results.RowCount() > 0)
        results.List()->setCurrentItem(results.List()->topLevelItem(results.RowCount() - 1));
    ok = shots.Save(results, QStringLiteral("catalogue-results.png")) && ok;

    for (const auto& item : client.Items()) {
        // An entry with a rating shows the most.
        if (!item->IsFile() || !client.FetchDetails(*item).IsOk() ||
            item->m_details->rating.empty())
            continue;
        // Reached only for a file whose details were fetched, so m_details can be read. When no
        // entry has a rating, there is no such picture and the result stays as it was.
        CRemoteDBInfoDlg info(frame);
        info.SetText(CRemoteResultsDlg::DetailsText(*item->m_details));
        shots.Show(info);
        ok = shots.Save(info, QStringLiteral("catalogue-info.png")) && ok;
        info.hide();
        break;
    }
    results.hide();

    // A client with nothing chosen: shown, the dialog runs its (empty)
    // download and ends as soon as events run, so its picture is taken
    // before they do.
    CCatalogueClient idle(CCatalogueSettings::Servers(), CCatalogueSettings::PageSize());
    int count = 0;
    QString lastPath;
    CDownloadDlg download(idle, count, lastPath, frame);
    shots.Show(download);
    // The texts and figures are put in by hand, because the idle client has no download to report.
    download.ShowProgress(QStringLiteral("Downloading:"),
                          QString::fromStdString(client.Items().front()->m_name), 2, 3, 1258291,
                          18874368);
    ok = shots.Save(download, QStringLiteral("catalogue-download.png"), false) && ok;
    download.hide();
    return ok;
}

// An export to the calendar in progress, over its dialog: the wait dialog
// as a run shows it, 3 of 12 appointments done, taken once it shows and
// then cancelled.
bool SaveExportProgress(QWidget& over, const CShots& shots) {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{3};
    bool ok = false;
    QTimer watch;
    QElapsedTimer since;
    since.start();
    // The call to Run() below does not come back before the run ends, so the picture is taken from
    // a timer that fires while Run() handles events.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        CWaitDlg* wait = CWaitDlg::Current();
        if (wait && wait->isVisible()) {
            // Stopped before the picture: Save() handles events itself, and a timer still running
            // could fire again inside it and take the picture a second time.
            watch.stop();
            ok = shots.Save(*wait, QStringLiteral("export-progress.png"));
            wait->Cancel();
        } else if (since.elapsed() > 10000) {
            // After 10 seconds without a visible dialog the flag is set directly, which ends the
            // waiting work. ok is still false then, so the missing picture counts as a failure.
            cancel = true;  // it never showed
        }
    });
    watch.start(20);
    CWaitDlg::Run(&over, CPocketOutlook::RunText(EPimKind::kCalendar), cancel,
                  [&cancel] {
                      // The work only waits for the flag. Nothing counts done up, so the dialog
                      // keeps showing the 3 it starts with.
                      while (!cancel)
                          std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  },
                  {&done, 12, CPocketOutlook::CountFormat(EPimKind::kCalendar)});
    return ok;
}

// `under` with `popup` (a window of its own) drawn onto it where it stands,
// saved as `name` in `folder`.
bool SaveWithPopup(QWidget& under, QWidget& popup, const QString& folder, const QString& name) {
    const QPixmap base = under.grab();
    const QPixmap over = popup.grab();
    // Both corners are taken in screen coordinates, so their difference is the popup's place
    // within the window; it may be negative or lie beyond the edge.
    const QPoint at = popup.mapToGlobal(QPoint(0, 0)) - under.mapToGlobal(QPoint(0, 0));
    // The smallest area that holds both. A 240 x 320 window with a 100 x 200 popup at (180, 50)
    // needs 280 x 320.
    const QRect canvas = QRect(QPoint(0, 0), under.size()).united(QRect(at, popup.size()));
    const qreal ratio = base.devicePixelRatio();
    // Made in device pixels: at a ratio of 2, a canvas of 280 x 320 becomes 560 x 640. Setting the
    // ratio on the image lets the painter go on in logical units.
    QImage image(canvas.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage is not initialised, and where the popup sticks out there are parts that neither
    // picture covers.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        // Shifted by the corner of the canvas, which is (0, 0) unless the popup sticks out at the
        // left or the top. A popup at x = -20 moves the corner to -20, so the window is drawn at x
        // = 20 and the popup at x = 0.
        painter.drawPixmap(-canvas.topLeft(), base);
        painter.drawPixmap(at - canvas.topLeft(), over);
    }
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tabellan: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The shown database's list scrolled to its last columns (check boxes
// among them), then back with the Record menu open.
bool SaveRecordsScrolledAndMenu(CMainFrame& frame, const QString& folder, const QString& prefix) {
    bool ok = true;
    QScrollBar* bar = frame.ActiveView()->List()->horizontalScrollBar();
    // The maximum is 0 when the columns fit the window; a second picture would then show the same
    // as the first.
    if (bar->maximum() > 0) {
        bar->setValue(bar->maximum());
        ok = Save(frame, folder, prefix + QStringLiteral("records-right.png")) && ok;
        bar->setValue(0);
    }
    QMenu* menu = nullptr;
    QAction* title = nullptr;
    for (QAction* action : frame.menuBar()->actions()) {
        // By name, not by its title, which is in the user's language.
        if (action->isVisible() && action->menu() &&
            action->menu()->objectName() == QLatin1String("recordMenu"))
            title = action;
    }
    if (title)
        menu = title->menu();
    // A frame without a visible Record menu counts as a failure, whatever the earlier picture
    // gave.
    if (!menu)
        return false;
    const QRect at = frame.menuBar()->actionGeometry(title);
    // popup() returns at once, where exec() would wait for a choice, so the menu is still open for
    // the picture. bottomLeft() lies on the last pixel row of the title; the added 1 puts the menu
    // just below it.
    menu->popup(frame.menuBar()->mapToGlobal(at.bottomLeft() + QPoint(0, 1)));
    Settle();
    ok = SaveWithPopup(frame, *menu, folder, prefix + QStringLiteral("records-menu.png")) && ok;
    menu->hide();
    Settle();
    return ok;
}

// The Preferences dialog, its second page, and the dialog with the colour
// picker's popup open over it (the popup is a window of its own: it is
// drawn onto the dialog's picture where it stands).
bool SavePreferences(QWidget* parent, const CShots& shots) {
    CPreferencesDlg dialog(parent);
    CPreferencesCommand::AddRoomPages(dialog);
    shots.Show(dialog);
    bool ok = shots.Save(dialog, QStringLiteral("preferences.png"));
    // The dialog's controls carry their number, written as text, as object name.
    auto* pages = dialog.findChild<QTabWidget*>(QString::number(CPreferencesDlg::kPages));
    if (pages) {
        // Every further page: "program", then those of the other rooms.
        for (int i = 1; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            // From the third page on, the file is named after the tab, in lower case and without
            // the mark of its shortcut key: a tab titled &Export would give
            // preferences-export.png.
            const QString page = i == 1 ? QStringLiteral("program")
                                        : pages->tabText(i).toLower().remove(QLatin1Char('&'));
            ok = shots.Save(dialog, QStringLiteral("preferences-%1.png").arg(page)) && ok;
            // The export page's server side, with its deadlines and CA file.
            auto* store = pages->widget(i)->findChild<QComboBox*>(QStringLiteral("ExportStore"));
            if (store && store->count() > 1) {
                store->setCurrentIndex(1);
                ok =
                    shots.Save(dialog, QStringLiteral("preferences-%1-server.png").arg(page)) && ok;
                // Put back, so that the pictures that follow do not show the server side.
                store->setCurrentIndex(0);
            }
        }
        pages->setCurrentIndex(0);
    }
    auto* picker =
        dialog.findChild<CColourPicker*>(QString::number(CPreferencesDlg::kColourPicker));
    if (!picker)
        return false;
    picker->click();
    Settle();
    // The popup exists only after the click, so it is asked for once events have settled. If it
    // did not open, that counts as a failure.
    if (CColourPopup* popup = picker->Popup()) {
        ok = SaveWithPopup(dialog, *popup, shots.folder,
                           shots.Name(QStringLiteral("preferences-picker.png"))) &&
             ok;
        popup->Cancel();
        Settle();
    } else {
        ok = false;
    }
    dialog.hide();
    return ok;
}

// The dialogs of the program over `frame`, showing `db` (a database with
// records; `dated` one with a Date field, may be null).
bool RenderDialogs(CMainFrame* frame, CTBLDatabase* db, CTBLDatabase* dated, const CShots& shots) {
    bool ok = true;
    {
        // A dialog in a block of its own is destroyed before the next one opens. Those declared at
        // the level of the function live until it returns and are therefore hidden by hand.
        CEditRecordDlg edit(frame);
        edit.SetDatabase(db);
        shots.Show(edit);
        ok = shots.Save(edit, QStringLiteral("edit-record.png")) && ok;
    }
    {
        CSortDlg sort(db, frame);
        shots.Show(sort);
        ok = shots.Save(sort, QStringLiteral("sort.png")) && ok;
    }
    {
        CFilterDlg filter(db, frame);
        shots.Show(filter);
        ok = shots.Save(filter, QStringLiteral("filter.png")) && ok;
    }
    {
        CFindDlg find(db, frame);
        shots.Show(find);
        ok = shots.Save(find, QStringLiteral("find.png")) && ok;
    }
    {
        CDatabaseInfoDlg info(db, frame);
        shots.Show(info);
        ok = shots.Save(info, QStringLiteral("database-info.png")) && ok;
    }
    {
        COptionsDlg options(frame);
        options.SetDatabase(db);
        shots.Show(options);
        ok = shots.Save(options, QStringLiteral("options.png")) && ok;
    }
    {
        CChangePasswordDlg change(db, frame);
        shots.Show(change);
        ok = shots.Save(change, QStringLiteral("change-password.png")) && ok;
    }
    {
        // A real file: the sample database written as CSV, as a table
        // program would have written it.
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("Imported.csv"));
        std::ostringstream text;
        CCsvExporter::Write(text, *db, ',', false);
        const std::string bytes = std::move(text).str();
        CTBLDatabase target;
        CTabellanDoc::PrepareDatabase(target);
        // Declared after the folder and the target, so it is destroyed before the file it was
        // opened on and the database it was opened with.
        std::unique_ptr<CCsvImportSource> source;
        // The order matters: the file is closed before it is opened for the import, so that its
        // bytes have left the buffer, and source can be used only after Open() has succeeded.
        // Guess() then finds the encoding and the delimiter that Read() needs.
        const auto read = [&] {
            QFile file(csv);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                    static_cast<qint64>(bytes.size()))
                return false;
            file.close();
            if (!CCsvImportSource::Open(QFile::encodeName(csv).toStdString(), target, source)
                     .IsOk())
                return false;
            std::string encoding;
            char16_t delimiter = u',';
            source->Guess(encoding, delimiter);
            return source->Read(encoding, delimiter, true).IsOk();
        };
        if (read()) {
            CImportCsvDlg import(*source, QStringLiteral("Imported"), frame);
            shots.Show(import);
            ok = shots.Save(import, QStringLiteral("import-csv.png")) && ok;
        } else {
            ok = false;
        }
    }
    {
        CExportContactsDlg contacts(db, frame);
        shots.Show(contacts);
        contacts.Page()->List(kLastName)->setCurrentIndex(1);
        ok = shots.Save(contacts, QStringLiteral("export-contacts.png")) && ok;
    }
    // Without a database that has a Date field, both calendar pictures are left out, and that is
    // no failure.
    if (dated) {
        CExportCalendarDlg calendar(dated, frame);
        shots.Show(calendar);
        ok = shots.Save(calendar, QStringLiteral("export-calendar.png")) && ok;
        ok = SaveExportProgress(calendar, shots) && ok;
    }
    {
        // Asked when the server refused the password of an export.
        CServerPasswordDlg prompt(QStringLiteral("https://dav.example.org/ann/contacts/"),
                                  QStringLiteral("ann"), frame);
        shots.Show(prompt);
        ok = shots.Save(prompt, QStringLiteral("export-password.png")) && ok;
        prompt.hide();
    }

    CAboutDlg about(frame);
    // Shown directly and not through shots.Show(), so the dialog keeps its own size even in the
    // pass that gives the others a fixed one. The same goes for the save dialog below.
    about.show();
    ok = shots.Save(about, QStringLiteral("about.png")) && ok;
    about.hide();

    // A database without content is enough here, since no password is entered.
    CTBLDatabase locked;
    CEnterPasswordDlg password(&locked, frame);
    shots.Show(password);
    ok = shots.Save(password, QStringLiteral("password.png")) && ok;
    password.hide();

    CSaveToPathDlg saveTo(frame);
    saveTo.show();
    ok = shots.Save(saveTo, QStringLiteral("save-to-path.png")) && ok;
    saveTo.hide();

    // Creating a database: its name, then its fields and their types.
    CTBLDatabase fresh;
    CTabellanDoc::PrepareDatabase(fresh);
    fresh.NewFile().InitNew(true);
    CCreateDatabaseDlg create(frame);
    create.SetDatabase(&fresh);
    shots.Show(create);
    ok = shots.Save(create, QStringLiteral("create-database.png")) && ok;
    create.hide();
    CTBLDatabase people;
    people.NewFile().InitNew(false);
    const int types[] = {kFieldText, kFieldDate, kFieldCheckbox, kFieldList, kFieldPhone};
    const char16_t* names[] = {u"Name", u"Born", u"Member", u"Group", u"Phone"};
    // Entry i of types belongs to entry i of names, so a new field needs a line in both; the loop
    // takes its length from types.
    for (size_t i = 0; i < std::size(types); ++i) {
        CTBLColumn column(names[i]);
        column.SetType(types[i]);
        // The pointer is null when the column's options are of another kind, so only a list field
        // gets items.
        if (auto* list = column.OptionsAs<CListOptions>())
            list->m_items = {u"Family", u"Friends", u"Work"};
        // The column is moved away here and must not be used afterwards.
        people.Columns().AppendColumn(std::move(column)).IgnoreError();
    }
    CFieldDefsDlg fields(frame);
    fields.SetDatabase(&people);
    shots.Show(fields);
    ok = shots.Save(fields, QStringLiteral("field-definitions.png")) && ok;
    fields.hide();
    // A fresh column and a fresh dialog for each type, so that no option carries over from the
    // type before.
    for (int type = 0; type < kFieldTypeCount; ++type) {
        CTBLColumn column(u"Field");
        column.SetType(type);
        if (auto* list = column.OptionsAs<CListOptions>())
            list->m_items = {u"Family", u"Friends", u"Work"};
        CFieldTypeDlg typeDlg(frame);
        typeDlg.SetDatabase(&people);
        typeDlg.SetFromColumn(column);
        shots.Show(typeDlg);
        // Spaces and hyphens are taken out of the file name: a type called Check-box List would
        // give field-type-CheckboxList.png.
        QString name = QString::fromUtf8(FieldTypeName(type)).remove(QLatin1Char(' '));
        name.remove(QLatin1Char('-'));
        ok = shots.Save(typeDlg, QStringLiteral("field-type-%1.png").arg(name)) && ok;
        typeDlg.hide();
    }
    ok = SavePreferences(frame, shots) && ok;

    const QString catalogueUrl = qEnvironmentVariable("TABELLAN_SCREENSHOT_CATALOGUE");
    // Without the variable the catalogue's pictures are left out, and that is no failure.
    if (!catalogueUrl.isEmpty())
        ok = RenderCatalogue(frame, catalogueUrl, shots) && ok;
    return ok;
}

// The desktop table's habits on the shown database: the quick search in
// use, a cell edited in place, the titles' menu, a printed page and a chart
// of each kind.
bool SaveTableHabits(CMainFrame& frame, const QString& folder, const QString& prefix) {
    CTabellanView* view = frame.ActiveView();
    CTBLDatabase* db = view ? view->Database() : nullptr;
    // Having nothing to show is no failure: the caller combines this result with its own, so true
    // leaves that unchanged.
    if (!db || db->Records().GetRecordCount() == 0)
        return true;
    bool ok = true;
    // The search: the first two letters of the first cell.
    const QString first = view->Model()->CellText(0, 0);
    // Must be read and set in this order: the cell text comes from the list before the search
    // narrows it. A first cell of Anna searches for "an".
    view->SearchBox()->setText(first.left(2).toLower());
    ok = Save(frame, folder, prefix + QStringLiteral("search.png")) && ok;
    // Cleared again because the edit, the printed page and the charts below are meant for the full
    // list.
    view->SearchBox()->clear();

    // A Date cell (a picker) edited in place, else the first cell.
    int dateField = -1;
    // The loop ends at the first Date field. When there is none, -1 remains and the edit takes
    // column 0.
    for (int i = 0; i < db->Columns().GetColumnCount() && dateField < 0; ++i) {
        if (db->Columns().GetColumn(i)->GetType() == kFieldDate)
            dateField = i;
    }
    view->List()->setFocus();
    // Row 1 is the second row. A list with a single record, or a cell that cannot be edited, costs
    // only this picture; the result stays as it was.
    if (view->EditCell(1, dateField >= 0 ? dateField : 0)) {
        ok = Save(frame, folder, prefix + QStringLiteral("edit-in-place.png")) && ok;
        if (QWidget* editor = view->CellEditor()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Escape cancels the edit, so the record keeps its value. sendEvent() delivers at once
            // and to this editor wherever the focus is; an event on the stack could not be posted
            // instead.
            QCoreApplication::sendEvent(editor, &escape);
        }
        Settle();
    }

    // The menu is made for this call and is deleted with the pointer.
    std::unique_ptr<QMenu> menu(view->MakeHeaderMenu());
    const QHeaderView* header = view->List()->horizontalHeader();
    menu->popup(
        header->mapToGlobal(QPoint(header->sectionViewportPosition(1) + 10, header->height())));
    Settle();
    ok = SaveWithPopup(frame, *menu, folder, prefix + QStringLiteral("header-menu.png")) && ok;
    menu->hide();

    // The first printed page at 1.5 pixels per point.
    const CPrintDocument printed =
        CRecordPrinter::LayoutShown(*view, CPrintLayout::EOrientation::kAuto);
    if (!printed.pages.empty()) {
        constexpr double kScale = 1.5;
        // The layout counts in points: a page of 595 x 842 points becomes 893 x 1263 pixels at
        // this scale.
        QImage page(QSize(qRound(printed.width * kScale), qRound(printed.height * kScale)),
                    QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            painter.setRenderHint(QPainter::Antialiasing);
            // The same drawing code as for a printer, only at another scale, so the picture
            // follows changes made to the printing.
            CRecordPrinter::PaintPage(painter, printed.pages.front(), kScale);
        }
        const QString path = QDir(folder).filePath(prefix + QStringLiteral("printed-page.png"));
        ok = page.save(path, "PNG") && ok;
        std::printf("%s\n", qPrintable(path));
    }

    // A chart of each kind: per value, per range of values, per year.
    std::vector<int> records;
    // The charts count what the list shows, so the rows are turned into record positions as for
    // printing.
    for (int row = 0; row < view->Model()->rowCount(); ++row)
        records.push_back(view->Model()->RecordOfRow(row));
    const struct {
        std::vector<int> types;
        const char* name;
    } kinds[] = {{{kFieldList, kFieldCheckbox}, "chart-values.png"},
                 {{kFieldNumber, kFieldSequence}, "chart-histogram.png"},
                 {{kFieldDate}, "chart-dates.png"}};
    for (const auto& kind : kinds) {
        int field = -1;
        // The types stand in order of preference: the outer loop goes over them, so a List field
        // in the last column wins over a Checkbox field in the first. Once a field is found, the
        // inner condition stops the search for the remaining types too.
        for (int type : kind.types) {
            for (int i = 0; i < db->Columns().GetColumnCount() && field < 0; ++i) {
                if (db->Columns().GetColumn(i)->GetType() == type)
                    field = i;
            }
        }
        // A database without a field of this kind simply gets no such chart.
        if (field < 0)
            continue;
        CChartDlg chart(db, records, &frame);
        chart.SelectField(field);
        chart.show();
        ok = Save(chart, folder, prefix + QString::fromLatin1(kind.name)) && ok;
        chart.hide();
    }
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
    // Declared after the settings and before the application, so the application ends first, then
    // the services, then the store they point to. SetSettings() comes before the application
    // starts, so that it already starts with these settings.
    CPlatformServices services;
    services.SetSettings(&settings);
    // On a phone-sized screen only the phone's pictures (phone-*.png).
    const bool phone = CTouchTargets::IsPhoneScreen(nullptr);

    bool ok = true;
    {
        CTabellanApp app;
        CTabellanApp::COptions options;
        options.documentsFolder = documentsFolder;
        options.splash = false;
        app.InitInstance(options);
        CMainFrame* frame = app.MainFrame();
        const QStringList paths = frame->DocList()->Paths();

        if (!phone) {
            frame->resize(240, 320);
            ok = Save(*frame, outFolder, QStringLiteral("documents.png")) && ok;
            for (const QString& path : paths) {
                // A file that does not open is passed over without turning the result false.
                if (!app.OpenDocumentFile(path))
                    continue;
                const QString name = frame->ActiveDocument()->GetTitle();
                ok = Save(*frame, outFolder, QStringLiteral("records-%1.png").arg(name)) && ok;
                // The columns beyond the first screen width too.
                QScrollBar* bar = frame->ActiveView()->List()->horizontalScrollBar();
                if (bar->maximum() > 0) {
                    bar->setValue(bar->maximum());
                    ok =
                        Save(*frame, outFolder, QStringLiteral("records-%1-right.png").arg(name)) &&
                        ok;
                }
                // Closed before the next file is opened, so that the active view and document
                // belong to the file whose pictures are taken.
                frame->CloseActiveView();
            }
        }

        // The dialogs at the handheld's size and, over the window at a
        // desktop's size, at that; on a phone over the whole screen.
        struct CSize {
            QString prefix;
            QSize frame;
            QSize dialog;
        };
        std::vector<CSize> sizes;
        if (phone) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            sizes.push_back({QStringLiteral("phone-"), screen->availableGeometry().size(), {}});
        } else {
            // The empty prefix also marks the handheld pass, for which the list pictures have been
            // taken above; the tests on it below skip them. An empty dialog size in the other
            // passes lets a dialog open at its own size.
            sizes.push_back({QString(), QSize(240, 320), QSize(240, 320)});
            sizes.push_back(
                {QStringLiteral("desktop-"), CMainFrame::DefaultSize(QRect(0, 0, 1920, 1080)), {}});
        }
        for (const CSize& size : sizes) {
            frame->resize(size.frame);
            if (!size.prefix.isEmpty())
                ok = Save(*frame, outFolder, size.prefix + QStringLiteral("documents.png")) && ok;
            // The first database with records stays open in the frame
            // behind the dialogs; the first with a Date field is loaded
            // for the calendar export.
            CTBLDatabase* withRecords = nullptr;
            for (const QString& path : paths) {
                if (!app.OpenDocumentFile(path))
                    continue;
                if (frame->ActiveDocument()->GetDatabase().Records().GetRecordCount() > 0) {
                    // Points into the open document, so it may be used only until the views are
                    // closed at the end of this pass.
                    withRecords = &frame->ActiveDocument()->GetDatabase();
                    break;
                }
                // Reached only for a document without records; the one that is found stays open.
                frame->CloseActiveView();
            }
            if (withRecords && !size.prefix.isEmpty()) {
                ok = Save(*frame, outFolder, size.prefix + QStringLiteral("records.png")) && ok;
                ok = SaveRecordsScrolledAndMenu(*frame, outFolder, size.prefix) && ok;
                ok = SaveTableHabits(*frame, outFolder, size.prefix) && ok;
            }
            CTBLDatabase datedDb;
            CTBLDatabase* dated = nullptr;
            for (const QString& path : paths) {
                // One object serves for file after file and is prepared again before each load.
                // The search stops at the first file with a Date field, so datedDb still holds
                // that file when the dialogs use it.
                CTabellanDoc::PrepareDatabase(datedDb);
                // Loaded without a document or a window, so the database shown in the frame stays
                // the active one.
                if (!datedDb.File().Load(QFile::encodeName(path).toStdString()).IsOk())
                    continue;
                for (int i = 0; i < datedDb.Columns().GetColumnCount() && !dated; ++i) {
                    if (datedDb.Columns().GetColumn(i)->GetType() == kFieldDate)
                        dated = &datedDb;
                }
                if (dated)
                    break;
            }
            if (withRecords) {
                const CShots shots{outFolder, size.prefix, size.dialog};
                ok = RenderDialogs(frame, withRecords, dated, shots) && ok;
            }
            // The next size must start with no document open, or its picture of the document list
            // would show the records of this one.
            while (frame->ActiveDocument())
                frame->CloseActiveView();
        }
        if (!phone)
            frame->resize(240, 320);
    }
    if (!phone) {
        QWidget owner;
        // The application was started without its splash window, so the picture is taken
        // separately here, once the application has ended. When there is no window to show, the
        // picture is left out and the result stays as it was.
        if (CSplashWnd* splash = CSplashWnd::Show(&owner))
            ok = Save(*splash, outFolder, QStringLiteral("splash.png")) && ok;
    }
    return ok;
}

}  // namespace tabellan
