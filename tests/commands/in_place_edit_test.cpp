// Cells edited where they are, with the field's own control: F2, Enter,
// typing or a double click start it, Enter or leaving commit it through the
// record form's checks, Escape cancels; each commit is one write and one undo
// step, and the file holds what tabellan-cli's set makes of the same change.

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QtTest/QTest>

#include "shell/command_ids.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

using InPlaceEdit = CCommandsTest;

int RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + "/tabellan-cli", arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    return cli.exitCode();
}

const std::vector<test::CField> kFields = {{u"Name", kFieldText},  {u"Pages", kFieldNumber},
                                           {u"Born", kFieldDate},  {u"Read", kFieldCheckbox},
                                           {u"Shelf", kFieldList}, {u"Tel", kFieldPhone}};

void Tweak(CTBLDatabase& db) {
    db.Columns()
        .EditColumnOptions<CListOptions>(4,
                                         [](auto& o) {
                                             o.m_items = {u"A", u"B"};
                                         })
        .IgnoreError();
    db.Sort().SetSortKeys({{u"Name", false}});
}

// The open in-place editor (a closed one may wait to be deleted, hidden).
QWidget* CellEditor(QTableView* list) {
    for (QWidget* editor :
         list->viewport()->findChildren<QWidget*>("cellEditor", Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

void MakeCurrent(QTableView* list, int row, int column) {
    list->setFocus();
    list->selectionModel()->setCurrentIndex(
        list->model()->index(row, column),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TEST_F(InPlaceEdit, EachControlCommitsItsStoredFormAsTheCliWould) {
    const std::vector<std::vector<std::u16string>> rows = {
        {u"Ann", u"12", u"36524", u"false", u"A", u"5551234"},
        {u"Bob", u"", u"", u"true", u"", u""}};
    struct Case {
        int row, column;
        std::function<void(QWidget*)> change;  // on the open editor
        QString cliSet;                        // the same change by the CLI
    };
    const Case cases[] = {
        {0, 1, [](QWidget* e) { QTest::keyClicks(e, "2"); }, "Pages=42"},  // typed "4" opened it
        {0, 2,
         [](QWidget* e) { dynamic_cast<CFieldDateTimeCtrl*>(e)->SetDateValue(QDate(2004, 1, 2)); },
         "Born=2004-01-02"},
        {1, 3, [](QWidget* e) { QTest::keyClick(e, Qt::Key_Space); }, "Read=no"},
        {1, 4, [](QWidget* e) { dynamic_cast<CTBLComboBox*>(e)->setCurrentIndex(2); }, "Shelf=B"},
        {1, 5, [](QWidget* e) { QTest::keyClicks(e, "555 987 6543"); }, "Tel=555 987 6543"},
        // Shift+Enter starts a new line in a Text cell.
        {0, 0,
         [](QWidget* e) {
             QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
             QTest::keyClicks(e, "Lee");
         },
         "Name=Ann\nLee"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("Cell%1").arg(n++);
        ASSERT_NE(OpenNew(name, kFields, rows, Tweak), nullptr);
        const QString path = PathOf(name);
        const QString cliCopy = TempFolder() + "/" + name + "-cli.pdb";
        ASSERT_TRUE(QFile::copy(path, cliCopy));
        ASSERT_EQ(
            RunCli({"set", cliCopy, "--record", QString::number(c.row + 1), "--set", c.cliSet}), 0);
        MakeCurrent(List(), c.row, c.column);
        if (c.column == 1)
            QTest::keyClick(List(), Qt::Key_4);  // typing starts the edit and goes in
        else if (c.column == 5)
            QTest::keyClick(List(), Qt::Key_Return);  // so does Enter, typing nothing
        else
            QTest::keyClick(List(), Qt::Key_F2);
        QWidget* editor = CellEditor(List());
        ASSERT_NE(editor, nullptr) << c.cliSet.toStdString();
        if (c.column == 5) {
            dynamic_cast<QLineEdit*>(editor)->clear();
        }
        c.change(editor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::ProcessEvents();
        EXPECT_EQ(CellEditor(List()), nullptr);
        EXPECT_EQ(FileBytes(path), FileBytes(cliCopy)) << c.cliSet.toStdString();
        // One step of the history takes it back.
        ASSERT_TRUE(Enabled(cmd::kUndo));
        EXPECT_EQ(Frame()->Command(cmd::kUndo)->text(), "&Undo Edit Record");
        Run(cmd::kUndo);
        EXPECT_FALSE(Enabled(cmd::kUndo)) << c.cliSet.toStdString();
    }
}

TEST_F(InPlaceEdit, EscapeAnUntouchedValueAndAnUnstorableOneWriteNothing) {
    ASSERT_NE(OpenNew("Keep", kFields, {{u"Ann", u"12.50", u"", u"false", u"Gone", u""}}, Tweak),
              nullptr);
    const QString path = PathOf("Keep");
    const QByteArray before = FileBytes(path);
    const auto edit = [&](int column, const std::function<void(QWidget*)>& change, Qt::Key key) {
        MakeCurrent(List(), 0, column);
        QTest::keyClick(List(), Qt::Key_F2);
        QWidget* editor = CellEditor(List());
        ASSERT_NE(editor, nullptr);
        change(editor);
        QTest::keyClick(QApplication::focusWidget(), key);
        test::ProcessEvents();
        EXPECT_EQ(CellEditor(List()), nullptr);
    };
    // Escape drops what was typed.
    edit(
        0, [](QWidget* e) { QTest::keyClicks(e, "xyz"); }, Qt::Key_Escape);
    // Committed untouched: a Number's "12.50" and a List value that is not an
    // item keep their stored texts.
    edit(
        1, [](QWidget*) {}, Qt::Key_Return);
    edit(
        4, [](QWidget*) {}, Qt::Key_Return);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(Enabled(cmd::kUndo));
    // A character the code page cannot hold is refused as the form refuses it.
    edit(
        0, [](QWidget* e) { dynamic_cast<CFieldMultiLineEdit*>(e)->SetText("\u03A9"); },
        Qt::Key_Return);
    EXPECT_TRUE(Messages().LastText().startsWith("The field \"Name\" cannot hold \"\u03A9\""))
        << Messages().LastText().toStdString();
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(InPlaceEdit, ADoubleClickEditsInPlaceOnlyWithoutEditOnSelect) {
    ASSERT_NE(OpenNew("Click", kFields, {{u"Ann", u"1", u"", u"false", u"", u""}}, Tweak), nullptr);
    const QPoint cell = List()->visualRect(View()->Model()->index(0, 1)).center();
    // As the pointer sends it: a click, then the second press as a double click.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QWidget* editor = CellEditor(List());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "7");
    // Leaving the cell commits it.
    QWidget* other = Frame()->findChild<QWidget*>("1039");
    other->setFocusPolicy(Qt::StrongFocus);
    other->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return CellEditor(List()) == nullptr; }));
    test::ProcessEvents();
    std::u16string stored;
    const auto db = test::LoadDatabase(PathOf("Click"));
    db->Values().GetValue(db->Records().GetRecord(0), 1, stored, false);
    EXPECT_EQ(stored, u"7");
}

}  // namespace
}  // namespace tabellan
