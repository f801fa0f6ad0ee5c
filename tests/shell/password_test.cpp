/*
 * Tests how a database with a password is opened, and how the code page setting changes the text
 * read from a file. Each test writes its own file to the temp folder and opens it through the
 * application. The password prompt runs inside the open call, so its handler is registered first.
 * The messages the application raised are then compared as a list.
 */
#include <QLineEdit>

#include <QFile>

#include "code_page.h"
#include "platform/settings_store.h"
#include "shell/enter_password_dlg.h"
#include "tests/shell/shell_test.h"

using namespace tabellan;

namespace {

const char* const kMismatch = "The password you have entered does not match the database password.";

}  // namespace

using PasswordPrompt = CShellTest;

TEST_F(PasswordPrompt, AWrongPasswordKeepsThePromptOpenTheRightOneOpens) {
    const QString path = test::WriteDatabase(
        TempFolder() + "/Locked.pdb", {{u"Name", kFieldText}}, {{u"secret row"}},
        [](CTBLDatabase& db) { db.Passwords().SetPassword(u"Sesame"); });
    QStringList seen;
    auto ran = test::WhenModalShown([&](QDialog& d) {
        // The window title and the dialog's own title are two texts, "Password" and "Enter
        // Password", so both are recorded.
        seen << d.objectName() << d.windowTitle() << static_cast<CTBLDialog&>(d).Title();
        auto* edit = test::FindById<QLineEdit>(&d, 1034);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // Wrong case, nothing at all and a trailing space: the comparison has to be exact, without
        // trimming or folding.
        for (const char* wrong : {"sesame", "", "Sesame "}) {
            edit->setText(wrong);
            test::PressOk(d);
            EXPECT_TRUE(d.isVisible()) << wrong;
        }
        edit->setText("Sesame");
        test::PressOk(d);
    });
    // Comes back with the document after the handler's fourth attempt, the right password, has
    // closed the prompt.
    ASSERT_NE(Open(path), nullptr);
    EXPECT_TRUE(*ran);
    EXPECT_EQ(seen, QStringList({"166", "Password", "Enter Password"}));
    // One message for each of the three wrong entries and none for the right one.
    EXPECT_EQ(Messages().Texts(), std::vector<QString>(3, kMismatch));
    EXPECT_EQ(View()->Model()->rowCount(), 1);
    EXPECT_EQ(Frame()->windowTitle(), "Locked");
}

TEST_F(PasswordPrompt, CancelRefusesTheDatabaseWithoutAMessage) {
    const QString path =
        test::WriteDatabase(TempFolder() + "/Locked.pdb", {{u"Name", kFieldText}}, {{u"row"}},
                            [](CTBLDatabase& db) { db.Passwords().SetPassword(u"pw"); });
    auto ran = test::WhenModalShown([](QDialog& d) { test::PressCancel(d); });
    EXPECT_EQ(App().OpenDocumentFile(path), nullptr);
    EXPECT_TRUE(*ran);
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_FALSE(Frame()->ShowsDatabase());
    // A wait cursor raised while opening must be taken back on this early way out too.
    EXPECT_EQ(WaitCursor().Depth(), 0);
}

TEST_F(PasswordPrompt, ADatabaseWithoutPasswordAsksNothing) {
    const QString path =
        test::WriteDatabase(TempFolder() + "/Open.pdb", {{u"Name", kFieldText}}, {{u"row"}});
    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(Messages().Count(), 0);
}

using Document = CShellTest;

TEST_F(Document, TheCodePageSettingDecidesHowTheFileIsRead) {
    // "Ł" is 0xA3 in Windows-1250 and "£" in Windows-1252.
    const QString path = TempFolder() + "/Cp.pdb";
    {
        // The block ends the database's life before the same file is opened below.
        CTBLDatabase db(CCodePage::Get("WINDOWS-1250"));
        // The path comes first because the name is derived from it.
        db.File().SetPath(QFile::encodeName(path).toStdString());
        db.File().SetNameFromPath();
        db.NewFile().InitNew(false);
        db.Columns().AppendColumn(std::make_unique<CTBLColumn>(u"Name")).IgnoreError();
        db.Changes().AddRecord(db.Changes().BuildRecord({u"Łódź"})).IgnoreError();
        ASSERT_TRUE(db.File().Save().IsOk());
    }
    ASSERT_NE(Open(path), nullptr);
    // With no code page set here, the stored byte 0xA3 is read as Windows-1252 and shows as the
    // pound sign.
    EXPECT_TRUE(View()->Model()->index(0, 0).data().toString().startsWith(QString::fromUtf8("£")));
    EXPECT_NE(View()->Model()->index(0, 0).data().toString(), QString::fromUtf8("Łódź"));
    // The same unchanged file is opened again after the setting is written, so the different text
    // can come only from how it is read.
    Frame()->CloseActiveView();
    Settings().WriteString(settings::kCodePage, "WINDOWS-1250");
    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(View()->Model()->index(0, 0).data().toString(), QString::fromUtf8("Łódź"));
}
