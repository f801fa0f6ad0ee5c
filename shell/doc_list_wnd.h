#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace tabellan {

// The document list (control 58378): the database files (".pdb") of the
// documents folder and of the storage cards, with their subfolders, one row
// per file (name, date, size, folder). A folder list above it ("All
// Folders" or one folder) narrows what is listed. A tap on a file asks for
// it to be opened (openRequested).
//
// Filling: Fill() lists the files anew and reports fillStarted() before and
// fillFinished() after; the owner's clean-up then removes what is not a
// database. Refresh (F5) and a change in a listed folder report
// refreshRequested() and filesChanged(), after which the list fills again.
class CDocListWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxDepth = 2;  // subfolder levels searched below a root

    explicit CDocListWnd(QWidget* parent = nullptr);

    // The folders searched: the documents folder first, then the cards.
    void SetRoots(const QStringList& roots);
    const QStringList& Roots() const { return m_roots; }

    // Lists the files anew (fillStarted, fill, fillFinished).
    void Fill();
    // The platform's "update yourself": fills again after a file was added
    // from outside the list.
    void Update();

    int Count() const;
    // Full path of listed item i (0 .. Count()-1).
    QString PathAt(int i) const;
    QStringList Paths() const;
    // Removes item i from the list (not the file).
    void RemoveAt(int i);
    // Sizes the first column to its contents.
    void SizeFirstColumn();

    QTreeWidget* List() const { return m_list; }
    QComboBox* Folders() const { return m_folders; }

signals:
    void fillStarted();
    void fillFinished();
    void refreshRequested();
    void filesChanged();
    void openRequested(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Collects the rows of a folder and its subfolders into `rows`.
    void AddFolder(const QString& root, const QString& folder, int depth, QStringList& watched,
                   QList<QTreeWidgetItem*>& rows);
    QString FolderLabel(const QString& folder) const;
    void UpdateEmptyNote();

    QStringList m_roots;
    QComboBox* m_folders;
    QTreeWidget* m_list;
    QLabel* m_emptyNote;
    QFileSystemWatcher* m_watcher;
    QTimer* m_changeTimer;
    QString m_shownFolder;  // empty: all folders
    QIcon m_fileIcon;       // one icon shared by every row
};

}  // namespace tabellan
