#include "tests/commands/commands_test.h"

#include <QAction>
#include <QDir>

namespace tabellan {

void CCommandsTest::SetUp() {
    CShellTest::SetUp();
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
    return action && action->isEnabled();
}

bool CCommandsTest::Run(int id, const std::function<void(QDialog&)>& interact) {
    Frame()->UpdateCommandUI();
    QAction* action = test::FindAction(Frame(), id);
    EXPECT_NE(action, nullptr) << id;
    if (!action)
        return false;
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

std::vector<std::u16string> CCommandsTest::Column(const CTBLDatabase& db, int field) {
    std::vector<std::u16string> values;
    for (int i = 0; i < db.GetRecordCount(); ++i) {
        std::u16string value;
        db.GetValue(db.GetRecord(i), field, value, false);
        values.push_back(value);
    }
    return values;
}

std::vector<std::u16string> CCommandsTest::HiddenColumn(const CTBLDatabase& db, int field) {
    std::vector<std::u16string> values;
    for (int i = 0; i < db.GetFilteredOutCount(); ++i) {
        std::u16string value;
        db.GetValue(db.GetFilteredOutRecord(i), field, value, false);
        values.push_back(value);
    }
    return values;
}

}  // namespace tabellan
