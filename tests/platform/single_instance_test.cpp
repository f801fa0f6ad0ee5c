#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <thread>

#include "platform/single_instance.h"
#include "tests/support/gui_test.h"

using namespace tabellan;

using SingleInstance = CGuiTest;

TEST_F(SingleInstance, OnlyOneListensAndALaterStartHandsOverTheWholePath) {
    const QString socket = TempFolder() + "/tabellan.socket";
    CSingleInstance first(socket);
    ASSERT_TRUE(first.Listen());
    CSingleInstance second(socket);
    EXPECT_FALSE(second.Listen());

    QSignalSpy received(&first, &CSingleInstance::handOverReceived);
    // Longer than the 127 characters of the old hand-over block, with
    // characters beyond Latin-1.
    const QString path = "/" + QString(150, QChar('d')) + "/Bücher – Liste.pdb";
    // The receiving side runs in this thread's event loop, so hand over
    // from a helper thread.
    bool handed = false;
    std::thread client([&] { handed = CSingleInstance(socket).HandOver(path); });
    while (received.isEmpty() && received.wait(5000)) {
    }
    client.join();
    EXPECT_TRUE(handed);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), path);
}

TEST_F(SingleInstance, NoRunningInstanceMeansNoHandOver) {
    CSingleInstance lone(TempFolder() + "/none.socket");
    EXPECT_FALSE(lone.HandOver("/x.pdb", 500));
}

TEST_F(SingleInstance, ASocketLeftByAnEndedInstanceIsReplaced) {
    const QString socket = TempFolder() + "/stale.socket";
    {
        QFile stale(socket);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    CSingleInstance instance(socket);
    EXPECT_TRUE(instance.Listen());
}

TEST_F(SingleInstance, TheSocketIsForTheUserOnly) {
    const QString socket = TempFolder() + "/private.socket";
    CSingleInstance instance(socket);
    ASSERT_TRUE(instance.Listen());
    const QFile::Permissions perms = QFileInfo(socket).permissions();
    EXPECT_FALSE(perms &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup));
}

// An instance that holds the lock and the socket but never answers (its
// event loop does not run here): a later start ends instead of running
// beside it, after one hand-over attempt and without retrying for long.
TEST_F(SingleInstance, AnInstanceThatDoesNotAnswerEndsTheLaterStart) {
    const QString socket = TempFolder() + "/hung.socket";
    CSingleInstance hung(socket);
    ASSERT_TRUE(hung.Listen());
    CSingleInstance later(socket);
    EXPECT_EQ(later.TryHandOver("/x.pdb", 300), CSingleInstance::EHandOver::kNoAnswer);
    EXPECT_EQ(later.Join("/x.pdb", 300, 3, 10), CSingleInstance::EJoin::kNotAnswering);
    EXPECT_FALSE(later.IsListening());

    // No instance at all: the start becomes the instance.
    hung.Close();
    CSingleInstance fresh(TempFolder() + "/fresh.socket");
    EXPECT_EQ(fresh.Join("/x.pdb", 300, 3, 10), CSingleInstance::EJoin::kListening);
}

// The lock is held but nobody listens (an instance that never got as far as
// listening): after the attempts the start ends.
TEST_F(SingleInstance, ALockWithoutAListenerEndsTheLaterStartAfterItsAttempts) {
    const QString socket = TempFolder() + "/locked.socket";
    QLockFile lock(socket + ".lock");
    ASSERT_TRUE(lock.tryLock(0));
    CSingleInstance later(socket);
    EXPECT_EQ(later.Join({}, 300, 2, 10), CSingleInstance::EJoin::kNotAnswering);
}
