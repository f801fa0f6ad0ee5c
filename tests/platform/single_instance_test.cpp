#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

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

namespace {

// Hands `path` over from a helper thread while this thread's event loop
// serves the instance; true when the instance received it.
bool HandOverServed(CSingleInstance& instance, const QString& socket, const QString& path) {
    QSignalSpy received(&instance, &CSingleInstance::handOverReceived);
    bool handed = false;
    std::thread client([&] { handed = CSingleInstance(socket).HandOver(path, 2000); });
    const bool got = QTest::qWaitFor([&] { return !received.isEmpty(); }, 5000);
    client.join();
    return got && handed && received.size() == 1 && received.at(0).at(0).toString() == path;
}

}  // namespace

// Connections by the thousand that never send anything, until the process
// has no descriptor left: the instance stays reachable, its socket file
// stays (or comes back), and once the flood is over a start hands over.
TEST_F(SingleInstance, AFloodOfConnectionsDoesNotDisableTheHandOver) {
    const QString socket = TempFolder() + "/flood.socket";
    CSingleInstance instance(socket);
    ASSERT_TRUE(instance.Listen());
    const QByteArray native = QFile::encodeName(socket);
    // The flood runs in this process: with the usual limit of descriptors
    // it uses them all up, the instance's included.
    struct rlimit old {};
    ::getrlimit(RLIMIT_NOFILE, &old);
    struct rlimit low = old;
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 1024);
    ::setrlimit(RLIMIT_NOFILE, &low);
    std::vector<int> flood;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    for (int i = 0; i < 5000; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;  // no descriptor left: the instance is starved too
        flood.push_back(fd);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    // Let the instance meet the flood while no descriptor is free.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    for (int fd : flood)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instance.IsListening() && QFileInfo::exists(socket); },
                                10000));
    EXPECT_TRUE(HandOverServed(instance, socket, "/after/the/flood.pdb"));
}

// Removed by a clean-up of its folder, the socket is made again.
TEST_F(SingleInstance, ASocketFileRemovedIsMadeAgain) {
    const QString socket = TempFolder() + "/removed.socket";
    CSingleInstance instance(socket);
    ASSERT_TRUE(instance.Listen());
    ASSERT_TRUE(QFile::remove(socket));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));
    EXPECT_TRUE(HandOverServed(instance, socket, "/back.pdb"));
}

// Without a private runtime folder the socket and its lock go to a folder
// of the user's own; a folder of that name that someone else made (or that
// others may write) is not used, so no one else can block the start.
TEST_F(SingleInstance, AnotherUsersFolderOrLockCannotBlockTheOwner) {
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    const QString tmp = TempFolder() + "/shared-tmp";
    ASSERT_TRUE(QDir().mkpath(tmp));
    QFile::setPermissions(tmp, QFile::Permissions(0x7777));  // like /tmp, less the sticky bit
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(TempFolder() + "/cache"));

    const QString uid = QString::number(::geteuid());
    const QString squatted = tmp + "/tabellan-" + uid;
    ASSERT_TRUE(QDir().mkpath(squatted));
    ::chmod(QFile::encodeName(squatted).constData(), 0777);
    if (::geteuid() == 0) {
        // As another user would make it.
        ASSERT_EQ(::chown(QFile::encodeName(squatted).constData(), 65534, 65534), 0);
    }
    // A lock file the other user left where the socket would go.
    QFile foreign(squatted + "/tabellan.socket.lock");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("1\nother\nhost\n");
    foreign.close();

    const QString path = CSingleInstance::DefaultSocketPath();
    EXPECT_FALSE(path.startsWith(squatted)) << path.toStdString();
    EXPECT_TRUE(path.startsWith(TempFolder() + "/cache/")) << path.toStdString();
    const QFileInfo folder(QFileInfo(path).path());
    EXPECT_EQ(folder.ownerId(), ::geteuid());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    CSingleInstance owner;
    EXPECT_TRUE(owner.Listen());
    owner.Close();

    // A private folder of the user's in the temporary folder is used.
    QDir(squatted).removeRecursively();
    EXPECT_EQ(CSingleInstance::DefaultSocketPath(), squatted + "/tabellan.socket");

    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    if (oldCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache);
}
