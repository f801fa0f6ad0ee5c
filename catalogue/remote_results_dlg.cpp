/*
 * Shows the client's catalogue entries in a four-column list and turns taps, keys and toolbar
 * actions into choices, sorts and requests. m_order holds the entries in display order, and
 * Rebuild makes the rows from it; the members of an opened archive are not in m_order but are put
 * in after their archive whenever its row is made. Column 0 of a row carries its item's address,
 * so handlers get from row to item with CResultListDelegate::ItemOf, and RowOf goes the other way.
 * The items belong to the client, so rows and m_order are valid only while the client keeps them.
 */
#include "catalogue/remote_results_dlg.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "catalogue/catalogue_client.h"
#include "catalogue/catalogue_images.h"
#include "catalogue/catalogue_request.h"
#include "catalogue/download_dlg.h"
#include "catalogue/remote_db_info_dlg.h"
#include "catalogue/reply_tokens.h"
#include "catalogue/result_list_delegate.h"
#include "catalogue/result_list_header.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/wait_cursor.h"

namespace tabellan {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A toolbar image for the three commands, drawn like the list's images.
QIcon CommandIcon(int id) {
    switch (id) {
        case CRemoteResultsDlg::kCmdNextResults:
            return QIcon(CCatalogueImages::Image(CCatalogueImages::kArrowDescending));
        case CRemoteResultsDlg::kCmdInformation:
            return QIcon(CCatalogueImages::Image(CCatalogueImages::kEntry));
        default:
            return QIcon(CCatalogueImages::Image(CCatalogueImages::kArchiveClosed));
    }
}

// Sizes are kept as text, so sums and comparisons use the leading number: "12.5" counts as 12.5,
// and a text without digits as 0.
double SizeValue(const CCatalogueItem& item) {
    return ReadLeadingDecimal(item.m_size);
}

}  // namespace

// Builds the toolbar, status line and list but adds no rows; OnInitDialog does that. The object
// names are the resource numbers as text, and Command finds its actions by them.
CRemoteResultsDlg::CRemoteResultsDlg(CCatalogueClient& client, QWidget* parent,
                                     IDownloadChoices* choices)
    : CTBLDialog(kResourceId, parent),
      m_client(client),
      m_choices(choices),
      m_status(new QLabel(this)),
      m_commands(new QToolBar(this)),
      m_list(new QTreeWidget(this)) {
    SetTitle(tr("DB Search Results"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Remote_Results"));
    m_status->setObjectName(QStringLiteral("1058"));
    m_list->setObjectName(QStringLiteral("1017"));
    m_commands->setObjectName(QStringLiteral("210"));

    // The entry with a null tip makes a separator. QT_TR_NOOP only marks the texts for
    // translation; tr translates them in the loop.
    const std::pair<int, const char*> commands[] = {
        {kCmdNextResults, QT_TR_NOOP("Get Next Results")},
        {kCmdInformation, QT_TR_NOOP("Information")},
        {0, nullptr},
        {kCmdNewSearch, QT_TR_NOOP("New Search")}};
    for (const auto& [id, tip] : commands) {
        if (!tip) {
            m_commands->addSeparator();
            continue;
        }
        QAction* action = m_commands->addAction(CommandIcon(id), tr(tip));
        // Command looks the action up by this name, so it must stay the plain decimal id.
        action->setObjectName(QString::number(id));
        action->setToolTip(tr(tip));
        // The command bar's buttons take no focus: each has a key.
        const QKeyCombination key = id == kCmdNextResults   ? Qt::CTRL | Qt::Key_G
                                    : id == kCmdInformation ? Qt::CTRL | Qt::Key_I
                                                            : Qt::CTRL | Qt::Key_N;
        action->setShortcut(QKeySequence(key));
        // Before C++20 a lambda cannot capture a structured binding such as id, but it can capture
        // this copy.
        const int command = id;
        connect(action, &QAction::triggered, this, [this, command] {
            if (command == kCmdNextResults)
                OnGetNextResults();
            else if (command == kCmdInformation)
                OnInformation();
            else
                OnNewSearch();
        });
    }

    // The header is replaced first because the labels, widths and signals set below go to the
    // header in place at that moment.
    m_list->setHeader(new CResultListHeader(m_list));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({QString(), QString(), tr("File Name"), tr("Size (KB)")});
    m_list->headerItem()->setTextAlignment(kColumnSize, Qt::AlignRight | Qt::AlignVCenter);
    // The check box's and the symbol's columns show no title; a screen
    // reader says what they hold.
    m_list->headerItem()->setData(kColumnBox, Qt::AccessibleTextRole, tr("Chosen"));
    m_list->headerItem()->setData(kColumnSymbol, Qt::AccessibleTextRole, tr("Kind"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new CResultListDelegate(m_list));
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionsClickable(true);
    // Qt's own sort indicator stays off; SortBy marks the column with a header icon, which
    // CResultListHeader draws.
    m_list->header()->setSortIndicatorShown(false);
    m_list->setColumnWidth(kColumnBox, 20);
    m_list->setColumnWidth(kColumnSymbol, 20);
    m_list->setColumnWidth(kColumnName, 100);
    // At least as wide as its title, which the program's font may not fit
    // into the 50 pixels.
    m_list->setColumnWidth(kColumnSize, qMax(50, m_list->header()->sectionSizeHint(kColumnSize)));
    // The name column takes the width the other three leave over, so the 100 pixels set above do
    // not last once the list is laid out.
    m_list->header()->setSectionResizeMode(kColumnName, QHeaderView::Stretch);
    // Both objects are watched because mouse presses arrive at the viewport, while key presses and
    // focus changes arrive at the list itself.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CRemoteResultsDlg::SortBy);
    // The headings, which take no focus, sort by keys too.
    for (const auto& [key, column] :
         {std::pair{Qt::Key_1, int(kColumnName)}, std::pair{Qt::Key_2, int(kColumnSize)}}) {
        auto* sort = new QAction(this);
        sort->setShortcut(QKeySequence(Qt::CTRL | key));
        const int by = column;
        connect(sort, &QAction::triggered, this, [this, by] { SortBy(by); });
        // A shortcut works only for an action that belongs to a widget, so the action is added to
        // the dialog although no button shows it.
        addAction(sort);
    }
    m_list->setAccessibleName(tr("Results"));
    // Information depends on the current row, so each move to another row checks again whether it
    // applies.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { UpdateCommands(); });

    BodyLayout()->addWidget(m_commands);
    BodyLayout()->addWidget(m_status);
    BodyLayout()->addWidget(m_list, 1);
}

QString CRemoteResultsDlg::StatusText() const {
    return m_status->text();
}

// Searches the toolbar's child actions by object name; null for an id that has no action, and
// UpdateCommands uses the result unchecked.
QAction* CRemoteResultsDlg::Command(int id) const {
    return m_commands->findChild<QAction*>(QString::number(id));
}

// topLevelItem gives null for a row out of range, and that null is passed on, so callers may probe
// any row number.
CCatalogueItem* CRemoteResultsDlg::ItemAt(int row) const {
    QTreeWidgetItem* row_item = m_list->topLevelItem(row);
    return row_item ? CResultListDelegate::ItemOf(m_list->indexFromItem(row_item)) : nullptr;
}

int CRemoteResultsDlg::RowCount() const {
    return m_list->topLevelItemCount();
}

// Each opening starts again from the client's own order. The sort column is set to -1, which
// matches no column, so the first sort by either heading is ascending.
bool CRemoteResultsDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_sortColumn = -1;
    m_ascending = false;
    m_order.clear();
    for (const auto& item : m_client.Items())
        m_order.push_back(item.get());
    Rebuild();
    UpdateStatus();
    UpdateCommands();
    m_list->setFocus();
    // Space, Right and Information act on the current row, so the first row is made current if the
    // list has rows but none is current yet.
    if (m_list->topLevelItemCount() > 0 && !m_list->currentItem())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    return true;
}

// Makes a row that is not yet in the list; the caller inserts it, and the list then owns it. The
// item itself is only pointed to.
QTreeWidgetItem* CRemoteResultsDlg::MakeRow(CCatalogueItem& item) const {
    auto* row = new QTreeWidgetItem();
    // The address is stored as an integer under the role that ItemOf reads. The row does not keep
    // the item alive.
    row->setData(kColumnBox, CResultListDelegate::kItemRole,
                 QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    row->setText(kColumnName, Q(item.m_name));
    // An archive that can be opened shows its size once it is open.
    if (!item.IsOpenableArchive() || item.m_expanded)
        row->setText(kColumnSize, Q(item.m_size));
    row->setTextAlignment(kColumnSize, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// Appends the entry's row and, for an opened archive, its members' rows, so archives stay open
// through a rebuild. The row just added is the last one, hence the count minus 1.
void CRemoteResultsDlg::AddRow(CCatalogueItem& item) {
    m_list->addTopLevelItem(MakeRow(item));
    if (item.m_expanded)
        AddMemberRows(item, m_list->topLevelItemCount() - 1);
}

void CRemoteResultsDlg::AddMemberRows(CCatalogueItem& item, int afterRow) {
    // Counting up before each insertion keeps the members in order: with the archive in row 4,
    // three members go to rows 5, 6 and 7, and the rows below move down by three.
    int row = afterRow;
    for (const auto& member : item.Members())
        m_list->insertTopLevelItem(++row, MakeRow(*member));
    DescribeRows();
}

// Goes over all rows, so it can follow any change of choice or of opened archives. An unchosen
// closed archive reads "not chosen, archive: Right opens it".
void CRemoteResultsDlg::DescribeRows() {
    for (int row = 0; row < RowCount(); ++row) {
        const CCatalogueItem* item = ItemAt(row);
        if (!item)
            continue;
        QString text = item->Selected() ? tr("chosen") : tr("not chosen");
        if (item->IsOpenableArchive() && !item->m_expanded)
            text += tr(", archive: Right opens it");
        m_list->topLevelItem(row)->setData(kColumnName, Qt::AccessibleDescriptionRole, text);
    }
}

CCatalogueItem* CRemoteResultsDlg::CurrentItem() const {
    QTreeWidgetItem* current = m_list->currentItem();
    return current ? CResultListDelegate::ItemOf(m_list->indexFromItem(current)) : nullptr;
}

// Drops all rows and makes them again from m_order. The old QTreeWidgetItem pointers and the
// current row are lost; a caller that wants to keep its place must remember the catalogue item, as
// SortBy does.
void CRemoteResultsDlg::Rebuild() {
    // Painting is held back so that the list is not redrawn for each row; it must be switched on
    // again at the end or the list stays frozen.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (CCatalogueItem* item : m_order)
        AddRow(*item);
    DescribeRows();
    m_list->setUpdatesEnabled(true);
}

// Compares addresses, not names, so two entries with the same name are told apart. Member rows are
// searched too; -1 means that the item has no row.
int CRemoteResultsDlg::RowOf(const CCatalogueItem& item) const {
    for (int row = 0; row < RowCount(); ++row) {
        if (ItemAt(row) == &item)
            return row;
    }
    return -1;
}

// Counts the client's entries, not the list's rows, so opening an archive does not change the
// numbers.
void CRemoteResultsDlg::UpdateStatus() {
    m_status->setText(
        tr("Downloaded %1 of %2 results.").arg(m_client.Items().size()).arg(m_client.Total()));
}

void CRemoteResultsDlg::UpdateCommands() {
    QTreeWidgetItem* current = m_list->currentItem();
    const CCatalogueItem* item =
        current ? CResultListDelegate::ItemOf(m_list->indexFromItem(current)) : nullptr;
    Command(kCmdInformation)->setEnabled(item && item->CanShowInformation());
}

// Finds the cell under the point, then the target inside it. A tap in the check box's column but
// beside the box changes nothing.
void CRemoteResultsDlg::TapAt(QPoint pos) {
    const QModelIndex index = m_list->indexAt(pos);
    if (!index.isValid())
        return;
    CCatalogueItem* item = CResultListDelegate::ItemOf(index);
    if (!item)
        return;
    const QRect cell = m_list->visualRect(index);
    // A member's box is one column further right than an entry's, in the column where entries have
    // their symbol.
    const bool boxColumn =
        item->IsMember() ? index.column() == kColumnSymbol : index.column() == kColumnBox;
    if (boxColumn) {
        if (CResultListDelegate::BoxRect(cell).contains(pos)) {
            // The choice is flipped through the item; the rows hold no copy of it, so the
            // descriptions are renewed and the viewport is repainted to show it.
            item->SetSelected(!item->Selected(), true);
            DescribeRows();
            m_list->viewport()->update();
        }
        return;
    }
    // Only an entry has a symbol to tap, and only a closed archive that can be opened responds to
    // it.
    if (!item->IsMember() && index.column() == kColumnSymbol &&
        CResultListDelegate::SymbolRect(cell).contains(pos) && item->IsOpenableArchive() &&
        !item->m_expanded) {
        OpenArchive(*item);
    }
}

// Fetches the members if need be, gives the archive the sum of their sizes and puts their rows
// below it. Does nothing for an archive already opened, so members are not inserted twice.
void CRemoteResultsDlg::OpenArchive(CCatalogueItem& item) {
    if (item.m_expanded || !item.IsOpenableArchive())
        return;
    // Members fetched earlier are used without a new request. If the request fails, the archive
    // stays closed and can be tried again.
    if (!item.m_membersFetched) {
        const CStatus status = RunCatalogueRequest(this, m_client, tr("Opening the archive..."),
                                                   [&] { return m_client.FetchMembers(item); });
        if (!ReportCatalogueStatus(this, status))
            return;
    }
    item.m_expanded = true;
    // The archive's size text is replaced by the members' total with one decimal: members of "1.2"
    // and "3.4" give "4.6". Later sorts by size use this total.
    double sum = 0;
    for (const auto& member : item.Members())
        sum += SizeValue(*member);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0.1f", sum);
    item.m_size = buffer;
    // The row is looked up only now, after the request. An archive without a row is still marked
    // as opened, and AddRow shows its members when it next makes the row.
    const int row = RowOf(item);
    if (row < 0)
        return;
    m_list->topLevelItem(row)->setText(kColumnSize, Q(item.m_size));
    AddMemberRows(item, row);
    m_list->viewport()->update();
}

void CRemoteResultsDlg::SortBy(int column) {
    if (column != kColumnName && column != kColumnSize)
        return;
    CWaitCursorScope wait;
    // The same heading again reverses the direction; another heading starts ascending. For
    // example, name, name, size sorts by name up, by name down, then by size up.
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    for (int c = 0; c < 4; ++c)
        m_list->headerItem()->setIcon(c, QIcon());
    m_list->headerItem()->setIcon(
        column, QIcon(CCatalogueImages::Image(m_ascending ? CCatalogueImages::kArrowAscending
                                                          : CCatalogueImages::kArrowDescending)));
    // Copied to a local so that the comparison captures two plain values and not the dialog.
    const bool ascending = m_ascending;
    // The stable sort leaves equal entries in their previous order, so sorting by name and then by
    // size lists entries of one size by name. Only entries are sorted; members follow their
    // archive in the order the client gives them.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [column, ascending](const CCatalogueItem* a, const CCatalogueItem* b) {
                         if (column == kColumnName) {
                             const int order =
                                 QString::compare(Q(a->m_name), Q(b->m_name), Qt::CaseInsensitive);
                             return ascending ? order < 0 : order > 0;
                         }
                         // The number decides, not the text: 9.5 comes before 10.0, which a text
                         // comparison would reverse. A closed archive is placed by its m_size even
                         // though its size cell is blank.
                         const double sa = SizeValue(*a), sb = SizeValue(*b);
                         return ascending ? sa < sb : sa > sb;
                     });
    // The current row stays current, so that the keys go on from it.
    const CCatalogueItem* current = CurrentItem();
    Rebuild();
    if (const int row = current ? RowOf(*current) : -1; row >= 0)
        m_list->setCurrentItem(m_list->topLevelItem(row));
    UpdateCommands();
}

// Adds the newly fetched entries at the end of the list whatever the sort is; the next sort places
// them among the others. When all are fetched, only the status line is renewed.
void CRemoteResultsDlg::OnGetNextResults() {
    if (!m_client.AllFetched()) {
        // The count before the request marks where the new entries begin: with 20 before and 35
        // after, the loop adds indexes 20 to 34.
        const size_t from = m_client.Items().size();
        const CStatus status =
            RunCatalogueRequest(this, m_client, tr("Getting the next results..."),
                                [this] { return m_client.FetchNextPage(); });
        for (size_t i = from; i < m_client.Items().size(); ++i) {
            CCatalogueItem* item = m_client.Items()[i].get();
            m_order.push_back(item);
            AddRow(*item);
        }
        // Entries and status are brought up to date before a failure is reported, so whatever did
        // arrive is already visible behind the message.
        UpdateStatus();
        ReportCatalogueStatus(this, status);
        return;
    }
    UpdateStatus();
}

void CRemoteResultsDlg::OnInformation() {
    QTreeWidgetItem* current = m_list->currentItem();
    CCatalogueItem* item =
        current ? CResultListDelegate::ItemOf(m_list->indexFromItem(current)) : nullptr;
    // Checked here as well as in UpdateCommands, because this method is public and can be called
    // without the toolbar's action.
    if (!item || !item->CanShowInformation())
        return;
    QString text;
    // An entry that is a file shows its details, put together by DetailsText; the others show a
    // text fetched for the member. If the request fails, no information dialog opens.
    if (item->IsFile()) {
        const CStatus status = RunCatalogueRequest(this, m_client, tr("Getting the information..."),
                                                   [&] { return m_client.FetchDetails(*item); });
        if (!ReportCatalogueStatus(this, status))
            return;
        text = DetailsText(*item->m_details);
    } else {
        std::string body;
        const CStatus status =
            RunCatalogueRequest(this, m_client, tr("Getting the information..."),
                                [&] { return m_client.FetchMemberText(*item, body); });
        if (!ReportCatalogueStatus(this, status))
            return;
        text = Q(body);
    }
    CRemoteDBInfoDlg info(this);
    info.SetText(text);
    info.exec();
}

QString CRemoteResultsDlg::DetailsText(const CCatalogueDetails& d) {
    const std::pair<const char*, const std::string*> fields[] = {
        {QT_TR_NOOP("Author: "), &d.author},
        {QT_TR_NOOP("Rating: "), &d.rating},
        {QT_TR_NOOP("# Downloads: "), &d.downloads},
        {QT_TR_NOOP("Category: "), &d.category},
        {QT_TR_NOOP("Description: "), &d.description},
        {QT_TR_NOOP("Language: "), &d.language},
        {QT_TR_NOOP("Last Updated: "), &d.lastUpdated},
        {QT_TR_NOOP("Notes: "), &d.notes}};
    QString text;
    for (const auto& [label, value] : fields) {
        if (!value->empty())
            text += tr(label) + Q(*value) + QStringLiteral("\r\n\r\n");
    }
    return text;
}

void CRemoteResultsDlg::OnNewSearch() {
    // The dialog's result is the command number, which differs from QDialog's 0 for rejected and 1
    // for accepted, so the caller can tell a new search from either.
    done(kCmdNewSearch);
}

void CRemoteResultsDlg::OnOK() {
    // Both results are reset before they are handed to the download, so values from an earlier OK
    // do not remain.
    m_downloaded = 0;
    m_lastPath.clear();
    CDownloadDlg download(m_client, m_downloaded, m_lastPath, this, m_choices);
    download.exec();
    // The dialog closes with OK however the download ended, since the result of exec is not looked
    // at; DownloadedFiles and LastPath tell what happened.
    accept();
}

bool CRemoteResultsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is also passed on to the base class below, so a tap can make the row current
        // as well as flip its box.
        if (mouse->button() == Qt::LeftButton)
            TapAt(mouse->position().toPoint());
    } else if (watched == m_list && event->type() == QEvent::FocusIn) {
        CPlatformServices::Current().InputPanel().Hide();
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        CCatalogueItem* item = CurrentItem();
        // Returning true keeps the key from the list's own handling. Space counts only without
        // modifiers.
        if (item && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Space) {
            item->SetSelected(!item->Selected(), true);
            DescribeRows();
            m_list->viewport()->update();
            return true;
        }
        // Modifiers are not checked here, since on many keyboards + needs Shift. On a row with
        // nothing to open, the key goes on to the list's usual handling.
        if (item && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Plus) &&
            item->IsOpenableArchive() && !item->m_expanded) {
            OpenArchive(*item);
            return true;
        }
    }
    return CTBLDialog::eventFilter(watched, event);
}

}  // namespace tabellan
