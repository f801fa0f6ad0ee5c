#include "shell/doc_list_wnd.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "calendar.h"
#include "file_io.h"
#include "shell/command_ids.h"
#include "value_text.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

namespace {

constexpr int kPathRole = Qt::UserRole + 1;
constexpr const char* kAllFolders = QT_TRANSLATE_NOOP("tabellan::CDocListWnd", "All Folders");

constexpr int kSortRole = Qt::UserRole + 2;

// A file row that sorts its date and size columns by value, not by text.
class CFileItem : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, kSortRole);
        const QVariant b = other.data(column, kSortRole);
        if (a.isValid() && b.isValid())
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

// The list of files. Its columns are sized to their contents (the header's
// ResizeToContents, and SizeFirstColumn). Measuring a cell through the item
// delegate lays out its text, which for every row of a long list costs more
// than everything else before the first paint; the rows share one font and
// one icon, so only the rows whose text is the widest are measured. A
// column's width is kept until the rows, their texts or the font change.
class CFileTree : public QTreeWidget {
public:
    explicit CFileTree(QWidget* parent) : QTreeWidget(parent) {
        QAbstractItemModel* rows = model();
        auto forget = [this] { m_hints.clear(); };
        connect(rows, &QAbstractItemModel::rowsInserted, this, forget);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, forget);
        connect(rows, &QAbstractItemModel::dataChanged, this, forget);
        connect(rows, &QAbstractItemModel::modelReset, this, forget);
        connect(rows, &QAbstractItemModel::layoutChanged, this, forget);
    }
    // The base class removes the rows after this class's members are gone.
    ~CFileTree() override { disconnect(model(), nullptr, this, nullptr); }

    int sizeHintForColumn(int column) const override {
        if (const auto kept = m_hints.constFind(column); kept != m_hints.cend())
            return *kept;
        const int count = topLevelItemCount();
        if (count == 0 || column < 0 || column >= columnCount())
            return QTreeWidget::sizeHintForColumn(column);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QFontMetricsF metrics(option.font);
        // As the view does, a long list is measured on a window of rows
        // around the first one shown.
        int first = 0;
        int end = count;
        const int precision = header()->resizeContentsPrecision();
        if (precision > 0 && count > precision) {
            QTreeWidgetItem* top = itemAt(0, 0);
            const int shown = top ? indexOfTopLevelItem(top) : 0;
            first = std::clamp(shown - precision / 2, 0, count - precision);
            end = first + precision;
        }
        std::vector<std::pair<qreal, int>> widths;
        widths.reserve(static_cast<size_t>(end - first));
        for (int row = first; row < end; ++row)
            widths.emplace_back(metrics.horizontalAdvance(topLevelItem(row)->text(column)), row);
        std::sort(widths.begin(), widths.end(), std::greater<>());
        // Texts within a pixel of the widest, a few of each width, measured
        // as the view measures them.
        constexpr int kMeasured = 16;
        QAbstractItemDelegate* delegate = itemDelegateForColumn(column);
        if (!delegate)
            delegate = itemDelegate();
        QSet<QString> measured;
        int hint = 0;
        for (const auto& [width, row] : widths) {
            if (width < widths.front().first - 1 || measured.size() >= kMeasured)
                break;
            QTreeWidgetItem* item = topLevelItem(row);
            if (measured.contains(item->text(column)))
                continue;
            measured.insert(item->text(column));
            hint = qMax(hint, delegate->sizeHint(option, indexFromItem(item, column)).width());
        }
        m_hints.insert(column, hint);
        return hint;
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_hints.clear();
        QTreeWidget::changeEvent(event);
    }

private:
    mutable QHash<int, int> m_hints;  // column → width
};

QString SizeText(qint64 bytes) {
    if (bytes < 1024)
        return QCoreApplication::translate("tabellan::CDocListWnd", "%1 B").arg(bytes);
    return QCoreApplication::translate("tabellan::CDocListWnd", "%1 KB").arg((bytes + 1023) / 1024);
}

}  // namespace

CDocListWnd::CDocListWnd(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(cmd::kDocumentList));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_folders = new QComboBox(this);
    m_folders->setObjectName(QStringLiteral("folders"));
    m_folders->addItem(tr(kAllFolders), QString());
    m_folders->setAccessibleName(tr("Folder"));
    layout->addWidget(m_folders);
    m_fileIcon = QIcon(QStringLiteral(":/images/database.svg"));
    m_list = new CFileTree(this);
    m_list->setObjectName(QStringLiteral("documents"));
    m_list->setAccessibleName(tr("Databases"));
    // The list is what the user works in: it takes the focus first, the
    // folder list after it.
    setFocusProxy(m_list);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHeaderLabels({tr("Name"), tr("Date"), tr("Size"), tr("Folder")});
    // The columns fit the width there is: the name takes what the date,
    // size and folder leave.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
    m_list->setIconSize(QSize(16, 16));
    layout->addWidget(m_list, 1);
    QWidget::setTabOrder(m_list, m_folders);
    m_emptyNote = new CWrappedLabel(QString(), this);
    m_emptyNote->setObjectName(QStringLiteral("emptyNote"));
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setContentsMargins(12, 12, 12, 12);
    m_emptyNote->hide();
    layout->addWidget(m_emptyNote, 1);
    m_watcher = new QFileSystemWatcher(this);

    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        emit openRequested(item->data(0, kPathRole).toString());
    });
    // Return opens the current file; activation is not used, as some
    // desktops activate on the same single click.
    m_list->installEventFilter(this);
    connect(m_folders, &QComboBox::activated, this, [this](int index) {
        m_shownFolder = m_folders->itemData(index).toString();
        emit refreshRequested();
        Fill();
    });
    // A change in a listed folder refills the list once things settle; a
    // hidden list is filled anew when it is shown.
    m_changeTimer = new QTimer(this);
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(300);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_changeTimer,
            qOverload<>(&QTimer::start));
    connect(m_changeTimer, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        emit filesChanged();
        Fill();
    });
}

void CDocListWnd::SetRoots(const QStringList& roots) {
    m_roots = roots;
}

QString CDocListWnd::FolderLabel(const QString& folder) const {
    for (const QString& root : m_roots) {
        const QString name = QDir(root).dirName();
        if (folder == root)
            return name;
        if (folder.startsWith(root + QLatin1Char('/')))
            return name + folder.mid(root.size());
    }
    return folder;
}

void CDocListWnd::AddFolder(const QString& root, const QString& folder, int depth,
                            QStringList& watched, QList<QTreeWidgetItem*>& rows) {
    QDir dir(folder);
    if (!dir.exists())
        return;
    watched << folder;
    // Temporary files an interrupted save left beside a database go.
    RemoveLeftoverTemporaries(QFile::encodeName(folder).toStdString(), {});
    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral("*.pdb"), QStringLiteral("*.PDB"), QStringLiteral("*.Pdb")},
        QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    const bool shown = m_shownFolder.isEmpty() || m_shownFolder == folder;
    const QString label = FolderLabel(folder);
    bool any = false;
    QSet<QString> seen;
    for (const QFileInfo& info : files) {
        if (seen.contains(info.fileName()))
            continue;
        seen.insert(info.fileName());
        any = true;
        if (!shown)
            continue;
        auto* item = new CFileItem;
        item->setText(0, info.completeBaseName());
        item->setIcon(0, m_fileIcon);
        item->setData(0, kPathRole, info.absoluteFilePath());
        item->setToolTip(0, info.absoluteFilePath());
        const QDateTime modified = info.lastModified();
        // The date as the program shows dates (the handheld's 12/31/2003),
        // whatever the desktop's language.
        const QDate day = modified.date();
        item->setText(1, QString::fromStdU16String(FormatDate(
                             DaysFromCivil1904(day.year(), day.month(), day.day()), false)));
        item->setData(1, kSortRole, modified);
        item->setText(2, SizeText(info.size()));
        item->setData(2, kSortRole, info.size());
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(3, label);
        rows << item;
    }
    if (any || folder == root) {
        if (m_folders->findData(folder) < 0)
            m_folders->addItem(FolderLabel(folder), folder);
    }
    if (depth >= kMaxDepth)
        return;
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable | QDir::Executable,
                      QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders)
        AddFolder(root, dir.filePath(sub), depth + 1, watched, rows);
}

void CDocListWnd::Fill() {
    emit fillStarted();
    m_list->setSortingEnabled(false);
    m_list->clear();
    // The folder list keeps "All Folders" and the folder shown.
    while (m_folders->count() > 1)
        m_folders->removeItem(1);
    // All rows go into the list at once: one insertion for the view to
    // take in, however many databases there are.
    QStringList watched;
    QList<QTreeWidgetItem*> rows;
    for (const QString& root : m_roots)
        AddFolder(root, root, 0, watched, rows);
    m_list->addTopLevelItems(rows);
    const int shownIndex = m_folders->findData(m_shownFolder);
    if (shownIndex < 0)
        m_shownFolder.clear();
    m_folders->setCurrentIndex(qMax(0, shownIndex));
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (!watched.isEmpty())
        m_watcher->addPaths(watched);
    m_list->setSortingEnabled(true);
    UpdateEmptyNote();
    emit fillFinished();
}

void CDocListWnd::Update() {
    emit filesChanged();
    Fill();
}

int CDocListWnd::Count() const {
    return m_list->topLevelItemCount();
}

QString CDocListWnd::PathAt(int i) const {
    const QTreeWidgetItem* item = m_list->topLevelItem(i);
    return item ? item->data(0, kPathRole).toString() : QString();
}

QStringList CDocListWnd::Paths() const {
    QStringList paths;
    for (int i = 0; i < Count(); ++i)
        paths << PathAt(i);
    return paths;
}

void CDocListWnd::RemoveAt(int i) {
    delete m_list->takeTopLevelItem(i);
    UpdateEmptyNote();
}

void CDocListWnd::SizeFirstColumn() {
    m_list->resizeColumnToContents(0);
    for (int c = 1; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
}

void CDocListWnd::UpdateEmptyNote() {
    const bool empty = Count() == 0;
    if (empty) {
        const QString where = m_roots.isEmpty() ? QString() : m_roots.first();
        m_emptyNote->setText(tr("No databases in %1.\n\nTap New to create one, or Open to open a "
                                "database file from another folder.")
                                 .arg(QDir::toNativeSeparators(where)));
    }
    m_emptyNote->setVisible(empty);
    m_list->setVisible(!empty);
}

bool CDocListWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
            emit openRequested(m_list->currentItem()->data(0, kPathRole).toString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CDocListWnd::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        emit refreshRequested();
        Fill();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tabellan
