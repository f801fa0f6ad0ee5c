/*
 * Turns bursts of file system events around one path into a single comparison of file identities.
 * Each event restarts the m_settle timer, whose timeout runs Check; Check emits changedOnDisk()
 * when the file differs both from what m_held returns and from the state last reported. Nothing is
 * reported until Watch has been given a path.
 */
#include "shell/file_change_watcher.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tabellan {

CFileChangeWatcher::CFileChangeWatcher(CHeldIdentity held, QObject* parent)
    : QObject(parent),
      m_held(std::move(held)),
      m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this)) {
    m_settle->setSingleShot(true);
    connect(m_settle, &QTimer::timeout, this, &CFileChangeWatcher::Check);
    // Starting a running timer restarts it: events at 0, 100 and 200 ms lead to one Check at about
    // 450 ms.
    const auto settle = [this] { m_settle->start(kSettleMs); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
}

void CFileChangeWatcher::Watch(const QString& path) {
    m_settle->stop();
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_path = path;
    m_reported.reset();
    if (path.isEmpty())
        return;
    m_watcher->addPath(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
}

void CFileChangeWatcher::CheckLater() {
    // Without this, Check would take the waiting change for one already reported and stay silent.
    m_reported.reset();
    m_settle->start(kRetryMs);
}

bool CFileChangeWatcher::IsPending() const {
    return m_settle->isActive();
}

void CFileChangeWatcher::Check() {
    if (m_path.isEmpty())
        return;
    // A rename over the file ends its watch: watch the new file.
    if (!m_watcher->files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    const std::optional<CFileIdentity> onDisk = IdentityOf(QFile::encodeName(m_path).toStdString());
    if (!onDisk)
        return;
    const std::optional<CFileIdentity> held = m_held();
    if ((held && *held == *onDisk) || m_reported == onDisk)
        return;
    // Set before the signal, so that a slot calling CheckLater() can clear it and have the same
    // change reported again.
    m_reported = onDisk;
    emit changedOnDisk();
}

}  // namespace tabellan
