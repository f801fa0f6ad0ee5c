/*
 * Drives the sort dialog, which offers up to three key rows, each a field list with two radio
 * buttons for the direction. The first tests run the dialog on a database built in memory and look
 * at its rows, its starting values and its scrolling. The last two go through the window's Sort
 * command and then read the file back, so they also cover the reordering and the save. Choices are
 * made inside a handler that runs while the dialog is open; the handler has to close it, and the
 * results are checked afterwards.
 */
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "shell/command_ids.h"
#include "shell/sort_dlg.h"
#include "shell/sort_keys_page.h"
#include "tests/commands/commands_test.h"
#include "widgets/tbl_combo_box.h"

using namespace tabellan;

namespace {

using Sort = CCommandsTest;

// Rows count from 0: the primary, secondary and tertiary key.
CTBLComboBox* KeyList(QWidget& d, int row) {
    return test::FindById<CTBLComboBox>(&d, CSortKeysPage::kListIds[row]);
}

// Asks whether the control would show within the dialog, whatever the state of the dialog's own
// window. An id that is not found counts as not shown.
bool Shown(QWidget& d, int id) {
    QWidget* w = test::FindById(&d, id);
    return w && w->isVisibleTo(&d);
}

// A database with columns only, no records and no file. The count may be at most 4, the number of
// names.
std::unique_ptr<CTBLDatabase> Fields(int count) {
    auto db = std::make_unique<CTBLDatabase>();
    const char16_t* names[] = {u"Name", u"City", u"Age", u"Names"};
    for (int i = 0; i < count; ++i)
        db->Columns().AppendColumn(std::make_unique<CTBLColumn>(names[i])).IgnoreError();
    return db;
}

}  // namespace

// A secondary row needs two fields and a tertiary row three. The radio buttons of a row appear
// only once a field is chosen in it.
TEST_F(Sort, RowsAndRadioButtonsFollowTheFieldsAndTheSelection) {
    // Rows shown for 1, 2 and 3 fields.
    const struct {
        int fields;
        bool secondary, tertiary;
    } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        auto db = Fields(c.fields);
        CSortDlg dlg(db.get(), nullptr);
        test::RunModal(dlg, [&](QDialog& d) {
            EXPECT_TRUE(Shown(d, 1002)) << c.fields;
            EXPECT_EQ(Shown(d, 1003), c.secondary) << c.fields;
            EXPECT_EQ(Shown(d, 1050), c.secondary) << c.fields;
            EXPECT_EQ(Shown(d, 1004), c.tertiary) << c.fields;
            EXPECT_EQ(Shown(d, 1051), c.tertiary) << c.fields;
            // No keys: every row shows "(None)" and no radio button.
            EXPECT_EQ(KeyList(d, 0)->currentText(), "(None)");
            // One entry more than there are fields, because "(None)" comes first. Index 0 is
            // therefore no key, and field n, counted from 1, is at index n.
            EXPECT_EQ(KeyList(d, 0)->count(), c.fields + 1);
            for (int id : {1007, 1008, 1009, 1010, 1011, 1012})
                EXPECT_FALSE(Shown(d, id)) << id;
            // Choosing the first field brings up the first row's pair, 1007 and 1008, and leaves
            // the second row's alone. Going back to index 0 hides the pair again.
            KeyList(d, 0)->setCurrentIndex(1);
            EXPECT_TRUE(Shown(d, 1007));
            EXPECT_TRUE(Shown(d, 1008));
            EXPECT_FALSE(Shown(d, 1009)) << "a hidden row shows no radio button";
            KeyList(d, 0)->setCurrentIndex(0);
            EXPECT_FALSE(Shown(d, 1007));
            d.reject();
        });
        EXPECT_EQ(db->Sort().GetSortKeyCount(), 0) << "Cancel changes nothing";
    }
}

TEST_F(Sort, OpensWithTheStoredKeysAndPrefersTheExactName) {
    auto db = Fields(4);  // "Names" after "Name"
    // The flag means descending. "city" differs in letter case from the column "City" on purpose.
    db->Sort().SetSortKeys({{u"Names", true}, {u"city", false}});
    CSortDlg dlg(db.get(), nullptr);
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(KeyList(d, 0)->currentText(), "Names");
        // 1008 is the first row's descending button; 1009 below is the second row's ascending one.
        EXPECT_TRUE(test::FindById<QRadioButton>(&d, 1008)->isChecked());
        // A name in other letter case is found by the list's prefix search.
        EXPECT_EQ(KeyList(d, 1)->currentText(), "City");
        EXPECT_TRUE(test::FindById<QRadioButton>(&d, 1009)->isChecked());
        EXPECT_EQ(KeyList(d, 2)->currentText(), "(None)");
        test::PressOk(d);
    });
    ASSERT_EQ(db->Sort().GetSortKeyCount(), 2);
    EXPECT_EQ(db->Sort().GetSortKey(0).fieldName, u"Names");
    EXPECT_TRUE(db->Sort().GetSortKey(0).descending);
    // OK writes back the names chosen in the lists, so the stored "city" becomes "City", as the
    // column spells it.
    EXPECT_EQ(db->Sort().GetSortKey(1).fieldName, u"City");
}

TEST_F(Sort, ThePageScrollsByFivePixelsAndReturnsToTheTopWhenResized) {
    auto db = Fields(3);
    CSortDlg dlg(db.get(), nullptr);
    test::RunModal(dlg, [&](QDialog& d) {
        // The page is looked up by its object name, which is the string "180".
        auto* page = d.findChild<CSortKeysPage*>("180");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->widget()->height(), CSortKeysPage::kContentHeight);
        EXPECT_EQ(page->verticalScrollBar()->singleStep(), 5);
        // Makes the dialog lower than the page's fixed content height, so that there is something
        // to scroll.
        d.resize(240, 150);
        test::ProcessEvents();
        QScrollBar* bar = page->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->pageStep(), page->viewport()->height());
        bar->setValue(bar->maximum());
        // The bar stands at its end, and a change of only 10 pixels in height has to bring it back
        // to 0. The resize takes effect through events, so these run before the check.
        d.resize(240, 160);
        test::ProcessEvents();
        EXPECT_EQ(bar->value(), 0);
        d.reject();
    });
}

TEST_F(Sort, ANoneRowBetweenTwoKeysIsSkippedAndTheFileIsSortedAndSaved) {
    ASSERT_NE(
        OpenNew("People", {{u"Name", kFieldText}, {u"City", kFieldText}, {u"Age", kFieldNumber}},
                {{u"Cleo", u"Rome", u"30"},
                 {u"Abe", u"Oslo", u"9"},
                 {u"Bea", u"Oslo", u"10"},
                 {u"Dan", u"Rome", u"abc"}}),
        nullptr);
    EXPECT_TRUE(Enabled(cmd::kSort));
    EXPECT_TRUE(Run(cmd::kSort, [](QDialog& d) {
        // Index 0 is "(None)", so City, the second field, is at 2 and Age at 3.
        KeyList(d, 0)->setCurrentIndex(2);  // City
        test::FindById<QRadioButton>(&d, 1008)->setChecked(true);
        KeyList(d, 2)->setCurrentIndex(3);  // Age, with the secondary row "(None)"
        test::PressOk(d);
    }));
    CTBLDatabase* db = View()->Database();
    // The empty middle row leaves no gap: Age, chosen in the third row, becomes the second key.
    ASSERT_EQ(db->Sort().GetSortKeyCount(), 2);
    EXPECT_EQ(db->Sort().GetSortKey(0).fieldName, u"City");
    EXPECT_TRUE(db->Sort().GetSortKey(0).descending);
    EXPECT_EQ(db->Sort().GetSortKey(1).fieldName, u"Age");
    // No radio button was touched in the Age row, so this is its default direction.
    EXPECT_FALSE(db->Sort().GetSortKey(1).descending);
    // Rome before Oslo; within a city by age, "abc" reading as 0.
    const std::vector<std::u16string> order = {u"Dan", u"Cleo", u"Abe", u"Bea"};
    // City descending puts Rome first: Dan (0), then Cleo (30). In Oslo, Abe (9) comes before Bea
    // (10), because Age is compared as a number; as text, "10" would come before "9".
    EXPECT_EQ(Column(*db, 0), order);

    // Loaded afresh from disk, so both the new order and the keys must have been saved by the
    // command itself.
    auto stored = test::LoadDatabase(PathOf("People"));
    EXPECT_EQ(Column(*stored, 0), order);
    ASSERT_EQ(stored->Sort().GetSortKeyCount(), 2);
    EXPECT_EQ(stored->Sort().GetSortKey(1).fieldName, u"Age");
}

TEST_F(Sort, AllRowsNoneClearsTheKeysWithoutReordering) {
    ASSERT_NE(OpenNew("Keys", {{u"Name", kFieldText}}, {{u"b"}, {u"a"}},
                      [](CTBLDatabase& db) {
                          // The database starts with a key, so that the dialog has one to clear.
                          db.Sort().SetSortKeys({{u"Name", true}});
                      }),
              nullptr);
    EXPECT_TRUE(Run(cmd::kSort, [](QDialog& d) {
        EXPECT_EQ(KeyList(d, 0)->currentText(), "Name");
        KeyList(d, 0)->setCurrentIndex(0);
        test::PressOk(d);
    }));
    EXPECT_EQ(View()->Database()->Sort().GetSortKeyCount(), 0);
    // The order in which the records were created; an ascending sort by name would have swapped
    // them.
    const std::vector<std::u16string> order = {u"b", u"a"};
    EXPECT_EQ(Column(*View()->Database(), 0), order);
    EXPECT_EQ(test::LoadDatabase(PathOf("Keys"))->Sort().GetSortKeyCount(), 0)
        << "the cleared keys are saved at once";
}
