// Undo and redo from the menu and the keyboard: each restores the file's
// bytes, and the menu names the step.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "editing/record_form.h"
#include "shell/change_password_dlg.h"
#include "shell/command_ids.h"
#include "shell/filter_page.h"
#include "shell/record_list_header.h"
#include "shell/record_list_model.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_edit.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_combo_box.h"

using namespace tabellan;

namespace {

using Undo = CCommandsTest;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Undo or Redo item as the Record menu shows it when it opens.
QAction* Item(CMainFrame* frame, int id) {
    // The refresh comes first, so that the text and the enabled state are read as they stand after
    // the latest change.
    frame->UpdateCommandUI();
    return test::FindAction(frame, id);
}

// Types a shortcut where the user types it: into the focused list of the
// active window.
void Key(CMainFrame* frame, QKeySequence keys) {
    // activateWindow is a request that the window system may grant late or not at all. Setting the
    // active window directly makes focusWidget usable at once; with no focus anywhere, the frame
    // takes the keys.
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
    QTest::keySequence(target, keys);
    test::ProcessEvents();
}

// The cases build on one another: each ends with its change redone, and the next one starts from
// that file. Within a case the bytes before and after the change are the two states that undo and
// redo have to reproduce exactly.
TEST_F(Undo, EachChangeIsUndoneAndRedoneFromTheKeyboardToTheFilesBytes) {
    CTabellanView* view =
        OpenNew("Steps", {{u"Name", kFieldText, 80}, {u"Qty", kFieldNumber, 40}},
                {{u"lime", u"30"}, {u"apple", u"12"}, {u"pear", u"3"}, {u"fig", u"7"}});
    ASSERT_NE(view, nullptr);
    const QString path = PathOf("Steps");
    // Creating and opening the database does not itself count as a step to undo.
    EXPECT_FALSE(Item(Frame(), cmd::kUndo)->isEnabled());
    EXPECT_FALSE(Item(Frame(), cmd::kRedo)->isEnabled());
    EXPECT_EQ(Item(Frame(), cmd::kUndo)->text(), "&Undo");

    struct CCase {
        const char* step;
        std::function<void()> change;
    };
    const CCase cases[] = {
        {"Edit Record", [&] { EXPECT_TRUE(EditFirstField(1, QStringLiteral("banana"))); }},
        {"Sort",
         [&] {
             // The point lies five pixels inside the first column's title, at mid height.
             QTest::mouseClick(view->Header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(view->Header()->sectionViewportPosition(0) + 5,
                                      view->Header()->height() / 2));
             test::ProcessEvents();
         }},
        {"Filter",
         [&] {
             // Qty below 10 keeps pear (3) and fig (7) and hides lime (30) and the edited record,
             // now banana (12).
             EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
                 const CFilterPage::CRowIds& row = CFilterPage::kIds[0];
                 auto* field = test::FindById<CTBLComboBox>(&d, row.field);
                 field->setCurrentIndex(field->findText("Qty"));
                 auto* op = test::FindById<CTBLComboBox>(&d, row.op);
                 op->setCurrentIndex(op->findText("less than"));
                 test::FindById<CFieldEdit>(&d, row.text)->setText("10");
                 test::PressOk(d);
             }));
         }},
        {"Show All", [&] { Run(cmd::kShowAll); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.step);
        const QByteArray before = Bytes(path);
        c.change();
        const QByteArray after = Bytes(path);
        // If the change left the file as it was, the comparisons below would prove nothing, so the
        // test stops here.
        ASSERT_NE(before, after);
        QAction* undo = Item(Frame(), cmd::kUndo);
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_EQ(undo->text(), QStringLiteral("&Undo %1").arg(c.step));

        Key(Frame(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(Item(Frame(), cmd::kRedo)->text(), QStringLiteral("&Redo %1").arg(c.step));
        // The list must follow the database back as well; equal bytes in the file would not show a
        // model that kept its old rows.
        EXPECT_EQ(View()->Model()->rowCount(), View()->Database()->Records().GetRecordCount());

        Key(Frame(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        EXPECT_EQ(Bytes(path), after);
        // Undone once more so that the second redo key has a step to bring back.
        Key(Frame(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        Key(Frame(), QKeySequence(Qt::CTRL | Qt::Key_Y));  // the other redo key
        EXPECT_EQ(Bytes(path), after);
        // The redone step was the last one, so nothing is left to redo.
        EXPECT_FALSE(Item(Frame(), cmd::kRedo)->isEnabled());
    }
}

// A password change is no undo step of its own. Undo still offers the sort made before it, with a
// note in the menu text, and takes back just that sort.
TEST_F(Undo, APasswordChangeStaysAndTheMenuSaysSo) {
    ASSERT_NE(OpenNew("Locked", {{u"Name", kFieldText, 80}}, {{u"b"}, {u"a"}}), nullptr);
    // Sorting by Name turns b, a into a, b and so gives Undo one step to offer.
    QTest::mouseClick(
        View()->Header()->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(View()->Header()->sectionViewportPosition(0) + 5, View()->Header()->height() / 2));
    test::ProcessEvents();
    EXPECT_TRUE(Run(cmd::kChangePassword, [](QDialog& d) {
        test::FindById<QLineEdit>(&d, CChangePasswordDlg::kNewEdit)->setText("pw");
        test::FindById<QLineEdit>(&d, CChangePasswordDlg::kRetypeEdit)->setText("pw");
        test::PressOk(d);
    }));
    // Without a password in place, the menu text and the checks after the undo would mean nothing.
    ASSERT_TRUE(View()->Database()->Passwords().HasPassword());
    QAction* undo = Item(Frame(), cmd::kUndo);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Sort (the password change stays)");
    Run(cmd::kUndo);
    EXPECT_TRUE(View()->Database()->Passwords().CheckPassword(u"pw"));
    // The records are back in the order they were created in, while the password still opens the
    // database.
    EXPECT_EQ(Column(*View()->Database(), 0), (std::vector<std::u16string>{u"b", u"a"}));
    // No step is named any more: the sort was the single one, and the password change added none.
    EXPECT_EQ(Item(Frame(), cmd::kUndo)->text(), "&Undo");
}

}  // namespace
