#include <QDir>
#include <QProcess>
#include <QSignalSpy>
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
    // Starts the program a second time with `file` and waits until this
    // instance has dealt with what it handed over. Returns the second
    // start's exit status.
    int HandOverFrom(const QString& file, const QString& workingFolder = {}) {
        QSignalSpy done(&App(), &CTabellanApp::handOverDone);
        const int status = SecondStart(file, workingFolder);
        if (done.isEmpty())
            done.wait(5000);
        EXPECT_EQ(done.count(), 1) << "the hand-over did not arrive";
        return status;
    }

private:
    std::unique_ptr<CSingleInstance> m_instance;
};

TEST_F(HandOver, ASecondStartHandsItsFileToTheFirstWhateverItShows) {
    const QString books = test::CopySample("Books", TempFolder());
    ASSERT_FALSE(books.isEmpty()) << "sample databases not built";
    // The first instance shows the document list.
    ASSERT_EQ(HandOverFrom(books), 0);
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->windowTitle(), "Books");

    // It shows a database (its title is then not "Tabellan"): the file is
    // still taken, and replaces the database shown.
    QDir(TempFolder()).mkpath("sub");
    const QString contacts = test::CopySample("Contacts", TempFolder() + "/sub");
    ASSERT_EQ(HandOverFrom(contacts), 0);
    EXPECT_EQ(Frame()->windowTitle(), "Contacts");
}

TEST_F(HandOver, TheWholePathIsHandedOverAndARelativeOneIsMadeAbsolute) {
    QString folder = TempFolder();
    for (int i = 0; folder.size() < 200; ++i)
        folder += QStringLiteral("/a-rather-long-folder-name-%1").arg(i);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = test::CopySample("Inventory", folder);
    ASSERT_GT(path.size(), 127);
    ASSERT_EQ(HandOverFrom(path), 0);
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->ActiveDocument()->GetPathName(), path);

    // A name relative to the second start's working folder.
    Frame()->CloseActiveView();
    const QString books = test::CopySample("Books", folder);
    ASSERT_EQ(HandOverFrom("Books.pdb", folder), 0);
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->ActiveDocument()->GetPathName(), books);
}

TEST_F(HandOver, AFileHandedOverWhileADialogIsOpenWaitsForTheDialog) {
    const QString books = test::CopySample("Books", TempFolder());
    const QString contacts = test::CopySample("Contacts", TempFolder());
    ASSERT_NE(Open(books), nullptr);
    CTBLDialog dialog(139, Frame());
    QSignalSpy done(&App(), &CTabellanApp::handOverDone);
    int exitCode = -2;
    bool waited = false;
    QString titleWhileOpen;
    test::RunModal(dialog, [&](QDialog& d) {
        exitCode = SecondStart(contacts);
        waited = QTest::qWaitFor([&] { return App().HandOverPending(); }, 5000);
        titleWhileOpen = Frame()->windowTitle();
        EXPECT_TRUE(done.isEmpty()) << "dealt with while the dialog is open";
        d.reject();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(waited) << "the file did not wait for the dialog";
    EXPECT_EQ(titleWhileOpen, "Books");
    if (done.isEmpty())
        done.wait(5000);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(Frame()->windowTitle(), "Contacts");
}

TEST_F(HandOver, APathThatNamesNoReadableFileChangesNothing) {
    const QString books = test::CopySample("Books", TempFolder());
    ASSERT_NE(Open(books), nullptr);
    ASSERT_EQ(HandOverFrom(TempFolder() + "/NoSuch.pdb"), 0);
    EXPECT_EQ(Frame()->windowTitle(), "Books");
    EXPECT_EQ(Messages().Count(), 0);
    // A folder is not a file either.
    ASSERT_EQ(HandOverFrom(TempFolder()), 0);
    EXPECT_EQ(Frame()->windowTitle(), "Books");
}
