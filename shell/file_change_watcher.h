#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "file_io.h"

class QFileSystemWatcher;
class QTimer;

namespace tabellan {

// Tells when another program has replaced or rewritten the open database
// file. It watches the file and its folder (a safe save replaces the file by
// a rename, which ends a watch on the file alone), waits for the writes to
// settle, and compares the file's identity with the one the database holds:
// the program's own saves update that identity and so are never reported.
class CFileChangeWatcher : public QObject {
    Q_OBJECT
public:
    // `held` gives the identity of the file as the database last read or
    // wrote it (empty when it has none).
    using CHeldIdentity = std::function<std::optional<CFileIdentity>()>;

    CFileChangeWatcher(CHeldIdentity held, QObject* parent = nullptr);

    // Watches `path` (nothing when empty), replacing what was watched.
    void Watch(const QString& path);
    const QString& Path() const { return m_path; }
    // Looks again after a while: for a change that could not be taken in
    // yet (a dialog is open).
    void CheckLater();
    // True while a change waits to be compared.
    bool IsPending() const;

    // How long the file must be quiet before it is compared.
    static constexpr int kSettleMs = 250;
    // How long a change waits for an open dialog to close between looks.
    static constexpr int kRetryMs = 1000;

signals:
    // The file on disk is not the one the database holds. Sent once for each
    // new state of the file (a file that could not be read again is not
    // reported again until it changes), and not while the file is missing:
    // a deleted file is written anew by the next save.
    void changedOnDisk();

private:
    void Check();

    CHeldIdentity m_held;
    QString m_path;
    std::optional<CFileIdentity> m_reported;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
};

}  // namespace tabellan
