// The record list opens the Edit Record dialog on a row tap and for a new
// database, and saves what the dialog stored.

#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "editing/record_form.h"
#include "shell/tabellan_doc.h"
#include "tests/shell/shell_test.h"
#include "widgets/field_multi_line_edit.h"

namespace tabellan {
namespace {

// Each test writes a two-record file, opens it, registers a handler for the modal dialog and then
// triggers the dialog. The handler must come first, because it is what fills in and closes the
// dialog.
class EditorWiring : public CShellTest {
protected:
    QString Write() {
        return test::WriteDatabase(TempFolder() + "/Wire.pdb",
                                   {{u"Name", kFieldText}, {u"Amount", kFieldNumber}},
                                   {{u"a", u"1"}, {u"b", u"2"}});
    }
};

// A failed ASSERT here leaves only this helper; the handler that called it goes on and still
// presses OK.
void SetName(QDialog& d, const QString& text) {
    auto* dialog = dynamic_cast<CEditRecordDlg*>(&d);
    ASSERT_NE(dialog, nullptr);
    auto* edit = dynamic_cast<CFieldMultiLineEdit*>(dialog->Form()->FieldControl(0));
    ASSERT_NE(edit, nullptr);
    edit->SetText(text);
}

TEST_F(EditorWiring, ARowTapEditsThatRecordAndTheFileIsSaved) {
    const QString path = Write();
    ASSERT_NE(Open(path), nullptr);
    // Starts at the opposite of the expected value, so a handler that never set it could not pass.
    bool newMode = true;
    const auto shown = test::WhenModalShown([&](QDialog& d) {
        newMode = dynamic_cast<CEditRecordDlg&>(d).IsNewRecord();
        SetName(d, QStringLiteral("changed"));
        test::PressOk(d);
    });
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualRect(View()->Model()->index(1, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return *shown; }));  // after the double-click time
    ASSERT_TRUE(*shown);
    EXPECT_FALSE(newMode);
    // Reads the file anew, so the checks see what was saved and not the open document.
    auto stored = test::LoadDatabase(path);
    ASSERT_EQ(stored->Records().GetRecordCount(), 2);
    std::u16string value;
    stored->Values().GetValue(stored->Records().GetRecord(1), 0, value, false);
    EXPECT_EQ(value, u"changed");
    EXPECT_EQ(View()->Model()->index(1, 0).data().toString(), QStringLiteral("changed"));
}

TEST_F(EditorWiring, ANewDatabaseOpensTheEditorOnANewRecord) {
    const QString path = Write();
    ASSERT_NE(Open(path), nullptr);
    bool newMode = false;
    const auto shown = test::WhenModalShown([&](QDialog& d) {
        newMode = dynamic_cast<CEditRecordDlg&>(d).IsNewRecord();
        SetName(d, QStringLiteral("third"));
        test::PressOk(d);
    });
    // Nothing waits after this call: the dialog must have been shown by the time it returns.
    View()->OnUpdate(CTabellanDoc::kHintNewDocument);
    ASSERT_TRUE(*shown);
    EXPECT_TRUE(newMode);
    auto stored = test::LoadDatabase(path);
    ASSERT_EQ(stored->Records().GetRecordCount(), 3);
    std::u16string value;
    stored->Values().GetValue(stored->Records().GetRecord(2), 0, value, false);
    // The new record's "third" is stored with a capital, while "changed" above, put over an
    // existing value, stays as typed.
    EXPECT_EQ(value, u"Third");
}

}  // namespace
}  // namespace tabellan
