#pragma once

#include <QString>

namespace tabellan {

// The desktop's trash, where a deleted database file goes so that it can
// be got back.
class IFileTrash {
public:
    virtual ~IFileTrash() = default;
    // Whether the file at `path` can go to a trash (one exists, or can be
    // made, for the volume that holds it).
    virtual bool Available(const QString& path) = 0;
    // Moves the file to the trash. False when it could not be moved (the
    // file stays where it was).
    virtual bool MoveToTrash(const QString& path) = 0;
};

// The desktop implementation: the freedesktop.org trash (QFile::moveToTrash).
// The home trash ($XDG_DATA_HOME/Trash) serves files on the volume of the
// user's data folder; another volume needs its own .Trash-<uid> folder at
// its top (or a top folder the user may write, to make it in).
class CDesktopFileTrash : public IFileTrash {
public:
    bool Available(const QString& path) override;
    bool MoveToTrash(const QString& path) override;
};

// Test double: says whether a trash exists as told (SetAvailable, true by
// default) and moves files into a folder of its own instead of the trash.
class CFileTrashDouble : public IFileTrash {
public:
    explicit CFileTrashDouble(QString folder) : m_folder(std::move(folder)) {}
    bool Available(const QString&) override { return m_available; }
    bool MoveToTrash(const QString& path) override;
    void SetAvailable(bool on) { m_available = on; }
    const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
    bool m_available = true;
};

}  // namespace tabellan
