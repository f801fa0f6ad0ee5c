// "Preferences..." of both menus: the dialog opens, the alternating row
// colour reaches the open list at once after OK (and not after Cancel), and
// turning Confirm Record Delete off takes effect with the next delete.

#include <QApplication>
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "platform/settings_store.h"
#include "settings/preferences_dlg.h"
#include "shell/command_ids.h"
#include "tests/commands/commands_test.h"
#include "widgets/colour_picker.h"
#include "widgets/tbl_button.h"

namespace tabellan {
namespace {

using PreferencesCommand = CCommandsTest;

// With no database shown, the command under the document list's menu applies; once OpenNew has
// opened one, the other menu's command is tried the same way.
TEST_F(PreferencesCommand, BothMenusOpenPreferences) {
    ASSERT_FALSE(Frame()->ShowsDatabase());
    EXPECT_TRUE(Enabled(cmd::kDocListPreferences));
    // Both runs share this handler. The cast yields null for a dialog of another type, and Cancel
    // closes the dialog so that the modal loop ends and the test can go on.
    const auto isPreferences = [](QDialog& d) {
        EXPECT_NE(dynamic_cast<CPreferencesDlg*>(&d), nullptr);
        test::PressCancel(d);
    };
    EXPECT_TRUE(Run(cmd::kDocListPreferences, isPreferences));

    ASSERT_NE(OpenNew("Open", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
    EXPECT_TRUE(Enabled(cmd::kPreferences));
    EXPECT_TRUE(Run(cmd::kPreferences, isPreferences));
}

// Two passes over the same key presses, differing only in the button that closes the dialog.
// Cancel has to come first: it expects no stored colour, and the OK pass stores one.
TEST_F(PreferencesCommand, AColourChosenByKeyboardColoursTheOpenListAfterOkOnly) {
    ASSERT_NE(OpenNew("Rows", {{u"Name", kFieldText}}, {{u"a"}, {u"b"}, {u"c"}}), nullptr);
    // The selection sits on row 0, so its highlight does not colour rows 1 and 2, which are
    // sampled below.
    View()->SelectRow(0);
    // Pending events run first so that a changed setting has reached the list. The sample is one
    // pixel inside the top left corner of the row's first cell, which shows the background and not
    // the text.
    const auto rowColour = [&](int row) {
        test::ProcessEvents();
        const QImage image = List()->viewport()->grab().toImage();
        return image.pixelColor(List()->visualRect(View()->Model()->index(row, 0)).topLeft() +
                                QPoint(1, 1));
    };
    ASSERT_EQ(rowColour(1), QColor(Qt::white));

    for (const bool confirm : {false, true}) {
        EXPECT_TRUE(Run(cmd::kPreferences, [&](QDialog& d) {
            auto* picker = test::FindById<CColourPicker>(&d, CPreferencesDlg::kColourPicker);
            ASSERT_NE(picker, nullptr);
            // The picker needs the focus for Space to open its popup. The keys after that go to
            // the popup itself, found as the application's active one.
            picker->setFocus();
            QTest::keyClick(picker, Qt::Key_Space);
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            // From White (cell 39): up three rows and left four cells to Green.
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left,
                                Qt::Key_Left, Qt::Key_Left, Qt::Key_Return})
                QTest::keyClick(popup, key);
            // The picker holds the new colour while the dialog is still open, so the Cancel pass
            // really has a choice to throw away.
            EXPECT_EQ(picker->GetColour(), 0x009300u);
            confirm ? test::PressOk(d) : test::PressCancel(d);
        }));
        if (!confirm) {
            // Without a stored key the getter answers white, which is why the absence of the key
            // is checked separately.
            EXPECT_EQ(settings::AlternatingRowColor(Settings()), 0x00FFFFFFu);
            EXPECT_FALSE(Settings().Contains(settings::kAlternatingRowColor));
            EXPECT_EQ(rowColour(1), QColor(Qt::white));
        } else {
            EXPECT_EQ(settings::AlternatingRowColor(Settings()), 0x009300u);
            // The fallback 0 differs from the expected colour, so this value can only come from
            // the store.
            EXPECT_EQ(Settings().ReadInt(settings::kAlternatingRowColor, 0), 0x009300);
            // 0x93 is 147, hence the green part. Rows count from 0: row 1 takes the colour and row
            // 2 stays white.
            EXPECT_EQ(rowColour(1), QColor(0, 147, 0));
            EXPECT_EQ(rowColour(2), QColor(Qt::white));
        }
    }
}

TEST_F(PreferencesCommand, ConfirmRecordDeleteOffDeletesWithoutAQuestionFromTheNextDeleteOn) {
    ASSERT_NE(OpenNew("Three", {{u"Name", kFieldText}}, {{u"a"}, {u"b"}, {u"c"}}), nullptr);
    // Deletes through the record editor: a click on the row opens it, and the handler runs its
    // delete command.
    const auto deleteRow = [&](int row) {
        // The handler is set up before the click, and the flag it returns tells whether a dialog
        // came. If the editor is still open after the command, it is rejected so that its modal
        // loop ends.
        const auto shown = test::WhenModalShown([](QDialog& d) {
            dynamic_cast<CEditRecordDlg&>(d).RunCommand(CEditRecordDlg::kDelete);
            if (d.isVisible())
                d.reject();
        });
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          List()->visualRect(View()->Model()->index(row, 0)).center());
        // The click returns before the editor opens, so the flag is polled while events run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return *shown; }));  // after the double-click time
        EXPECT_TRUE(*shown);
    };

    // The answer has to be set before the delete, because the question is asked and answered
    // inside deleteRow.
    Messages().SetNextAnswer(EMessageAnswer::Yes);
    deleteRow(0);
    EXPECT_EQ(Messages().Texts(), std::vector<QString>{CEditRecordDlg::kDeleteQuestion});
    EXPECT_EQ(test::LoadDatabase(PathOf("Three"))->Records().GetRecordCount(), 2);

    EXPECT_TRUE(Run(cmd::kPreferences, [](QDialog& d) {
        auto* check = test::FindById<CTBLButton>(&d, CPreferencesDlg::kConfirmDeleteCheck);
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->isChecked());
        check->setChecked(false);
        test::PressOk(d);
    }));
    // The fallback is 1, so a 0 proves that the setting was stored.
    EXPECT_EQ(Settings().ReadInt(settings::kConfirmRecDelete, 1), 0);

    // Forgets the first delete's question, so the count below is that of the second delete alone.
    Messages().Clear();
    deleteRow(0);
    EXPECT_EQ(Messages().Count(), 0);
    // Row 0 was deleted twice: first "a", then "b", which had moved up. Only "c" is left in the
    // file.
    auto stored = test::LoadDatabase(PathOf("Three"));
    ASSERT_EQ(stored->Records().GetRecordCount(), 1);
    std::u16string value;
    stored->Values().GetValue(stored->Records().GetRecord(0), 0, value, false);
    EXPECT_EQ(value, u"c");
}

}  // namespace
}  // namespace tabellan
