/*
 * Tests the Change Password and Info commands, including the password lock on the info text,
 * through their real dialogs. Each test starts with a new file named "Safe" that has one record, a
 * two-line info text and no password. Checks on Stored() read the file from disk, which separates
 * what was saved from what only the dialog or the open database holds. A handler for a nested
 * prompt has to be registered before the step that opens the prompt, because that step returns
 * only once the prompt is closed.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest/QTest>

#include "shell/change_password_dlg.h"
#include "shell/command_ids.h"
#include "shell/database_info_dlg.h"
#include "shell/enter_lock_password_dlg.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_edit_menu.h"
#include "widgets/field_multi_line_edit.h"

using namespace tabellan;

namespace {

const QString kWrongPassword =
    "The password you have entered does not match the database password.";

// Fixture that opens "Safe" before each test and adds helpers for filling in password edits and
// for running the lock prompt.
class Passwords : public CCommandsTest {
protected:
    // The base class goes first, since OpenNew belongs to it. A failed assertion in SetUp makes
    // GoogleTest skip the test body, so the tests can count on an open view.
    void SetUp() override {
        CCommandsTest::SetUp();
        ASSERT_NE(OpenNew("Safe", {{u"Name", kFieldText}}, {{u"one"}},
                          [](CTBLDatabase& db) { db.Info().SetInfoText(u"Line one\r\nLine two"); }),
                  nullptr);
    }

    QLineEdit* Edit(QWidget& d, int id) { return test::FindById<QLineEdit>(&d, id); }
    // Fills all three edits on each call, so nothing is left over from an earlier attempt in the
    // same dialog.
    void Type3(QDialog& d, const QString& old, const QString& now, const QString& retyped) {
        Edit(d, CChangePasswordDlg::kOldEdit)->setText(old);
        Edit(d, CChangePasswordDlg::kNewEdit)->setText(now);
        Edit(d, CChangePasswordDlg::kRetypeEdit)->setText(retyped);
    }
    // Loads the file anew on each call, so two calls can differ if a command saved in between.
    std::unique_ptr<CTBLDatabase> Stored() { return test::LoadDatabase(PathOf("Safe")); }

    // Runs the lock prompt that `trigger` opens, typing `password`; true
    // when it closed with OK.
    bool LockPrompt(const std::function<void()>& trigger, const QString& password,
                    bool expectUnlock) {
        bool accepted = false;
        // The handler captures locals by reference, which works because trigger() runs it before
        // this method returns.
        const auto ran = test::WhenModalShown([&](QDialog& d) {
            // The cast is unchecked; the object name "138" compared next is what identifies the
            // prompt.
            auto& prompt = static_cast<CEnterLockPasswordDlg&>(d);
            EXPECT_EQ(d.objectName(), "138");
            EXPECT_EQ(prompt.Title(), "Password");
            EXPECT_EQ(prompt.IsUnlockMode(), expectUnlock);
            auto* edit = Edit(d, CEnterLockPasswordDlg::kPasswordEdit);
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            edit->setText(password);
            test::PressOk(d);
            // A refused password leaves the prompt open. This is read inside the handler, while
            // the dialog is sure to exist.
            accepted = !d.isVisible();
        });
        trigger();
        // Fails if the trigger opened no prompt; accepted then stays false as well.
        EXPECT_TRUE(*ran);
        return accepted;
    }
};

// Gives false for a missing action too, so a false result alone does not prove that the action
// exists and is hidden.
bool ActionShown(QWidget& d, int id) {
    QAction* a = test::FindAction(&d, id);
    return a && a->isVisible();
}

}  // namespace

// Goes through a password's whole life in one file: two refused attempts, setting it, opening with
// it, a cancelled change and its removal.
TEST_F(Passwords, ChangePasswordChecksTheOldOneAndTheRetypedOne) {
    EXPECT_TRUE(Run(cmd::kChangePassword, [&](QDialog& d) {
        EXPECT_EQ(static_cast<CTBLDialog&>(d).Title(), "Change Password");
        // The file has no password yet, so the right old password is the empty text and "guess" is
        // refused although the new ones agree.
        Type3(d, "guess", "Sesame", "Sesame");
        test::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Messages().LastText(), kWrongPassword);
        // The old password is right this time, so the check reaches the new ones, which differ
        // only in the case of one letter.
        Type3(d, "", "Sesame", "sesame");
        test::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Messages().LastText(), "The new passwords are different.");
        EXPECT_FALSE(View()->Database()->Passwords().HasPassword());
        Type3(d, "", "Sesame", "Sesame");
        test::PressOk(d);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_TRUE(Stored()->Passwords().CheckPassword(u"Sesame"));
    EXPECT_FALSE(Stored()->Passwords().CheckPassword(u"sesame")) << "the exact text only";

    // The next open asks for it.
    Frame()->CloseActiveView();
    // Registered before Open, because the prompt appears while Open is still running.
    const auto asked = test::WhenModalShown([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "166");
        test::FindById<QLineEdit>(&d, 1034)->setText("Sesame");
        test::PressOk(d);
    });
    ASSERT_NE(Open(PathOf("Safe")), nullptr);
    EXPECT_TRUE(*asked);

    // A wrong old password and then Cancel leave it as it was.
    EXPECT_TRUE(Run(cmd::kChangePassword, [&](QDialog& d) {
        // Now that a password is set, an empty old one is wrong; otherwise three empty edits would
        // remove the password.
        Type3(d, "", "", "");
        test::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        test::PressCancel(d);
    }));
    EXPECT_TRUE(Stored()->Passwords().CheckPassword(u"Sesame"));
    // The right old password and empty new ones remove it.
    EXPECT_TRUE(Run(cmd::kChangePassword, [&](QDialog& d) {
        Type3(d, "Sesame", "", "");
        test::PressOk(d);
    }));
    EXPECT_FALSE(Stored()->Passwords().HasPassword());
}

// Moves the focus through the three edits and compares the input hints before and after each move.
TEST_F(Passwords, PasswordEditsAreMaskedAndTurnWordCompletionOffWhileFocused) {
    EXPECT_TRUE(Run(cmd::kChangePassword, [&](QDialog& d) {
        const int ids[] = {CChangePasswordDlg::kOldEdit, CChangePasswordDlg::kNewEdit,
                           CChangePasswordDlg::kRetypeEdit};
        // Starts on the last edit because it is the "previous" one in the first pass: (0 + 2) % 3
        // = 2. In the later passes it is the edit that the pass before focused.
        Edit(d, ids[2])->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Edit(d, ids[2])->hasFocus(); }));
        for (int i = 0; i < 3; ++i) {
            QLineEdit* edit = Edit(d, ids[i]);
            QLineEdit* previous = Edit(d, ids[(i + 2) % 3]);
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << ids[i];
            const Qt::InputMethodHints before = edit->inputMethodHints();
            // A password edit never predicts, whether focused or not.
            EXPECT_TRUE(before & Qt::ImhNoPredictiveText) << ids[i];
            EXPECT_TRUE(before & Qt::ImhHiddenText) << ids[i];
            // Read while the previous edit still has the focus, so the comparison below shows
            // whether losing it alters the hints.
            const Qt::InputMethodHints previousBefore = previous->inputMethodHints();
            edit->setFocus();
            // Focus may arrive only after events are processed, so the test waits for it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); })) << ids[i];
            EXPECT_TRUE(edit->inputMethodHints() & Qt::ImhNoPredictiveText) << ids[i];
            EXPECT_EQ(previous->inputMethodHints(), previousBefore) << "restored on leaving";
            EXPECT_TRUE(InputPanel().IsVisible());
        }
        d.reject();
    }));
}

// The first run changes the text and cancels, so the second starts from the same stored text.
TEST_F(Passwords, InfoTextIsSavedOnOkAndDiscardedOnCancel) {
    EXPECT_TRUE(Run(cmd::kInfo, [](QDialog& d) {
        EXPECT_EQ(static_cast<CTBLDialog&>(d).Title(), "Database Info");
        auto* edit = test::FindById<CFieldMultiLineEdit>(&d, CDatabaseInfoDlg::kInfoEdit);
        EXPECT_EQ(edit->Text(), "Line one\r\nLine two");
        EXPECT_FALSE(edit->isReadOnly());
        EXPECT_TRUE(ActionShown(d, CDatabaseInfoDlg::kLockCommand));
        EXPECT_FALSE(ActionShown(d, CDatabaseInfoDlg::kUnlockCommand));
        edit->SetText("Changed");
        test::PressCancel(d);
    }));
    EXPECT_EQ(Stored()->Info().GetInfoText(), u"Line one\r\nLine two");
    EXPECT_TRUE(Run(cmd::kInfo, [](QDialog& d) {
        test::FindById<CFieldMultiLineEdit>(&d, CDatabaseInfoDlg::kInfoEdit)
            ->setPlainText("New\nlines");
        test::PressOk(d);
    }));
    // The text was entered with a bare "\n"; it is stored with "\r\n", like the text the file
    // started with.
    EXPECT_EQ(Stored()->Info().GetInfoText(), u"New\r\nlines");
}

TEST_F(Passwords, LockingTheInfoTextThenCancelLeavesItUnlocked) {
    EXPECT_TRUE(Run(cmd::kInfo, [&](QDialog& d) {
        auto& info = static_cast<CDatabaseInfoDlg&>(d);
        EXPECT_TRUE(
            LockPrompt([&] { test::FindAction(&d, CDatabaseInfoDlg::kLockCommand)->trigger(); },
                       "key", false));
        // A value of 0 means unlocked. Locking takes effect in the dialog at once: the edit turns
        // read-only and Unlock replaces Lock.
        EXPECT_NE(info.LockValue(), 0);
        EXPECT_TRUE(test::FindById<CFieldMultiLineEdit>(&d, 1038)->isReadOnly());
        EXPECT_TRUE(ActionShown(d, CDatabaseInfoDlg::kUnlockCommand));
        EXPECT_FALSE(ActionShown(d, CDatabaseInfoDlg::kLockCommand));
        test::PressCancel(d);
    }));
    // Neither the open database nor the file has the lock, since Cancel discards what only the
    // dialog held.
    EXPECT_EQ(View()->Database()->Passwords().GetInfoLockHash(), 0);
    EXPECT_EQ(Stored()->Passwords().GetInfoLockHash(), 0);
}

// Locks and confirms in one dialog, then tries to change and finally unlocks the text in a second
// one.
TEST_F(Passwords, ALockedTextStaysAsItIsUntilUnlockedWithItsPassword) {
    EXPECT_TRUE(Run(cmd::kInfo, [&](QDialog& d) {
        LockPrompt([&] { static_cast<CDatabaseInfoDlg&>(d).OnLockUnlock(); }, "key", false);
        test::PressOk(d);
    }));
    CTBLDatabase* db = View()->Database();
    // The file is expected to hold the hash of the password, the same one the open database
    // computes for "key".
    EXPECT_EQ(Stored()->Passwords().GetInfoLockHash(), db->Passwords().HashLockPassword(u"key"));
    EXPECT_NE(db->Passwords().GetInfoLockHash(), 0);

    EXPECT_TRUE(Run(cmd::kInfo, [&](QDialog& d) {
        auto& info = static_cast<CDatabaseInfoDlg&>(d);
        auto* edit = test::FindById<CFieldMultiLineEdit>(&d, 1038);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_TRUE(ActionShown(d, CDatabaseInfoDlg::kUnlockCommand));
        // Not even the edit menu changes it.
        QApplication::clipboard()->setText("pasted");
        edit->selectAll();
        edit->ExecuteEditCommand(CFieldEditMenu::kPaste);
        edit->ExecuteEditCommand(CFieldEditMenu::kDelete);
        EXPECT_EQ(edit->Text(), "Line one\r\nLine two");
        // A wrong password keeps the prompt open.
        const auto ran = test::WhenModalShown([&](QDialog& prompt) {
            test::FindById<QLineEdit>(&prompt, 1034)->setText("KEY");
            test::PressOk(prompt);
            EXPECT_TRUE(prompt.isVisible());
            EXPECT_EQ(Messages().LastText(), "You have entered an incorrect password.");
            test::FindById<QLineEdit>(&prompt, 1034)->setText("key");
            test::PressOk(prompt);
        });
        test::FindAction(&d, CDatabaseInfoDlg::kUnlockCommand)->trigger();
        EXPECT_TRUE(*ran);
        // Unlocking makes the text editable at once, but the file changes only with OK, which
        // saves the new text and the removed lock together.
        EXPECT_EQ(info.LockValue(), 0);
        EXPECT_FALSE(edit->isReadOnly());
        EXPECT_TRUE(ActionShown(d, CDatabaseInfoDlg::kLockCommand));
        edit->SetText("Unlocked and changed");
        test::PressOk(d);
    }));
    EXPECT_EQ(Stored()->Passwords().GetInfoLockHash(), 0);
    EXPECT_EQ(Stored()->Info().GetInfoText(), u"Unlocked and changed");
}

// An empty password is no error: the prompt closes with OK, yet the lock value stays 0 and the
// text can still be edited.
TEST_F(Passwords, LockingWithAnEmptyPasswordLocksNothing) {
    EXPECT_TRUE(Run(cmd::kInfo, [&](QDialog& d) {
        EXPECT_TRUE(
            LockPrompt([&] { static_cast<CDatabaseInfoDlg&>(d).OnLockUnlock(); }, "", false));
        EXPECT_EQ(static_cast<CDatabaseInfoDlg&>(d).LockValue(), 0);
        EXPECT_FALSE(test::FindById<CFieldMultiLineEdit>(&d, 1038)->isReadOnly());
        EXPECT_TRUE(ActionShown(d, CDatabaseInfoDlg::kLockCommand));
        test::PressOk(d);
    }));
    EXPECT_EQ(Stored()->Passwords().GetInfoLockHash(), 0);
}
