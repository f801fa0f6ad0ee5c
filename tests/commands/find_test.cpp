/*
 * Tests Find and Repeat Find on a three-record file that the fixture opens anew for each test.
 * FindText fills in and confirms the dialog, the command searches, and the tests read the selected
 * row, the counter text and the recorded messages. The last text and field and the selection carry
 * over between calls within a test, so the order of the searches matters. Answers to the
 * end-of-database question must be set before the search that asks it.
 */
#include "shell/command_ids.h"
#include "shell/find_dlg.h"
#include "shell/record_list_commands.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_edit.h"
#include "widgets/tbl_combo_box.h"

using namespace tabellan;

namespace {

const QString kEndQuestion =
    "The end of the database has been reached. Continue from the top of the database?";

class Find : public CCommandsTest {
protected:
    void SetUp() override {
        CCommandsTest::SetUp();
        ASSERT_NE(OpenNew("Notes",
                          {{u"Title", kFieldText}, {u"Body", kFieldText}, {u"Count", kFieldNumber}},
                          {{u"Alpha", u"first line\r\nsecret second", u"123"},
                           {u"beta", u"Hello World", u"7"},
                           {u"Gamma", u"x", u"42"}}),
                  nullptr);
    }

    // Runs Find with this text in this field entry ("All Fields", "Body", ...).
    bool FindText(const QString& text, const QString& field = "All Fields") {
        // The result tells that the command ran its dialog, not that a match was found: searching
        // for "zzz" gives true as well.
        return Run(cmd::kFind, [&](QDialog& d) {
            test::FindById<CFieldEdit>(&d, CFindDlg::kTextEdit)->setText(text);
            auto* fields = test::FindById<CTBLComboBox>(&d, CFindDlg::kFieldList);
            fields->setCurrentIndex(fields->findText(field));
            test::PressOk(d);
        });
    }
    int Selected() { return View()->GetSelectedRow(); }
};

}  // namespace

TEST_F(Find, RepeatFindIsEnabledOnlyAfterAConfirmedFind) {
    EXPECT_FALSE(Enabled(cmd::kRepeatFind));
    EXPECT_TRUE(Run(cmd::kFind, [](QDialog& d) {
        auto* fields = test::FindById<CTBLComboBox>(&d, CFindDlg::kFieldList);
        EXPECT_EQ(fields->currentText(), "All Fields");
        // "All Fields" comes before the three columns, so a column's list index is its field index
        // plus one.
        EXPECT_EQ(fields->count(), 4);
        EXPECT_EQ(fields->itemText(3), "Count");
        test::PressCancel(d);
    }));
    EXPECT_FALSE(Enabled(cmd::kRepeatFind)) << "a cancelled Find leaves it disabled";
    EXPECT_TRUE(FindText("world"));
    EXPECT_TRUE(Enabled(cmd::kRepeatFind));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Frame()->CounterText(), "2 of 3");
    EXPECT_EQ(Messages().Count(), 0);
}

TEST_F(Find, MatchesIgnoreCaseAndNumbersAreFoundByTheirText) {
    EXPECT_TRUE(FindText("WORLD"));
    EXPECT_EQ(Selected(), 1);
    // Row 1 is selected and 42 in row 2 contains a 2 as well, yet row 0 is hit and no question
    // comes: a new Find starts at the first record, not at the selection.
    EXPECT_TRUE(FindText("2", "Count"));
    EXPECT_EQ(Selected(), 0) << "2 is found in 123";
    // The dialog opens again with the last text and field.
    EXPECT_TRUE(Run(cmd::kFind, [](QDialog& d) {
        EXPECT_EQ(test::FindById<CFieldEdit>(&d, CFindDlg::kTextEdit)->text(), "2");
        EXPECT_EQ(test::FindById<CTBLComboBox>(&d, CFindDlg::kFieldList)->currentText(), "Count");
        d.reject();
    }));
    // Count is entry 3 of the list but field 2, as "All Fields" takes entry 0.
    EXPECT_EQ(View()->Commands()->FindField(), 2);
    EXPECT_EQ(View()->Commands()->FindTextUpper(), "2");
    // An empty text matches the first cell searched.
    EXPECT_TRUE(FindText(""));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Messages().Count(), 0);
}

// Cells are searched by their first line, and "secret" stands after the line break in Alpha's
// Body. The search therefore reaches the end, asks once, and No leaves row 2 selected.
TEST_F(Find, ATextOnlyInASecondLineIsNotFoundAndNoKeepsTheSelection) {
    View()->SelectRow(2);
    Messages().SetNextAnswer(EMessageAnswer::No);
    EXPECT_TRUE(FindText("secret"));
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Messages().LastText(), kEndQuestion);
    EXPECT_EQ(Messages().Shown()[0].buttons, EMessageButtons::YesNo);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(Frame()->CounterText(), "3 of 3");
}

// All three titles contain an a, so each repeat moves on by one row, starting after the last hit.
TEST_F(Find, RepeatFindAtTheEndAsksAndYesGoesOnFromTheTop) {
    EXPECT_TRUE(FindText("a", "Title"));
    EXPECT_EQ(Selected(), 0);
    Run(cmd::kRepeatFind);
    EXPECT_EQ(Selected(), 1);
    Run(cmd::kRepeatFind);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(Messages().Count(), 0);
    // After a hit in the last row the question comes at once.
    Messages().SetNextAnswer(EMessageAnswer::Yes);
    Run(cmd::kRepeatFind);
    EXPECT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Frame()->CounterText(), "1 of 3");
}

// Answers are used up in the order they were set. Each Yes searches from the top again, finds
// nothing and asks once more, so two Yes and one No make three questions.
TEST_F(Find, YesWithoutAnyMatchAsksAgainUntilNo) {
    View()->SelectRow(1);
    for (EMessageAnswer answer : {EMessageAnswer::Yes, EMessageAnswer::Yes, EMessageAnswer::No})
        Messages().SetNextAnswer(answer);
    EXPECT_TRUE(FindText("zzz"));
    EXPECT_EQ(Messages().Count(), 3);
    for (const QString& text : Messages().Texts())
        EXPECT_EQ(text, kEndQuestion);
    EXPECT_EQ(Selected(), 1);
}
