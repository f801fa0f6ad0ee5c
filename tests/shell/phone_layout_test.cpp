// Every dialog and the main window on a phone-sized screen (360 x 720
// logical pixels): it fits the screen or scrolls, what a finger taps is at
// least 40 pixels high, and texts on several lines keep their lines apart.
// The test program runs on an offscreen screen of that size
// (phone_screen.json, given by CTest).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "catalogue/catalogue_client.h"
#include "catalogue/download_dlg.h"
#include "catalogue/remote_db_info_dlg.h"
#include "catalogue/remote_results_dlg.h"
#include "catalogue/remote_search_dlg.h"
#include "editing/dial_number_dlg.h"
#include "editing/edit_record_dlg.h"
#include "editing/field_defs_dlg.h"
#include "editing/field_type_dlg.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "field_options.h"
#include "settings/create_database_dlg.h"
#include "settings/options_dlg.h"
#include "settings/preferences_dlg.h"
#include "settings/save_to_path_dlg.h"
#include "shell/about_dlg.h"
#include "shell/change_password_dlg.h"
#include "shell/csv_import_source.h"
#include "shell/database_info_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_lock_password_dlg.h"
#include "shell/enter_password_dlg.h"
#include "shell/filter_dlg.h"
#include "shell/find_dlg.h"
#include "shell/import_csv_dlg.h"
#include "shell/preferences_command.h"
#include "shell/record_list_delegate.h"
#include "shell/record_list_header.h"
#include "shell/sort_dlg.h"
#include "tests/shell/shell_test.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_table.h"
#include "widgets/spin_control.h"
#include "widgets/title_banner.h"

namespace tabellan {
namespace {

// In logical pixels. The height of what is tapped is held to it, and for toolbar buttons and
// colour cells the width too.
constexpr int kTouch = 40;

// What a finger taps, judged by what the control does rather than by the
// list of classes the program raises: a button, or a control that a press
// gives the keyboard focus to. Lists and tab bars are judged by their rows
// and tabs instead.
// A spin control (its two arrows beside an edit) is judged as one control.
bool TakesTaps(const QWidget* w) {
    // Has to come before the focus test: a list normally takes focus on a click and would be
    // judged by its whole height instead of its rows.
    if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w))
        return false;
    // ClickFocus is one bit of StrongFocus and WheelFocus, so controls with those policies match
    // as well, while one reached by the Tab key alone does not. The spin control is named by
    // class, so it counts whatever its own focus policy is.
    return qobject_cast<const QAbstractButton*>(w) || (w->focusPolicy() & Qt::ClickFocus) ||
           qobject_cast<const CSpinControl*>(w);
}

// A control inside another that takes taps (a combo box's or a spin box's
// edit, a spin control's arrow) or inside a list or tab bar (an editor open
// in a row, a scroll button) is reached through that one, which is judged
// instead.
bool IsPart(const QWidget* w, const QWidget* dialog) {
    // Walks up from the parent and stops short of the dialog, which is not asked itself: if it
    // took focus on a click, every control would count as a part of it. The edit of an editable
    // combo box ends the walk at the combo box.
    for (const QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget()) {
        if (TakesTaps(p) || qobject_cast<const QAbstractItemView*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return true;
    }
    return false;
}

// Names a control in a failure message, leaving out what is empty: a line edit with the object
// name 1034 and no text of its own gives "QLineEdit #1034".
std::string Describe(const QWidget* w) {
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" #") + w->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w);
        button && !button->text().isEmpty())
        text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    return text.toStdString();
}

// Whether a control outside the dialog's visible part can be scrolled to.
bool Scrollable(const QWidget* w, const QWidget* dialog, Qt::Orientation direction) {
    // Looks through the enclosing scroll areas up to the dialog; one that can move in the asked
    // direction is enough.
    for (const QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
            const QScrollBar* bar =
                direction == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
            // A scroll area's bar gets a range above 0 when the content is larger than the
            // viewport, so 0 means there is nothing to scroll.
            if (bar->maximum() > 0)
                return true;
        }
    }
    return false;
}

// The checks of one state of a shown dialog.
void ExpectFitsPhone(QWidget& dialog, const std::string& name, bool settle = true) {
    // Pending layout and resize events have to run before anything is measured. A caller whose
    // dialog would end as soon as events run passes false.
    if (settle)
        test::ProcessEvents();
    // The frame geometry includes the window's title bar and border, which have to fit as well.
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << name << ": " << dialog.width() << " x " << dialog.height() << " at " << dialog.x() << ","
        << dialog.y();
    if (auto* banner = dialog.findChild<CTitleBanner*>(QString::number(CTitleBanner::kId))) {
        EXPECT_GE(banner->height(), kTouch) << name << ": the banner's buttons";
    }
    const QRect shown = dialog.rect();
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // isVisibleTo leaves out controls on pages that are not on top, which is why Check visits
        // each page as a state of its own. The window test leaves out children that are windows
        // themselves, such as a combo box's popup list.
        if (!w->isVisibleTo(&dialog) || w->window() != &dialog || IsPart(w, &dialog))
            continue;
        // A header is an item view too and would otherwise be measured by its rows below.
        if (qobject_cast<const QHeaderView*>(w))
            continue;
        if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                EXPECT_GE(tabs->tabRect(i).height(), kTouch) << name << ": tab " << i;
            continue;
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            const QAbstractItemModel* model = view->model();
            // The first row stands for the rest; an empty list has no row to measure and passes.
            if (model && model->rowCount() > 0) {
                const QModelIndex first = model->index(0, 0);
                EXPECT_GE(view->visualRect(first).height(), kTouch)
                    << name << ": the rows of " << Describe(w);
            }
            continue;
        }
        if (!TakesTaps(w))
            continue;
        EXPECT_GE(w->height(), kTouch) << name << ": " << Describe(w);
        // Maps into the dialog's coordinates however deeply the control is nested, so it can be
        // compared with the dialog's own rectangle.
        const QRect at(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        // QRect::right() is left + width - 1. In a dialog 360 wide it is 359: a control at 200
        // that is 160 wide ends at 359 and fits, one 161 wide ends at 360 and must be scrollable.
        if (at.right() > shown.right() || at.left() < 0) {
            EXPECT_TRUE(Scrollable(w, &dialog, Qt::Horizontal))
                << name << ": " << Describe(w) << " is cut at the side";
        }
        // A negative top is a control scrolled out above, as happens once a form has been moved to
        // its end; it passes if the area can scroll.
        if (at.bottom() > shown.bottom() || at.top() < 0) {
            EXPECT_TRUE(Scrollable(w, &dialog, Qt::Vertical))
                << name << ": " << Describe(w) << " is out of reach below";
        }
    }
    test::ExpectTextLinesApart(dialog, name);
}

// The rows of text painted in `image` within `area` that differ clearly
// from the area's background (its top-left pixel): the first and the last.
std::pair<int, int> InkRows(const QImage& image, const QRect& area) {
    // The top-left pixel must be bare background, so callers pass an area without borders.
    const QColor background = image.pixelColor(area.topLeft());
    // Both stay -1 when no row has ink, which the caller has to test before using them.
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Lightness runs from 0 to 255. Black on white differs by 255 and counts; a light grey
            // of 200 on white differs by 55 and does not, so faint lines and the soft edges of
            // letters are left out.
            if (qAbs(c.lightness() - background.lightness()) > 100) {
                if (first < 0)
                    first = y;
                last = y;
                // One dark pixel settles the row, so the scan goes on with the next one.
                break;
            }
        }
    }
    return {first, last};
}

// The tool buttons, menu bar items and menu items of the shown look.
void ExpectBarsAreTouchTargets(CMainFrame& frame, const std::string& look) {
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        // The two looks have different toolbars, and the hidden one is not laid out for this
        // state.
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            // A separator's widget is not a QToolButton, and the cast gives null for a null
            // widget, so both are skipped on the next line.
            QWidget* button = bar->widgetForAction(action);
            if (!action->isVisible() || !qobject_cast<QToolButton*>(button))
                continue;
            // Every button stands in the bar: none behind its extension.
            EXPECT_TRUE(button->isVisible()) << look << ": " << Describe(button) << " is hidden";
            EXPECT_GE(button->height(), kTouch) << look << ": " << Describe(button);
            EXPECT_GE(button->width(), kTouch) << look << ": " << Describe(button);
        }
    }
    QMenuBar* bar = frame.menuBar();
    for (QAction* title : bar->actions()) {
        if (!title->isVisible())
            continue;
        EXPECT_GE(bar->actionGeometry(title).height(), kTouch)
            << look << ": menu " << title->text().toStdString();
        QMenu* menu = title->menu();
        // Ends this helper, not the calling test: the menu is dereferenced right after.
        ASSERT_NE(menu, nullptr);
        // The menu has not been shown, so it is polished by hand: the style's fonts and sizes have
        // to be in place before actionGeometry can give the heights a user would see.
        menu->ensurePolished();
        for (QAction* item : menu->actions()) {
            if (item->isVisible() && !item->isSeparator()) {
                EXPECT_GE(menu->actionGeometry(item).height(), kTouch)
                    << look << ": " << item->text().toStdString();
            }
        }
    }
}

// Puts the frame on a phone-sized screen with a database open whose columns cover many field
// types, then lets each test build its dialogs over that database and pass them to Check.
class PhoneLayout : public CShellTest {
protected:
    void SetUp() override {
        // The base class goes first: the frame and the temp folder used below come from it.
        CShellTest::SetUp();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A fatal failure in SetUp keeps the test body from running, so on a screen of another
        // size this one message appears instead of a row of misleading ones.
        ASSERT_EQ(screen.size(), QSize(360, 720))
            << "run through CTest, which gives the program a phone-sized screen";
        // On a phone the frame takes the whole screen.
        Frame()->setGeometry(screen);
        // Thirteen columns and one record with a value for each, in the same order; an empty
        // string leaves that field blank.
        const QString path =
            test::WriteDatabase(TempFolder() + "/People.pdb",
                                {{u"Name", kFieldText},
                                 {u"Born", kFieldDate},
                                 {u"Wakes", kFieldTime},
                                 {u"Member", kFieldCheckbox},
                                 {u"Group", kFieldList},
                                 {u"Phone", kFieldPhone},
                                 {u"Mail", kFieldEMail},
                                 {u"Site", kFieldWebUrl},
                                 {u"Count", kFieldNumber},
                                 {u"Id", kFieldSequence},
                                 {u"Notes", kFieldText},
                                 {u"Town", kFieldText},
                                 {u"Street", kFieldText}},
                                {{u"Ann Example", u"", u"", u"1", u"", u"555 0100",
                                  u"ann@example.org", u"example.org", u"3", u"1", u"", u"", u""}});
        ASSERT_NE(Open(path), nullptr);
        // Taken after the open, since the database belongs to the document just created.
        m_db = &Frame()->ActiveDocument()->GetDatabase();
    }

    // Shows `dialog`, checks it, and with `states` each further state
    // (a page, a tab) too.
    void Check(QWidget& dialog, const std::string& name,
               const std::vector<std::pair<std::string, std::function<void()>>>& states = {}) {
        // Shown with show() rather than run as a modal dialog, so control comes straight back and
        // the test can measure it.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name;
        ExpectFitsPhone(dialog, name);
        for (const auto& [state, enter] : states) {
            // The states build on each other: each is entered from where the last one left the
            // dialog, and its name is added to the failure text, as in "Edit Record (scrolled to
            // the end)".
            enter();
            ExpectFitsPhone(dialog, name + " (" + state + ")");
        }
        // Hidden, not destroyed: the caller owns the dialog and may go on using it, as the Options
        // check does.
        dialog.hide();
    }

    // Points into the active document and is not owned here. A test that opens another database or
    // closes the view must not use it afterwards.
    CTBLDatabase* m_db = nullptr;
};

TEST_F(PhoneLayout, TheMainWindowsListsTitlesBarsAndCheckBoxesAreTouchTargets) {
    const QString path = test::WriteDatabase(
        TempFolder() + "/Tasks.pdb", {{u"Task", kFieldText, 120}, {u"Done", kFieldCheckbox, 60}},
        {{u"Pay rent", u"false"}, {u"Buy eggs", u"false"}, {u"Paint gate", u"false"}},
        [](CTBLDatabase& db) { db.Info().SetEditOnSelect(true); });
    ASSERT_NE(Open(path), nullptr);
    test::ProcessEvents();
    // The list and the model are fetched after the open, so they belong to Tasks and not to the
    // database from SetUp.
    QTableView* list = List();
    CRecordListModel* model = View()->Model();
    const QRect cell = list->visualRect(model->index(2, 0));
    EXPECT_GE(cell.height(), kTouch) << "the record list's rows";
    EXPECT_GE(View()->Header()->height(), kTouch) << "the titles tapped to sort";
    // The text sits in the middle of its row, the check box too.
    const QImage image = list->viewport()->grab().toImage();
    // One pixel is taken off each side so that grid lines at the cell's border do not count as
    // ink.
    const auto [top, bottom] = InkRows(image, cell.adjusted(1, 1, -1, -1));
    ASSERT_GE(top, 0) << "no text painted";
    // The middle of the ink is not quite the middle of the line: the "g" in "Paint gate" reaches
    // below the baseline, so 4 pixels of difference are allowed. Ink from row 90 to 105 has its
    // middle at 97.5.
    EXPECT_NEAR((top + bottom) / 2.0, cell.center().y(), 4.0) << top << " .. " << bottom;
    // Row 1, column 1 is the "Done" box of "Buy eggs", stored as false above.
    const QRect boxCell = list->visualRect(model->index(1, 1));
    const QRect box = CRecordListDelegate::BoxRect(boxCell);
    EXPECT_NEAR(box.center().y(), boxCell.center().y(), 1);
    // A finger's tap beside the small box still toggles it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      box.center() + QPoint(12, 8));
    test::ProcessEvents();
    std::u16string value;
    // Read from the file again instead of from the view, which shows that the tap was saved and
    // not just painted.
    auto stored = test::LoadDatabase(path);
    stored->Values().GetValue(stored->Records().GetRecord(1), 1, value, false);
    EXPECT_EQ(value, u"true");
    ExpectBarsAreTouchTargets(*Frame(), "database");

    // The document list: its rows, its titles (a tap sorts), its folder list.
    Frame()->CloseActiveView();
    // Closing the view brings the document list back; its layout has to settle before the rows are
    // measured.
    test::ProcessEvents();
    QTreeWidget* files = Frame()->DocList()->List();
    ASSERT_GT(files->topLevelItemCount(), 0);
    EXPECT_GE(files->visualItemRect(files->topLevelItem(0)).height(), kTouch);
    EXPECT_GE(files->header()->height(), kTouch);
    EXPECT_GE(Frame()->DocList()->Folders()->height(), kTouch);
    ExpectBarsAreTouchTargets(*Frame(), "document list");
}

TEST_F(PhoneLayout, TheMainWindowOpensMaximisedSoItsFrameFitsTheScreen) {
    // A second frame of its own: SetUp has already given the fixture's frame a geometry, so that
    // one could not show how a new window opens.
    CMainFrame fresh;
    EXPECT_TRUE(fresh.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(fresh.size(), QSize(360, 720));
}

TEST_F(PhoneLayout, TheColourPickersPopupHasTouchTargetsAndFitsTheScreen) {
    CPreferencesDlg dlg(Frame());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    test::ProcessEvents();
    auto* picker = test::FindById<CColourPicker>(&dlg, CPreferencesDlg::kColourPicker);
    ASSERT_NE(picker, nullptr);
    // Kept for the round that ends with Escape, which must leave the colour as it is.
    const uint32_t before = picker->GetColour();
    // The keys go first because the mouse round changes the colour. Each round opens a new popup,
    // so the second also shows that the picker can be opened again.
    for (const bool byKeys : {true, false}) {
        picker->click();
        test::ProcessEvents();
        CColourPopup* popup = picker->Popup();
        ASSERT_NE(popup, nullptr);
        // The popup is a window of its own, so its geometry is in screen coordinates and can be
        // compared with the screen directly.
        EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->geometry()))
            << popup->width() << " x " << popup->height() << " at " << popup->x() << ","
            << popup->y();
        for (int cell = 0; cell < colours::kColourCount; ++cell) {
            EXPECT_GE(popup->CellRect(cell).height(), kTouch) << cell;
            EXPECT_GE(popup->CellRect(cell).width(), kTouch) << cell;
        }
        // The box for a custom colour has an index outside the colour cells, so the loop above
        // does not reach it.
        EXPECT_GE(popup->CellRect(CColourPopup::kCustomBox).height(), kTouch);
        if (byKeys) {
            // The keys walk the larger cells as before; Escape leaves the
            // colour as it was.
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Right);
            // Proves that the keys reached the popup and marked a cell; without this, Escape could
            // leave the colour alone just because nothing had been chosen.
            EXPECT_NE(popup->Highlighted(), CColourPopup::kNoCell);
            QTest::keyClick(popup, Qt::Key_Escape);
            test::ProcessEvents();
            EXPECT_EQ(picker->GetColour(), before);
        } else {
            // Cell numbers are indexes into the colour table, so tapping cell 13 must give the
            // colour of entry 13.
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->CellRect(13).center());
            test::ProcessEvents();
            EXPECT_EQ(picker->GetColour(), colours::kColourTable[13].colour);
        }
        // Holds after either way out: the popup has closed and the picker no longer refers to it.
        EXPECT_EQ(picker->Popup(), nullptr);
    }
    dlg.hide();
}

TEST_F(PhoneLayout, ShellDialogsFitAndHaveTouchTargets) {
    {
        // Each dialog lives in a block of its own, so it is destroyed before the next one is built
        // over the same database.
        CSortDlg dlg(m_db, Frame());
        Check(dlg, "Sort");
    }
    {
        CFilterDlg dlg(m_db, Frame());
        Check(dlg, "Filter");
    }
    {
        CFindDlg dlg(m_db, Frame());
        Check(dlg, "Find");
    }
    {
        CEnterPasswordDlg dlg(m_db, Frame());
        Check(dlg, "Enter Password");
    }
    {
        CEnterLockPasswordDlg dlg(m_db, 0, Frame());
        Check(dlg, "Lock password");
    }
    {
        CChangePasswordDlg dlg(m_db, Frame());
        Check(dlg, "Change Password");
    }
    {
        CDatabaseInfoDlg dlg(m_db, Frame());
        Check(dlg, "Database Info");
    }
    {
        const QString csv = TempFolder() + "/People.csv";
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Twelve columns and one row with twelve values, so the import dialog has real content to
        // lay out.
        file.write(
            "Name,Born,Phone,Mail,Notes,Town,Street,Zip,Country,Company,Title,Birthday\n"
            "Ann,12/31/2003,555-1234,ann@example.org,Met in Oslo,Oslo,Main St 1,0150,"
            "Norway,Acme,Dr,1/2/1970\n");
        // Closing writes out what is still buffered; the import source opens the file by its path
        // right after.
        file.close();
        // Declared before the source, so it is destroyed after it: the source is opened with this
        // database as its target.
        CTBLDatabase target;
        std::unique_ptr<CCsvImportSource> source;
        ASSERT_TRUE(
            CCsvImportSource::Open(QFile::encodeName(csv).toStdString(), target, source).IsOk());
        // The rows have to be read before the dialog is built over the source.
        ASSERT_TRUE(source->Read("UTF-8", u',', true).IsOk());
        CImportCsvDlg dlg(*source, QStringLiteral("People"), Frame());
        Check(dlg, "Import CSV");
    }
    {
        CAboutDlg dlg(Frame());
        Check(dlg, "About");
    }
}

TEST_F(PhoneLayout, EditingDialogsFitAndHaveTouchTargets) {
    {
        CEditRecordDlg dlg(Frame());
        // The dialog is made without a database and needs it before it is shown.
        dlg.SetDatabase(m_db);
        Check(dlg, "Edit Record",
              {{"scrolled to the end", [&] {
                    // Runs inside Check after the dialog has been shown and measured at the top.
                    // By then the form is laid out, so the scroll bar's maximum is its real end.
                    auto* form = test::FindById<QAbstractScrollArea>(&dlg, 188);
                    ASSERT_NE(form, nullptr);
                    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
                }}});
    }
    {
        CFieldDefsDlg dlg(Frame());
        dlg.SetDatabase(m_db);
        Check(dlg, "Field Definitions");
    }
    {
        CDialNumberDlg dlg(Frame());
        Check(dlg, "Dial");
    }
    // Declared ahead of the pages, whose functions hold a reference to it. One dialog serves every
    // field type, so switching from one type to the next is exercised as well.
    CFieldTypeDlg dlg(Frame());
    dlg.SetDatabase(m_db);
    std::vector<std::pair<std::string, std::function<void()>>> pages;
    for (int type = 0; type < kFieldTypeCount; ++type) {
        // The type is captured by value, because the functions run in Check after this loop has
        // ended.
        pages.emplace_back(FieldTypeName(type), [&dlg, type] {
            CTBLColumn column(u"Field");
            column.SetType(type);
            // Gives null unless the column's options are list options, so the items are filled in
            // for such a column and the other types keep their defaults. The type has to be set
            // first, as the options depend on it.
            if (auto* list = column.OptionsAs<CListOptions>())
                list->m_items = {u"Family", u"Friends", u"Work"};
            dlg.SetFromColumn(column);
        });
    }
    Check(dlg, "Field Type", pages);
}

TEST_F(PhoneLayout, SettingsDialogsFitAndHaveTouchTargets) {
    {
        COptionsDlg dlg(Frame());
        dlg.SetDatabase(m_db);
        Check(dlg, "Options");
        // The banner's larger "ok" takes a finger's press.
        EXPECT_EQ(test::RunModal(dlg, [](QDialog& d) { test::PressOk(d); }), QDialog::Accepted);
    }
    {
        // Declared before the dialog that gets a pointer to it, so it outlives the dialog.
        CTBLDatabase fresh;
        fresh.NewFile().InitNew(true);
        CCreateDatabaseDlg dlg(Frame());
        dlg.SetDatabase(&fresh);
        Check(dlg, "Create Database");
    }
    {
        CSaveToPathDlg dlg(Frame());
        Check(dlg, "Save to Path");
    }
    CPreferencesDlg dlg(Frame());
    // The pages have to be added before the tabs are counted below, or they would not be visited.
    CPreferencesCommand::AddRoomPages(dlg);
    auto* tabs = test::FindById<QTabWidget>(&dlg, CPreferencesDlg::kPages);
    ASSERT_NE(tabs, nullptr);
    std::vector<std::pair<std::string, std::function<void()>>> pages;
    // Starts at 1 because Check measures the dialog once as it opens, before it enters any state.
    // The index is captured by value for the later call.
    for (int i = 1; i < tabs->count(); ++i)
        pages.emplace_back(tabs->tabText(i).toStdString(), [tabs, i] { tabs->setCurrentIndex(i); });
    Check(dlg, "Preferences", pages);
}

TEST_F(PhoneLayout, ExportAndCatalogueDialogsFitAndHaveTouchTargets) {
    {
        CExportContactsDlg dlg(m_db, Frame());
        Check(dlg, "Export to Contacts");
    }
    {
        CExportCalendarDlg dlg(m_db, Frame());
        Check(dlg, "Export to Calendar");
    }
    CCatalogueServers servers;
    // Both point at the local machine, so showing these dialogs sends nothing out to a real
    // server.
    servers.catalogue = servers.download = "http://127.0.0.1:9";
    // Shared by the three dialogs built with it below, so it lives in the test's own scope and
    // outlasts them.
    CCatalogueClient client(servers, CCatalogueClient::kDefaultPageSize);
    {
        CRemoteSearchDlg dlg(client, Frame());
        Check(dlg, "Catalogue search");
    }
    {
        CRemoteResultsDlg dlg(client, Frame());
        Check(dlg, "Catalogue results");
    }
    {
        CRemoteDBInfoDlg dlg(Frame());
        // Three lines, so that the check for text lines keeping apart has something to measure.
        dlg.SetText(QStringLiteral("Name: People\nCategory: Home\nRating: 4"));
        Check(dlg, "Catalogue entry");
    }
    {
        int count = 0;
        QString lastPath;
        CDownloadDlg dlg(client, count, lastPath, Frame());
        // With nothing to download it ends as soon as events run: checked
        // as it opens.
        dlg.show();
        // Fills in the labels and the progress by hand, since no download runs to do it; the
        // dialog is then measured with text in place.
        dlg.ShowProgress(QStringLiteral("Downloading:"), QStringLiteral("People.pdb"), 1, 3,
                         1258291, 18874368);
        // The false skips the event processing that would let the dialog end before it is
        // measured.
        ExpectFitsPhone(dlg, "Download", false);
    }
}

}  // namespace
}  // namespace tabellan
