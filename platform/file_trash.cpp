/*
 * Judges whether a file can go to a trash, and moves it there. Available picks the trash by
 * comparing device numbers: the home trash when file and data folder share a volume, else one at
 * the top of the file's volume. MoveToTrash does not consult Available and may still fail after a
 * yes.
 */
#include "platform/file_trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace tabellan {

namespace {

// The device of the nearest existing folder on the way to `path`.
bool DeviceOf(QString path, dev_t* device) {
    struct stat st {};
    while (!path.isEmpty()) {
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            *device = st.st_dev;
            return true;
        }
        // Climbs one folder per failed stat: for "/a/b/c" with only "/a" there, the device is that
        // of "/a". The root is its own parent, which ends the loop.
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            break;
        path = up;
    }
    return false;
}

bool WritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

}  // namespace

bool CDesktopFileTrash::Available(const QString& path) {
    dev_t fileDevice = 0;
    if (!DeviceOf(QFileInfo(path).absolutePath(), &fileDevice))
        return false;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    dev_t homeDevice = 0;
    if (!dataHome.isEmpty() && DeviceOf(dataHome, &homeDevice) && homeDevice == fileDevice) {
        // The home trash: there, or makeable in the data folder.
        const QString trash = QDir(dataHome).filePath(QStringLiteral("Trash"));
        if (WritableFolder(trash))
            return true;
        // The data folder may not exist yet; its nearest existing parent must then be writable for
        // it to be made. The loop ends at the root at the latest.
        QString existing = dataHome;
        while (!QFileInfo::exists(existing))
            existing = QFileInfo(existing).absolutePath();
        return WritableFolder(existing);
    }
    // Another volume: its own trash at its top.
    const QString top = QStorageInfo(QFileInfo(path).absolutePath()).rootPath();
    if (top.isEmpty())
        return false;
    const QString uid = QString::number(::getuid());
    const QString shared = QDir(top).filePath(QStringLiteral(".Trash/") + uid);
    const QString own = QDir(top).filePath(QStringLiteral(".Trash-") + uid);
    return WritableFolder(shared) || WritableFolder(own) || WritableFolder(top);
}

bool CDesktopFileTrash::MoveToTrash(const QString& path) {
    QFile file(path);
    return file.moveToTrash();
}

bool CFileTrashDouble::MoveToTrash(const QString& path) {
    if (!m_available)
        return false;
    QDir().mkpath(m_folder);
    // The rename does not overwrite: a second file of the same name gives false and stays where it
    // was.
    return QFile::rename(path, QDir(m_folder).filePath(QFileInfo(path).fileName()));
}

}  // namespace tabellan
