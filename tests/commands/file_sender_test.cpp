#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <utility>
#include <vector>

#include "platform/file_sender.h"

using namespace tabellan;

namespace {

// A PATH holding only stand-ins for the sending programs, each writing its
// arguments, one per line, to the file named by TABELLAN_SENT.
class DesktopFileSender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bin.isValid());
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()));
        qputenv("TABELLAN_SENT", QFile::encodeName(m_bin.filePath("sent.txt")));
    }
    void TearDown() override {
        qputenv("PATH", m_savedPath);
        qunsetenv("TABELLAN_SENT");
        for (const auto& [name, value] : m_savedXdg)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    // A desktop whose program for e-mail links is installed (or not): XDG
    // folders of the test's own.
    void SetMailHandler(bool installed) {
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"})
            m_savedXdg.emplace_back(name,
                                    qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        const QString data = m_bin.filePath("data"), config = m_bin.filePath("config");
        QDir().mkpath(data + "/applications");
        QDir().mkpath(config);
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_bin.filePath("none")));
        qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
        if (!installed)
            return;
        QFile entry(data + "/applications/testmail.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(
            "[Desktop Entry]\nType=Application\nName=Mail\nExec=true %u\n"
            "MimeType=x-scheme-handler/mailto;\n");
        entry.close();
        QFile list(config + "/mimeapps.list");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\nx-scheme-handler/mailto=testmail.desktop\n");
        list.close();
    }
    void AddProgram(const char* name) {
        QFile script(m_bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$TABELLAN_SENT.tmp\"\n"
            "mv \"$TABELLAN_SENT.tmp\" \"$TABELLAN_SENT\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The arguments the stand-in received.
    QStringList Sent() {
        QFile sent(m_bin.filePath("sent.txt"));
        // The stand-in runs detached: its file comes when it has run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent.exists(); }));
        if (!sent.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(sent.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }
    QString Bin() const { return m_bin.path(); }

private:
    QTemporaryDir m_bin;
    QByteArray m_savedPath;
    std::vector<std::pair<const char*, QByteArray>> m_savedXdg;
};

}  // namespace

TEST_F(DesktopFileSender, WithoutTheProgramsNothingStarts) {
    CDesktopFileSender sender;
    EXPECT_EQ(sender.SendByEmail("/tmp/a.pdb"), ESendResult::Unavailable);
    EXPECT_EQ(sender.SendByInfrared("/tmp/a.pdb"), ESendResult::Unavailable);
}

// xdg-email without a program for e-mail links only fails on stderr: the
// sender says so instead of starting it.
TEST_F(DesktopFileSender, WithoutAMailProgramMailIsNotStarted) {
    AddProgram(CDesktopFileSender::kMailProgram);
    qputenv("PATH", QFile::encodeName(Bin()) + ":/usr/bin:/bin");
    SetMailHandler(false);
    CDesktopFileSender sender;
    EXPECT_EQ(sender.SendByEmail(Bin() + "/a.pdb"), ESendResult::NoHandler);
    EXPECT_FALSE(QFile::exists(Bin() + "/sent.txt"));
}

TEST_F(DesktopFileSender, ThePathReachesTheProgramAsOneArgumentUntouched) {
    AddProgram(CDesktopFileSender::kMailProgram);
    AddProgram(CDesktopFileSender::kNearbyProgram);
    // The stand-ins come first; the system's tools stay reachable for them.
    qputenv("PATH", QFile::encodeName(Bin()) + ":/usr/bin:/bin");
    SetMailHandler(true);
    // A shell would split this name or run parts of it, and the touch would leave a file named x,
    // which the last check looks for.
    const QString odd = Bin() + "/My $(touch x) \"list\"; `id` & more.pdb";
    CDesktopFileSender sender;
    ASSERT_EQ(sender.SendByEmail(odd), ESendResult::Started);
    EXPECT_EQ(Sent(), QStringList({"--attach", odd}));
    // Otherwise the next wait would end at once with the arguments of the first send.
    QFile::remove(Bin() + "/sent.txt");
    // A relative path is made absolute, so it cannot be taken for an option.
    const QString current = QDir::currentPath();
    QDir::setCurrent(Bin());
    const ESendResult result = sender.SendByInfrared("-rf.pdb");
    // Restored before the assertion, which could leave the test early and keep the changed folder
    // for later tests.
    QDir::setCurrent(current);
    ASSERT_EQ(result, ESendResult::Started);
    EXPECT_EQ(Sent(), QStringList({Bin() + "/-rf.pdb"}));
    EXPECT_FALSE(QFile::exists(Bin() + "/x")) << "no shell ran the path";
}
