/*
 * Drives the application's own window for the command tests and looks at what is left behind. A
 * test first has a database file written and opened, then triggers actions by command id, and
 * compares the view, the file's bytes or the stored values afterwards. Every action is looked up
 * only after the frame has refreshed its commands, and a dialog's handler is set up before the
 * step that opens the dialog. The value readers take any database, the view's own or one loaded
 * afresh from the file.
 */
#include "tests/commands/commands_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "editing/record_form.h"
#include "widgets/field_multi_line_edit.h"

namespace tabellan {

void CCommandsTest::SetUp() {
    CShellTest::SetUp();
    // The services are handed the address of a member, so the double lasts as long as the fixture
    // does.
    Services().SetFileSender(&m_sender);
}

QString CCommandsTest::PathOf(const QString& name) const {
    return QDir(TempFolder()).filePath(name + QStringLiteral(".pdb"));
}

CTabellanView* CCommandsTest::OpenNew(const QString& name, const std::vector<test::CField>& fields,
                                      const std::vector<std::vector<std::u16string>>& rows,
                                      const std::function<void(CTBLDatabase&)>& tweak) {
    return Open(test::WriteDatabase(PathOf(name), fields, rows, tweak));
}

bool CCommandsTest::Enabled(int id) {
    Frame()->UpdateCommandUI();
    QAction* action = test::FindAction(Frame(), id);
    // An id without an action counts as disabled, so a false result alone does not prove that the
    // command exists.
    return action && action->isEnabled();
}

bool CCommandsTest::EditFirstField(int row, const QString& text) {
    const auto shown = test::WhenModalShown([&](QDialog& d) {
        auto& dialog = dynamic_cast<CEditRecordDlg&>(d);
        auto* edit = dynamic_cast<CFieldMultiLineEdit*>(dialog.Form()->FieldControl(0));
        ASSERT_NE(edit, nullptr);
        edit->SetText(text);
        test::PressOk(d);
    });
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualRect(List()->model()->index(row, 0)).center());
    // The editor opens once the time for a double click has passed.
    return QTest::qWaitFor([&] { return *shown; });
}

bool CCommandsTest::Run(int id, const std::function<void(QDialog&)>& interact) {
    Frame()->UpdateCommandUI();
    QAction* action = test::FindAction(Frame(), id);
    EXPECT_NE(action, nullptr) << id;
    if (!action)
        return false;
    // Set up before the trigger: a modal dialog can hold trigger() until it ends, and then nothing
    // after it would run to answer it.
    const auto ran = test::WhenModalShown(interact);
    action->trigger();
    test::ProcessEvents();
    return *ran;
}

void CCommandsTest::Run(int id) {
    Frame()->UpdateCommandUI();
    QAction* action = test::FindAction(Frame(), id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
    test::ProcessEvents();
}

QByteArray CCommandsTest::FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::u16string> CCommandsTest::Column(const CTBLDatabase& db, int field) {
    std::vector<std::u16string> values;
    for (int i = 0; i < db.Records().GetRecordCount(); ++i) {
        std::u16string value;
        db.Values().GetValue(db.Records().GetRecord(i), field, value, false);
        values.push_back(value);
    }
    return values;
}

std::vector<std::u16string> CCommandsTest::HiddenColumn(const CTBLDatabase& db, int field) {
    std::vector<std::u16string> values;
    for (int i = 0; i < db.Records().GetFilteredOutCount(); ++i) {
        std::u16string value;
        db.Values().GetValue(db.Records().GetFilteredOutRecord(i), field, value, false);
        values.push_back(value);
    }
    return values;
}

}  // namespace tabellan
