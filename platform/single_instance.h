#pragma once

#include <QtGlobal>

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QTimer;

namespace tabellan {

// One running instance per user. The first start listens on a local socket
// in the user's private runtime folder; a later start connects, hands over
// the file named on its command line (the whole path, any length) and ends.
//
// Only the same user can take part: the socket is created with
// QLocalServer::UserAccessOption inside a per-user folder, and both sides
// check the peer's user id (SO_PEERCRED) and drop any other peer.
//
// It stays reachable: at most kMaxClients connections are served at once
// (more are closed at once, so a flood cannot use up the descriptors), each
// is dropped when it has not sent its request within a few seconds, and a
// check every few seconds listens again when the socket file was removed
// or the server stopped.
//
// Protocol: the client sends "TBL1", a 32-bit big-endian length and the
// path in UTF-8 (empty: only bring the window to the front); the server
// answers the byte '1' once it has taken the request.
class CSingleInstance : public QObject {
    Q_OBJECT
public:
    // Longest path accepted over the socket, in bytes.
    static constexpr int kMaxPathBytes = 64 * 1024;
    // Connections served at once; more are closed as they come.
    static constexpr int kMaxClients = 16;

    // `socketPath` empty: DefaultSocketPath().
    explicit CSingleInstance(QString socketPath = {}, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // $XDG_RUNTIME_DIR/tabellan.socket when that folder is the user's own
    // and private; else tabellan.socket in a private folder of the user's:
    // tabellan-<uid> in the temporary folder, or, when someone else has
    // taken that name, tabellan-runtime in the user's cache folder. The
    // socket and its lock file never lie in a folder others may write.
    static QString DefaultSocketPath();
    const QString& SocketPath() const { return m_socketPath; }

    // Hands `path` (made absolute by the caller; may be empty) to a running
    // instance. True when one took it; false when none runs or it did not
    // answer within `timeoutMs`.
    bool HandOver(const QString& path, int timeoutMs = 5000);

    // What a hand-over attempt found: an instance took it, none runs (no
    // one listens), or one is connected to but gave no answer in time.
    enum class EHandOver { kTaken, kNoInstance, kNoAnswer };
    EHandOver TryHandOver(const QString& path, int timeoutMs = 5000);

    // The start of a program: hands `path` over to the running instance or
    // becomes it. An instance that is just starting holds the lock but does
    // not listen yet: up to `attempts` tries, `retryMs` apart. kNotAnswering
    // when an instance runs but does not take the request (it hangs, or
    // holds the lock without ever listening): the start then ends rather
    // than run a second instance beside it.
    enum class EJoin { kHandedOver, kListening, kNotAnswering };
    EJoin Join(const QString& path, int handOverTimeoutMs = 5000, int attempts = 3,
               int retryMs = 1000);
    static constexpr const char* kNotAnswering = QT_TRANSLATE_NOOP(
        "tabellan::CSingleInstance",
        "Tabellan is already running but does not answer. Wait for it to respond, or end it, and "
        "start Tabellan again.");

    // Becomes the running instance: takes the lock file beside the socket
    // (held until Close() or destruction) and listens. False when another
    // instance holds the lock (it runs, or is starting) or the socket cannot
    // be made. A socket left behind by an ended instance is replaced.
    bool Listen();
    bool IsListening() const;
    // Stops listening and gives up the lock.
    void Close();

signals:
    // A later start handed over `path` (empty: bring the window to the
    // front). Emitted from the event loop after the answer was sent.
    void handOverReceived(const QString& path);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    // Listens again when the server stopped or its socket file is gone.
    void KeepListening();
    void RememberSocket();

    QString m_socketPath;
    QLocalServer* m_server = nullptr;
    QTimer* m_watch = nullptr;
    int m_clients = 0;
    quint64 m_socketInode = 0;  // the socket file the server made
    std::unique_ptr<QLockFile> m_lock;
};

// True when the peer of the connected local socket runs as this user.
bool PeerIsSameUser(const QLocalSocket& socket);

}  // namespace tabellan
