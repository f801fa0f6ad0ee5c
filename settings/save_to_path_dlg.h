#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

namespace tabellan {

class CTBLComboBox;
class CTitleBanner;
class IStorageLocations;

// "Save to Path" (dialog 214): asks for the folder that downloaded
// databases go to. A plain modal dialog (not full-screen) with the title
// banner 1000, the folder list 1002 and the storage list 1003.
//
// The storage list offers "Main Memory" (the documents folder) and then
// every storage card that has a "My Documents" folder, by the card's own
// folder name, in the order of the storage locations. The folder list
// offers "." (the location's documents folder itself) and every folder
// below it, depth-first in name order, each parent before its children.
// A nested folder is listed by its path relative to the documents folder
// ("Books/Novels"), so that both the list and the chosen path address it
// exactly. Hidden folders and links to folders are not offered.
//
// After exec() returned QDialog::Accepted, GetPath() is the chosen folder,
// absolute and ending with "/": "<documents>/" for ".", else
// "<documents>/<relative folder>/". Cancel leaves it empty.
//
// Usage:
//   CSaveToPathDlg dlg;                       // no parent
//   if (dlg.exec() == QDialog::Accepted) save into dlg.GetPath();
class CSaveToPathDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 214;
    static constexpr int kFolderList = 1002;
    static constexpr int kStorageList = 1003;
    // The folder of a storage card that downloads go to.
    static constexpr const char* kCardDocuments = "My Documents";

    explicit CSaveToPathDlg(QWidget* parent = nullptr);
    ~CSaveToPathDlg() override;

    // The locations offered; not owned, must outlive the dialog. Null (the
    // default) means the platform's storage locations.
    void SetStorageLocations(const IStorageLocations* locations) { m_locations = locations; }

    // Fills both lists afresh and runs the dialog.
    int exec() override;

    // The chosen folder after OK ("/"-terminated); empty before, or after Cancel.
    const QString& GetPath() const { return m_path; }

    // The folders below `documents`, depth-first in name order, each as its
    // path relative to `documents`. Links and hidden folders are left out.
    static QStringList ListFolders(const QString& documents);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct CLocation {
        QString name;       // as listed
        QString documents;  // its documents folder, without a trailing "/"
    };

    void FillStorageList();
    void FillFolderList();
    void OnOK();
    bool OnHelp();

    const IStorageLocations* m_locations = nullptr;
    std::vector<CLocation> m_storage;
    CTitleBanner* m_banner;
    CTBLComboBox* m_storageList;
    CTBLComboBox* m_folderList;
    QString m_path;
    bool m_filled = false;
};

}  // namespace tabellan
