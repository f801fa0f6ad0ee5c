/*
 * Lets a start either pass a path to a running process or become the listener itself. Join drives
 * this, trying TryHandOver first and Listen second, while the lock file settles which process may
 * own the socket path. On the listening side OnNewConnection admits sockets, OnReadyRead gathers
 * and answers each request, and KeepListening compares the socket file with the inode that
 * RememberSocket stored. The listening side needs a running event loop; the handing-over side
 * blocks in waitFor calls instead.
 */
#include "platform/single_instance.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace tabellan {

namespace {

constexpr char kMagic[4] = {'T', 'B', 'L', '1'};
constexpr int kHeaderBytes = 8;
constexpr int kIdleTimeoutMs = 3000;
constexpr int kWatchIntervalMs = 3000;
constexpr const char* kBufferProperty = "tabellanBuffer";

bool IsOwnPrivateFolder(const QString& folder) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(folder);
    // Private means no group or other bits: mode 0700 passes, while 0750 leaves 0050 after the
    // mask and fails.
    return !folder.isEmpty() && ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 0077) == 0;
}

// `folder`, made private to the user when it is missing, or empty when it
// exists but is not the user's own private folder.
QString PrivateFolder(const QString& folder) {
    const QByteArray native = QFile::encodeName(folder);
    // The folder is made first and checked afterwards, so one found in place (EEXIST) has to pass
    // the same owner and mode test as a new one.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsOwnPrivateFolder(folder) ? folder : QString();
}

}  // namespace

bool PeerIsSameUser(const QLocalSocket& socket) {
    const qintptr fd = socket.socketDescriptor();
    if (fd < 0)
        return false;
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    // The kernel supplies these credentials, so nothing the peer sends affects them. A failed
    // query counts as a different user.
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::geteuid();
}

CSingleInstance::CSingleInstance(QString socketPath, QObject* parent)
    : QObject(parent),
      m_socketPath(socketPath.isEmpty() ? DefaultSocketPath() : std::move(socketPath)) {}

CSingleInstance::~CSingleInstance() {
    if (m_server)
        m_server->close();
}

void CSingleInstance::Close() {
    if (m_watch)
        m_watch->stop();
    if (m_server)
        m_server->close();
    // The lock goes last: while it is held no other start can bind the path, so closing the server
    // cannot take away a successor's socket file.
    if (m_lock)
        m_lock->unlock();
}

QString CSingleInstance::DefaultSocketPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsOwnPrivateFolder(runtime))
        return QDir(runtime).filePath(QStringLiteral("tabellan.socket"));
    const QString uid = QString::number(static_cast<qulonglong>(::geteuid()));
    QString folder = PrivateFolder(QDir(QDir::tempPath()).filePath("tabellan-" + uid));
    if (folder.isEmpty()) {
        // Someone else holds that name: the user's own cache folder, which
        // no one else may write.
        const QString cache =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(cache);
        folder = PrivateFolder(QDir(cache).filePath(QStringLiteral("tabellan-runtime")));
    }
    if (folder.isEmpty())
        folder = QDir(QDir::homePath()).filePath(QStringLiteral(".tabellan-runtime-") + uid);
    return QDir(folder).filePath(QStringLiteral("tabellan.socket"));
}

bool CSingleInstance::HandOver(const QString& path, int timeoutMs) {
    return TryHandOver(path, timeoutMs) == EHandOver::kTaken;
}

CSingleInstance::EJoin CSingleInstance::Join(const QString& path, int handOverTimeoutMs,
                                             int attempts, int retryMs) {
    // With 3 attempts and 1000 ms there are at most two pauses, as none follows the last try. Only
    // kNoInstance leads on to Listen; its break leaves the switch, not the loop.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        switch (TryHandOver(path, handOverTimeoutMs)) {
            case EHandOver::kTaken:
                return EJoin::kHandedOver;
            case EHandOver::kNoAnswer:
                return EJoin::kNotAnswering;
            case EHandOver::kNoInstance:
                break;
        }
        if (Listen())
            return EJoin::kListening;
        if (attempt + 1 < attempts)
            QThread::msleep(static_cast<unsigned long>(retryMs));
    }
    return EJoin::kNotAnswering;
}

CSingleInstance::EHandOver CSingleInstance::TryHandOver(const QString& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    // The connection wait is capped at two seconds, so the default 5000 ms gives 2000 here. A
    // failed connection is reported as no instance, and the lock in Listen then has the last word.
    if (!socket.waitForConnected(qMin(timeoutMs, 2000)))
        return EHandOver::kNoInstance;
    if (!PeerIsSameUser(socket)) {
        socket.abort();
        return EHandOver::kNoInstance;
    }
    const QByteArray bytes = path.toUtf8();
    if (bytes.size() > kMaxPathBytes)
        return EHandOver::kNoAnswer;
    // For the path "/a" the message is 10 bytes: the 4 of kMagic, then 00 00 00 02, then the 2 of
    // the path.
    QByteArray message(kMagic, sizeof(kMagic));
    char length[4];
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), length);
    message.append(length, sizeof(length));
    message.append(bytes);
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return EHandOver::kNoAnswer;
    // The timeout applies to each wait afresh. A server that drops the connection also ends the
    // wait, which gives kNoAnswer.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return EHandOver::kNoAnswer;
    }
    char answer = 0;
    socket.getChar(&answer);
    socket.disconnectFromServer();
    return answer == '1' ? EHandOver::kTaken : EHandOver::kNoAnswer;
}

bool CSingleInstance::IsListening() const {
    return m_server && m_server->isListening();
}

bool CSingleInstance::Listen() {
    if (IsListening())
        return true;
    // The lock says who the running instance is, for its whole run; a lock
    // left by an ended process is taken over (QLockFile checks its pid).
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(m_socketPath + QStringLiteral(".lock"));
        // Zero turns off expiry by age, which a lock held for the whole run would otherwise reach.
        m_lock->setStaleLockTime(0);
    }
    // A repeat call after a failed listen still holds the lock and goes on; tryLock(0) returns at
    // once instead of waiting.
    if (!m_lock->isLocked() && !m_lock->tryLock(0))
        return false;
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->setMaxPendingConnections(kMaxClients);
        connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    }
    if (!m_watch) {
        m_watch = new QTimer(this);
        m_watch->setInterval(kWatchIntervalMs);
        connect(m_watch, &QTimer::timeout, this, &CSingleInstance::KeepListening);
    }
    // Started before listening, so a listen that fails below is tried again by KeepListening while
    // the lock is held.
    m_watch->start();
    // Holding the lock, any socket file is left from an ended instance.
    QFileInfo info(m_socketPath);
    if (info.exists() || info.isSymLink()) {
        if (info.ownerId() != ::geteuid())
            return false;
        QLocalServer::removeServer(m_socketPath);
    }
    if (!m_server->listen(m_socketPath))
        return false;
    RememberSocket();
    return true;
}

void CSingleInstance::KeepListening() {
    if (!m_lock || !m_lock->isLocked())
        return;
    // The socket file must be there and be the server's own: a clean-up of
    // the folder, or a server Qt closed after it could not accept (no free
    // descriptor), would otherwise leave later starts without an answer.
    struct stat st {};
    const QByteArray native = QFile::encodeName(m_socketPath);
    const bool present =
        ::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
    if (m_server && m_server->isListening() && present && st.st_ino == m_socketInode)
        return;
    // A server still listening on a removed or replaced file has to be closed before listen can be
    // called again.
    if (m_server)
        m_server->close();
    // A false `present` may mean another kind of file rather than none; the second lstat tells
    // them apart, and st holds the owner either way.
    if (present || ::lstat(native.constData(), &st) == 0) {
        if (st.st_uid != ::geteuid())
            return;
        QLocalServer::removeServer(m_socketPath);
    }
    if (m_server && m_server->listen(m_socketPath))
        RememberSocket();
}

void CSingleInstance::RememberSocket() {
    struct stat st {};
    const QByteArray native = QFile::encodeName(m_socketPath);
    m_socketInode = ::lstat(native.constData(), &st) == 0 ? st.st_ino : 0;
}

void CSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_clients >= kMaxClients || !PeerIsSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_clients;
        // The count falls when the socket object is destroyed, not on disconnection. Refused
        // sockets never get here, so each increment has one decrement.
        connect(socket, &QObject::destroyed, this, [this] { --m_clients; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // A peer that never finishes its request is dropped.
        QTimer::singleShot(kIdleTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read now.
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket* socket) {
    // A request may arrive in pieces; what has come so far is kept on the socket itself until the
    // next readyRead.
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    buffer.append(socket->readAll());
    if (buffer.size() < kHeaderBytes) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    const quint32 length = qFromBigEndian<quint32>(buffer.constData() + 4);
    // The length is checked before the body is awaited: 65536 is the largest accepted, and a
    // larger one drops the connection as soon as the header is in.
    if (!buffer.startsWith(QByteArray(kMagic, sizeof(kMagic))) ||
        length > static_cast<quint32>(kMaxPathBytes)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (buffer.size() < kHeaderBytes + static_cast<qsizetype>(length)) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    const QString path =
        QString::fromUtf8(buffer.constData() + kHeaderBytes, static_cast<qsizetype>(length));
    socket->setProperty(kBufferProperty, QByteArray());
    socket->write("1", 1);
    socket->flush();
    socket->disconnectFromServer();
    // Opening may run dialogs: do it from the event loop, not from here.
    QTimer::singleShot(0, this, [this, path] { emit handOverReceived(path); });
}

}  // namespace tabellan
