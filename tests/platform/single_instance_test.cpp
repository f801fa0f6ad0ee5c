#include <QDir>
#include <QFile>
#include <QFileInfo>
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
