#include <QDir>
#include <QProcess>
#include <QtTest/QTest>

#include "platform/single_instance.h"
#include "tests/shell/shell_test.h"
#include "widgets/tbl_dialog.h"

using namespace tabellan;

namespace {

// A second start of the program with `file`; returns its exit status, or
// -1 when it did not end in time. The events of this (the first) instance
// run meanwhile.
int SecondStart(const QString& file, const QString& workingFolder = {}) {
    QProcess second;
    if (!workingFolder.isEmpty())
        second.setWorkingDirectory(workingFolder);
    second.setProgram(QStringLiteral(TABELLAN_BINARY));
    second.setArguments({file});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start();
    if (!second.waitForStarted(5000))
        return -1;
    if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000)) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

}  // namespace

class HandOver : public CShellTest {
protected:
    void SetUp() override {
        CShellTest::SetUp();
        m_instance = std::make_unique<CSingleInstance>();
        ASSERT_TRUE(m_instance->Listen()) << qPrintable(m_instance->SocketPath());
        App().SetSingleInstance(m_instance.get());
    }
    void TearDown() override {
        m_instance.reset();
        CShellTest::TearDown();
    }
    // Lets the handed-over file open.
    void Settle() { test::ProcessEvents(100); }

private:
    std::unique_ptr<CSingleInstance> m_instance;
};

TEST_F(HandOver, ASecondStartHandsItsFileToTheFirstWhateverItShows) {
    const QString books = test::CopySample("Books", TempFolder());
    ASSERT_FALSE(books.isEmpty()) << "sample databases not built";
    // The first instance shows the document list.
    ASSERT_EQ(SecondStart(books), 0);
    Settle();
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->windowTitle(), "Books");

    // It shows a database (its title is then not "Tabellan"): the file is
    // still taken, and replaces the database shown.
    QDir(TempFolder()).mkpath("sub");
    const QString contacts = test::CopySample("Contacts", TempFolder() + "/sub");
    ASSERT_EQ(SecondStart(contacts), 0);
    Settle();
    EXPECT_EQ(Frame()->windowTitle(), "Contacts");
}

TEST_F(HandOver, TheWholePathIsHandedOverAndARelativeOneIsMadeAbsolute) {
    QString folder = TempFolder();
    for (int i = 0; folder.size() < 200; ++i)
        folder += QStringLiteral("/a-rather-long-folder-name-%1").arg(i);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = test::CopySample("Inventory", folder);
    ASSERT_GT(path.size(), 127);
    ASSERT_EQ(SecondStart(path), 0);
    Settle();
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->ActiveDocument()->GetPathName(), path);

    // A name relative to the second start's working folder.
    Frame()->CloseActiveView();
    const QString books = test::CopySample("Books", folder);
    ASSERT_EQ(SecondStart("Books.pdb", folder), 0);
    Settle();
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->ActiveDocument()->GetPathName(), books);
}

TEST_F(HandOver, AFileHandedOverWhileADialogIsOpenWaitsForTheDialog) {
    const QString books = test::CopySample("Books", TempFolder());
    const QString contacts = test::CopySample("Contacts", TempFolder());
    ASSERT_NE(Open(books), nullptr);
    CTBLDialog dialog(139, Frame());
    int exitCode = -2;
    QString titleWhileOpen;
    test::RunModal(dialog, [&](QDialog& d) {
        exitCode = SecondStart(contacts);
        test::ProcessEvents(400);
        titleWhileOpen = Frame()->windowTitle();
        d.reject();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(titleWhileOpen, "Books");
    test::ProcessEvents(700);
    EXPECT_EQ(Frame()->windowTitle(), "Contacts");
}

TEST_F(HandOver, APathThatNamesNoReadableFileChangesNothing) {
    const QString books = test::CopySample("Books", TempFolder());
    ASSERT_NE(Open(books), nullptr);
    ASSERT_EQ(SecondStart(TempFolder() + "/NoSuch.pdb"), 0);
    Settle();
    EXPECT_EQ(Frame()->windowTitle(), "Books");
    EXPECT_EQ(Messages().Count(), 0);
    // A folder is not a file either.
    ASSERT_EQ(SecondStart(TempFolder()), 0);
    Settle();
    EXPECT_EQ(Frame()->windowTitle(), "Books");
}
