/*
 * Offers storage locations and the folders below each, and turns the two selections into one path.
 * Data runs one way: the storage locations fill m_storage and the storage list, the entry selected
 * there decides which folder tree is listed, and OK joins both selections into m_path. Storage
 * list rows and m_storage entries share their order, so a row number is also the vector index.
 * m_filled is false while the storage list is rebuilt, so that its change signals don't start
 * folder scans.
 */
#include "settings/save_to_path_dlg.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/desktop_storage_locations.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/wait_cursor.h"
#include "storage_locations.h"
#include "widgets/accessible_names.h"
#include "widgets/tbl_combo_box.h"
#include "widgets/title_banner.h"
#include "widgets/touch_targets.h"

namespace tabellan {

namespace {

// Keeps a lone "/", so the file system root does not become an empty path; "/a//" becomes "/a".
QString WithoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Depth-first: each folder, then at once the folders below it.
void AddFolders(const QDir& dir, const QString& prefix, QStringList& out) {
    // Links are excluded because one that points to a folder above itself would make the recursion
    // go round in circles. Hidden folders stay out because QDir::Hidden is not requested.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        // The prefix carries the path walked so far: "Books" is listed first, then its subfolders
        // get the prefix "Books/", which gives "Books/Novels".
        const QString relative = prefix + entry.fileName();
        out << relative;
        AddFolders(QDir(entry.filePath()), relative + QLatin1Char('/'), out);
    }
}

}  // namespace

CSaveToPathDlg::CSaveToPathDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::number(kResourceId));
    setWindowTitle(QStringLiteral("Tabellan"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_banner = new CTitleBanner(this);
    m_banner->SetText(tr("Save to Path"));
    setAccessibleName(m_banner->Text());
    layout->addWidget(m_banner);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(4, 4, 4, 4);
    body->setSpacing(2);
    layout->addLayout(body, 1);

    m_folderList = new CTBLComboBox(this);
    m_folderList->setObjectName(QString::number(kFolderList));
    m_storageList = new CTBLComboBox(this);
    m_storageList->setObjectName(QString::number(kStorageList));
    auto* folderLabel = new QLabel(tr("Folder"), this);
    folderLabel->setBuddy(m_folderList);
    auto* storageLabel = new QLabel(tr("Storage Location"), this);
    storageLabel->setBuddy(m_storageList);
    body->addWidget(folderLabel);
    body->addWidget(m_folderList);
    body->addSpacing(6);
    body->addWidget(storageLabel);
    body->addWidget(m_storageList);
    body->addStretch(1);
    setTabOrder(m_folderList, m_storageList);

    connect(m_banner, &CTitleBanner::commandRequested, this, [this](int id) {
        if (id == 1)
            OnOK();
        else if (id == 2)
            reject();
    });
    connect(m_banner, &CTitleBanner::helpRequested, this, [this] { OnHelp(); });
    // Clearing the list, adding its first item and selecting a row can each emit this signal;
    // without the m_filled test each would walk a whole folder tree.
    connect(m_storageList, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filled)
            FillFolderList();
    });
    resize(240, 140);
}

CSaveToPathDlg::~CSaveToPathDlg() = default;

// Clearing m_path first keeps a cancelled second run from returning the folder chosen in the
// first. FillStorageList() leaves m_filled true, so showEvent() does not fill the lists again.
int CSaveToPathDlg::exec() {
    m_filled = false;
    m_path.clear();
    FillStorageList();
    return QDialog::exec();
}

void CSaveToPathDlg::showEvent(QShowEvent* event) {
    // Shown without exec() (tests), the dialog opens the same way.
    if (!m_filled) {
        m_path.clear();
        FillStorageList();
    }
    // On a phone the lists and the banner's buttons are touch targets, and
    // the dialog takes the screen's width.
    if (CTouchTargets::OnPhone(this)) {
        m_banner->SetTouchSize(true);
        CTouchTargets::Apply(this);
        if (const QScreen* shown = screen()) {
            const QRect area = shown->availableGeometry();
            // The touch sizes are applied before the hints are read, so the height follows from
            // them. An area 640 high and a dialog 200 high leave 220 above it.
            const int height = qMax(sizeHint().height(), minimumSizeHint().height());
            setGeometry(area.x(), area.y() + (area.height() - height) / 2, area.width(), height);
        }
    }
    QDialog::showEvent(event);
    if (layout())
        layout()->activate();
    CAccessibleNames::Assign(this);
    m_folderList->setFocus();
}

void CSaveToPathDlg::FillStorageList() {
    const IStorageLocations& locations = m_locations
                                             ? *m_locations
                                             : static_cast<const IStorageLocations&>(
                                                   CPlatformServices::Current().StorageLocations());
    m_storage.clear();
    // This entry is added without a test, so row 0 exists even when there are no cards.
    m_storage.push_back({tr("Main Memory"), WithoutTrailingSlash(QString::fromStdString(
                                                locations.DocumentsFolder()))});
    for (const std::string& card : locations.StorageCards()) {
        const QString root = WithoutTrailingSlash(QString::fromStdString(card));
        const QString documents = root + QLatin1Char('/') + QLatin1String(kCardDocuments);
        // Cards without the folder are skipped, so a row number must not be used as an index into
        // StorageCards().
        if (QFileInfo(documents).isDir())
            m_storage.push_back({QFileInfo(root).fileName(), documents});
    }
    m_filled = false;
    m_storageList->clear();
    for (const CLocation& location : m_storage)
        m_storageList->addItem(location.name);
    m_storageList->setCurrentIndex(0);
    m_filled = true;
    // Called directly because the signals of the refill above were ignored.
    FillFolderList();
}

QStringList CSaveToPathDlg::ListFolders(const QString& documents) {
    QStringList folders;
    AddFolders(QDir(documents), QString(), folders);
    return folders;
}

void CSaveToPathDlg::FillFolderList() {
    IWaitCursor& wait = CPlatformServices::Current().WaitCursor();
    wait.Begin();
    m_folderList->clear();
    // Must stay row 0: OnOK() takes any row above 0 as a folder to append.
    m_folderList->addItem(QStringLiteral("."));
    const int storage = m_storageList->currentIndex();
    if (storage >= 0 && storage < static_cast<int>(m_storage.size()))
        m_folderList->addItems(ListFolders(m_storage[static_cast<size_t>(storage)].documents));
    m_folderList->setCurrentIndex(0);
    wait.End();
}

void CSaveToPathDlg::OnOK() {
    const int storage = m_storageList->currentIndex();
    if (storage < 0 || storage >= static_cast<int>(m_storage.size()))
        return;
    // "/home/u/Documents" with row "Books/Novels" gives "/home/u/Documents/Books/Novels/"; with
    // row 0 it gives "/home/u/Documents/". The test avoids a double slash when the location is "/"
    // itself.
    QString path = m_storage[static_cast<size_t>(storage)].documents;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (m_folderList->currentIndex() > 0)
        path += m_folderList->currentText() + QLatin1Char('/');
    m_path = path;
    accept();
}

bool CSaveToPathDlg::OnHelp() {
    IHelpViewer& viewer = CPlatformServices::Current().HelpViewer();
    if (viewer.ShowHelp(QStringLiteral("Tabellan.htm#Path")))
        return true;
    ShowMessage(this, viewer.FailureText());
    return false;
}

// Return and Enter confirm directly instead of relying on QDialog, which would look for a default
// push button. Keys not handled here go on to QDialog, where Escape rejects.
void CSaveToPathDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            OnOK();
            return;
        case Qt::Key_F1:
            event->accept();
            OnHelp();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace tabellan
