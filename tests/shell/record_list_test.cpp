/*
 * Checks the record list of an opened database: what its model, header and painted cells show, and
 * what taps and drags store in the file. A test writes a small database or copies a sample into
 * the temporary folder and opens it through the application with Open(), apart from the one that
 * builds a bare model. Mouse input goes to the viewport of the list or the header, and pending
 * events have to run before the outcome is read. Stored results are read through a second database
 * object loaded from disk, so they do not depend on what the open view holds in memory.
 */
#include <QAbstractItemModelTester>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QtTest/QTest>

#include "platform/settings_store.h"
#include "shell/record_list_delegate.h"
#include "shell/record_list_header.h"
#include "shell/record_list_model.h"
#include "tests/shell/shell_test.h"

using namespace tabellan;
using test::CField;

namespace {

// The second text of a row is its index modulo 10 as one digit, so for up to ten names sorting by
// it gives back the order of the argument: pear, Apple, fig gets 0, 1, 2.
std::vector<std::vector<std::u16string>> Rows(std::initializer_list<const char16_t*> names) {
    std::vector<std::vector<std::u16string>> rows;
    int n = 0;
    for (const char16_t* name : names)
        rows.push_back({name, std::u16string(1, char16_t(u'0' + (n++ % 10)))});
    return rows;
}

// Stored texts of field 0 in list order.
std::vector<std::u16string> Names(const CTBLDatabase& db) {
    std::vector<std::u16string> names;
    for (int i = 0; i < db.Records().GetRecordCount(); ++i) {
        std::u16string v;
        db.Values().GetValue(db.Records().GetRecord(i), 0, v, false);
        names.push_back(v);
    }
    return names;
}

// The label is found by its object name, a control number written as text. The frame must have it,
// since the result is dereferenced unchecked.
QString Counter(CMainFrame* frame) {
    return frame->findChild<QLabel*>("1039")->text();
}

}  // namespace

using RecordList = CShellTest;

TEST_F(RecordList, OpeningASampleShowsItsColumnsRowsCounterAndTitle) {
    const QString path = test::CopySample("Books", TempFolder());
    // CopySample() gives an empty path when the samples folder is missing or the copy fails.
    ASSERT_FALSE(path.isEmpty()) << "sample databases not built";
    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(Frame()->windowTitle(), "Books");
    CRecordListModel* model = View()->Model();
    // The last, empty title belongs to the filler column that follows the fields.
    const QStringList titles = {"Title", "Author", "Pages", "Published", "Read", "Genre", ""};
    ASSERT_EQ(model->columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), titles[c]) << c;
    EXPECT_EQ(model->rowCount(), 36);
    EXPECT_EQ(Counter(Frame()), "1 of 36");
    // On a desktop the rows keep the handheld's height: the font's and 3.
    EXPECT_EQ(List()->visualRect(model->index(1, 0)).height(), List()->fontMetrics().height() + 3);
    // Number fields are right-aligned, the others left-aligned.
    const auto align = [&](int c) {
        // Asks View() for the model each time instead of using `model`, because the lambda is used
        // again after a second database has been opened.
        return Qt::Alignment(View()->Model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
    };
    EXPECT_TRUE(align(2) & Qt::AlignRight);
    EXPECT_TRUE(align(0) & Qt::AlignLeft);
    // Stored widths become the column widths.
    EXPECT_EQ(View()->Header()->sectionSize(0), 150);
    // The stored sort (by Author) shows; the cells are the display texts.
    EXPECT_EQ(model->index(0, 1).data().toString(), "Agatha Christie");
    EXPECT_EQ(model->index(0, 3).data().toString(), "01/01/1934");

    // Rows count from 0 and the counter from 1, so row 4 reads as 5.
    View()->SelectRow(4, true);
    EXPECT_EQ(Counter(Frame()), "5 of 36");

    // A filtered sample shows only its visible records.
    const QString inventory = test::CopySample("Inventory", TempFolder());
    ASSERT_NE(Open(inventory), nullptr);
    EXPECT_EQ(Frame()->windowTitle(), "Inventory");
    EXPECT_EQ(View()->Model()->rowCount(), 35);
    EXPECT_TRUE(align(0) & Qt::AlignRight);  // Sequence
}

TEST_F(RecordList, EmptyDatabaseCountsZeroOfZero) {
    const QString path =
        test::WriteDatabase(TempFolder() + "/Empty.pdb", {{u"Name", kFieldText}}, {});
    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(View()->Model()->rowCount(), 0);
    // One field and the filler.
    EXPECT_EQ(View()->Model()->columnCount(), 2);
    EXPECT_EQ(Counter(Frame()), "0 of 0");
}

TEST(RecordListModel, DatabaseWithoutFieldsHasNoColumnsAtAll) {
    CTBLDatabase db;
    db.NewFile().InitNew(false);
    CRecordListModel model;
    // Unlike a database with a field but no records, which has two columns, one without fields
    // does not even get the filler.
    model.Rebuild(&db);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(RecordList, FillerColumnTakesTheRestOfTheWidthButAtLeastTen) {
    const QString path = TempFolder() + "/W.pdb";
    // Closes the open view before its file is written again under the same path, then opens the
    // new version, so the widths come from the file each time.
    const auto open = [&](int first) {
        Frame()->CloseActiveView();
        test::WriteDatabase(path, {{u"A", kFieldText, first}, {u"B", kFieldText, 40}},
                            {{u"x", u"y"}});
        return Open(path) != nullptr;
    };
    ASSERT_TRUE(open(80));
    // The width can be measured only now, because List() is null until a database is open.
    const int client = List()->viewport()->width();
    // The sum of the field widths against the list's width.
    const struct {
        int total;
        int filler;
    } cases[] = {{client - 100, 100}, {client - 11, 11}, {client - 10, 10},
                 {client - 9, 10},    {client, 10},      {client + 50, 10}};
    // The filler is the client width less the field widths, but at least 10. Fields of client - 11
    // leave 11; fields of client - 9 would leave 9, so the filler stays at 10 and the columns are
    // wider than the list.
    for (const auto& c : cases) {
        // Field B is always 40 wide, so A takes the rest of the wanted total.
        ASSERT_TRUE(open(c.total - 40));
        EXPECT_EQ(View()->Header()->sectionSize(2), c.filler) << "fields " << c.total;
    }
}

TEST_F(RecordList, CellsShowOnlyTheFirstLineCutToTheBuffer) {
    // Has to be longer than kCellBuffer - 1 characters, or the cut would not show.
    const std::u16string longText(400, u'w');
    const QString path =
        test::WriteDatabase(TempFolder() + "/Lines.pdb", {{u"Note", kFieldText}},
                            {{u"first line\nsecond line"}, {u"one\rtwo"}, {longText}});
    ASSERT_NE(Open(path), nullptr);
    CRecordListModel* model = View()->Model();
    EXPECT_EQ(model->index(0, 0).data().toString(), "first line");
    // A lone carriage return ends the first line just as a line feed does.
    EXPECT_EQ(model->index(1, 0).data().toString(), "one");
    EXPECT_EQ(model->index(2, 0).data().toString().size(), CRecordListModel::kCellBuffer - 1);
    EXPECT_EQ(model->index(0, 1).data().toString(), "");  // the filler shows nothing
}

TEST_F(RecordList, CheckboxCellsCarryTheStoredCheckState) {
    const QString path = test::WriteDatabase(
        TempFolder() + "/States.pdb", {{u"Name", kFieldText, 60}, {u"Done", kFieldCheckbox, 40}},
        {{u"a", u"TRUE"}, {u"b", u"yes"}, {u"c", u"0"}, {u"d", u""}, {u"e", u"Ja"}});
    ASSERT_NE(Open(path), nullptr);
    CRecordListModel* model = View()->Model();
    // "TRUE", "yes" and "Ja" count as checked, "0" and the empty text as unchecked.
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked,
                                       Qt::Checked};
    for (int row = 0; row < 5; ++row) {
        // Compared as a QVariant, because toInt() on an invalid one gives 0, which is also
        // Qt::Unchecked: a cell without a state would pass for an unchecked one.
        EXPECT_EQ(model->index(row, 1).data(Qt::CheckStateRole), QVariant(expected[row])) << row;
        EXPECT_FALSE(model->index(row, 0).data(Qt::CheckStateRole).isValid()) << "a text cell";
    }
    EXPECT_FALSE(model->index(0, 2).data(Qt::CheckStateRole).isValid()) << "the filler";
    // While the editor owns the database the list reads nothing.
    model->SetServing(false);
    EXPECT_FALSE(model->index(0, 1).data(Qt::CheckStateRole).isValid());
    // The open view still uses this model, so it is set back before the test ends.
    model->SetServing(true);
}

TEST_F(RecordList, PaintedRowsAlternateAndCheckBoxesShowTheValue) {
    Settings().WriteInt(settings::kAlternatingRowColor, 0x0000FF00);  // green
    const QString path = test::WriteDatabase(
        TempFolder() + "/Checks.pdb", {{u"Name", kFieldText, 60}, {u"Done", kFieldCheckbox, 40}},
        {{u"a", u"TRUE"}, {u"b", u"false"}, {u"c", u"True"}, {u"d", u""}, {u"e", u"true"}});
    ASSERT_NE(Open(path), nullptr);
    // Row 3 is odd and would be green like row 1, so selecting it shows that the selection goes
    // before the alternating colour.
    View()->SelectRow(3);
    test::ProcessEvents();
    const QImage image = List()->viewport()->grab().toImage();
    // The rectangle is in viewport coordinates. They match the pixels of the grabbed image as long
    // as the device pixel ratio is 1.
    const auto cell = [&](int row, int column) {
        return List()->visualRect(View()->Model()->index(row, column));
    };
    const auto background = [&](int row) {
        return image.pixelColor(cell(row, 0).topLeft() + QPoint(1, 1));
    };
    EXPECT_EQ(background(0), QColor(Qt::white));
    EXPECT_EQ(background(1), QColor(0, 255, 0));
    EXPECT_EQ(background(2), QColor(Qt::white));
    EXPECT_NE(background(3), QColor(0, 255, 0)) << "the selected row is not coloured";
    EXPECT_EQ(background(4), QColor(Qt::white));

    // Dark pixels inside the box (within its 1-pixel frame) are the tick.
    const auto ticked = [&](int row) {
        // Taking 2 pixels off each side leaves out the frame and one pixel more, so the frame's
        // own dark pixels are not counted.
        const QRect box = CRecordListDelegate::BoxRect(cell(row, 1)).adjusted(2, 2, -2, -2);
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += image.pixelColor(x, y).lightness() < 128;
        // A few stray dark pixels do not make a tick; at least 4 are needed.
        return dark > 3;
    };
    EXPECT_TRUE(ticked(0)) << "TRUE";
    EXPECT_FALSE(ticked(1)) << "false";
    EXPECT_TRUE(ticked(2)) << "True";
    // Row 3 is also the selected row, so this shows too that the selection does not darken the
    // inside of an empty box.
    EXPECT_FALSE(ticked(4 - 1)) << "empty";
    EXPECT_TRUE(ticked(4)) << "true";

    // White means no coloured rows.
    Settings().WriteInt(settings::kAlternatingRowColor, 0x00FFFFFF);
    List()->viewport()->update();
    test::ProcessEvents();
    const QImage plain = List()->viewport()->grab().toImage();
    // Row 1 is the one that was green before the setting changed.
    EXPECT_EQ(plain.pixelColor(cell(1, 0).topLeft() + QPoint(1, 1)), QColor(Qt::white));
}

TEST_F(RecordList, HeaderTapsSortReverseAndTheFillerDoesNothing) {
    const QString path = test::WriteDatabase(TempFolder() + "/Sort.pdb",
                                             {{u"Name", kFieldText}, {u"N", kFieldNumber}},
                                             Rows({u"pear", u"Apple", u"fig", u"Banana"}));
    ASSERT_NE(Open(path), nullptr);
    CRecordListHeader* header = View()->Header();
    const auto tap = [&](int section) {
        // 5 pixels in from the left edge hits the title and not the border at the section's end,
        // where a press starts a resize. It also lies within a filler of the least width, 10.
        const int x = header->sectionViewportPosition(section) + 5;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(x, header->height() / 2));
        test::ProcessEvents();
    };
    View()->SelectRow(1);
    tap(0);
    // The rows were written as pear, Apple, fig, Banana, so the order can only come from the sort.
    std::vector<std::u16string> ascending = {u"Apple", u"Banana", u"fig", u"pear"};
    EXPECT_EQ(Names(*View()->Database()), ascending);
    EXPECT_EQ(header->MarkerSection(), 0);
    EXPECT_FALSE(header->MarkerDescending());
    // Row 1 held Apple before the tap and holds Banana after it. The row stays selected, not the
    // record.
    EXPECT_EQ(View()->GetSelectedRow(), 1) << "the selection follows the row index";
    // The tap itself must have saved the file: both the sort key and the new order of the records
    // are found on disk.
    auto stored = test::LoadDatabase(path);
    ASSERT_EQ(stored->Sort().GetSortKeyCount(), 1);
    EXPECT_EQ(stored->Sort().GetSortKey(0).fieldName, u"Name");
    EXPECT_EQ(Names(*stored), ascending);

    tap(0);
    // Reversing the list gives the exact descending order because no two names are equal.
    std::vector<std::u16string> descending(ascending.rbegin(), ascending.rend());
    EXPECT_EQ(Names(*View()->Database()), descending);
    EXPECT_TRUE(header->MarkerDescending());
    EXPECT_TRUE(test::LoadDatabase(path)->Sort().GetSortKey(0).descending);

    // Another title sorts ascending by it and moves the marker.
    tap(1);
    EXPECT_EQ(header->MarkerSection(), 1);
    EXPECT_FALSE(header->MarkerDescending());
    EXPECT_EQ(test::LoadDatabase(path)->Sort().GetSortKey(0).fieldName, u"N");

    // Kept for comparison, since a tap on the filler must change neither the order, the marker nor
    // the stored key.
    const std::vector<std::u16string> before = Names(*View()->Database());
    tap(2);  // the filler
    EXPECT_EQ(Names(*View()->Database()), before);
    EXPECT_EQ(header->MarkerSection(), 1);
    EXPECT_EQ(test::LoadDatabase(path)->Sort().GetSortKey(0).fieldName, u"N");
}

TEST_F(RecordList, ABorderDragStoresTheWidthInTheFileButNotForTheFiller) {
    const QString path =
        test::WriteDatabase(TempFolder() + "/Drag.pdb",
                            {{u"A", kFieldText, 60}, {u"B", kFieldText, 50}}, {{u"1", u"2"}});
    ASSERT_NE(Open(path), nullptr);
    CRecordListHeader* header = View()->Header();
    const auto drag = [&](int section, int by) {
        // The last pixel of the section. For section 0, 60 wide at position 0, that is x = 59;
        // dragged by 25 it ends at 84, which makes the width 85.
        const int border =
            header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
        const int y = header->height() / 2;
        QWidget* port = header->viewport();
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
        // The event is built by hand so that it names the left button as still held down, which
        // makes the move a drag and not mere hovering.
        QMouseEvent move(QEvent::MouseMove, QPointF(border + by, y),
                         port->mapToGlobal(QPointF(border + by, y)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(border + by, y));
        test::ProcessEvents();
    };
    drag(0, 25);
    EXPECT_EQ(header->sectionSize(0), 85);
    EXPECT_EQ(test::LoadDatabase(path)->Columns().GetColumn(0)->GetWidth(), 85);
    // The neighbour keeps its width: the drag widens one column and takes nothing from the next.
    EXPECT_EQ(test::LoadDatabase(path)->Columns().GetColumn(1)->GetWidth(), 50);

    // The whole file is kept, so that the comparison below also notices a change outside the
    // column widths.
    const QByteArray bytes = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    drag(2, 30);  // the filler's border
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes) << "dragging the filler stores nothing";
}

TEST_F(RecordList, ATapMakesTheRecordCurrentAndTogglesACheckBoxOnlyWithEditOnSelect) {
    // Both versions go to the same path, so the view of the first has to be closed before the
    // second is written.
    const auto write = [&](bool editOnSelect) {
        return test::WriteDatabase(
            TempFolder() + "/Tap.pdb", {{u"Name", kFieldText, 60}, {u"Done", kFieldCheckbox, 40}},
            {{u"a", u"false"}, {u"b", u"false"}, {u"c", u"false"}},
            [&](CTBLDatabase& db) { db.Info().SetEditOnSelect(editOnSelect); });
    };
    const auto tapBox = [&](int row) {
        // Aims at the box as the delegate places it, not at the middle of the cell, because a tap
        // beside the box does not toggle it.
        const QRect box =
            CRecordListDelegate::BoxRect(List()->visualRect(View()->Model()->index(row, 1)));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        test::ProcessEvents();
    };
    ASSERT_NE(Open(write(false)), nullptr);
    // Without the option the tap opens the record editor; cancel it.
    const auto editorShown = test::WhenModalShown([](QDialog& d) { d.reject(); });
    // The wait for the dialog has to be set up before this tap, since it is what closes the modal
    // editor again.
    tapBox(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return *editorShown; }));  // after the double-click time
    EXPECT_TRUE(*editorShown);
    // The database's cursor, the selected row and the counter must agree: index 2 is record 3 of
    // 3.
    EXPECT_EQ(View()->Database()->Cursor().GetCurrentIndex(), 2);
    EXPECT_EQ(View()->GetSelectedRow(), 2);
    EXPECT_EQ(Counter(Frame()), "3 of 3");
    std::u16string value;
    test::LoadDatabase(TempFolder() + "/Tap.pdb")
        ->Values()
        .GetValue(test::LoadDatabase(TempFolder() + "/Tap.pdb")->Records().GetRecord(2), 1, value,
                  false);
    EXPECT_EQ(value, u"false") << "without the option a tap opens the editor instead";
    Frame()->CloseActiveView();

    // The earlier wait ended with its dialog, so nothing would answer an editor that opened from
    // here on.
    ASSERT_NE(Open(write(true)), nullptr);
    tapBox(1);
    auto stored = test::LoadDatabase(TempFolder() + "/Tap.pdb");
    stored->Values().GetValue(stored->Records().GetRecord(1), 1, value, false);
    // The value is stored as lower-case text, in the form of the "false" it replaces.
    EXPECT_EQ(value, u"true");
    // A tap beside the box in the same cell changes nothing.
    const QRect cell = List()->visualRect(View()->Model()->index(0, 1));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.topLeft() + QPoint(1, 1));
    test::ProcessEvents();
    stored = test::LoadDatabase(TempFolder() + "/Tap.pdb");
    stored->Values().GetValue(stored->Records().GetRecord(0), 1, value, false);
    EXPECT_EQ(value, u"false");
}

TEST_F(RecordList, ModelPassesTheItemModelTester) {
    const QString path = test::CopySample("Contacts", TempFolder());
    ASSERT_FALSE(path.isEmpty()) << "sample databases not built";
    ASSERT_NE(Open(path), nullptr);
    CRecordListModel* model = View()->Model();
    // Checks the model now and again at each signal it sends. In Fatal mode a broken rule ends the
    // test program at once.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The refresh and the sort make the model announce its changes while the tester is listening.
    View()->RefreshList(true, false);
    View()->SortRecords();
    test::ProcessEvents();
    // With no rows the tester would have had no cells to check.
    EXPECT_GT(model->rowCount(), 0);
}
