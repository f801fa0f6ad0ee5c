/*
 * Shows name and type pairs in a two-column table and turns clicks, keys and menu requests into
 * signals for its owner. Each row's CTBLColumn pointer travels with the Name item, so moving that
 * item keeps row and field together. The delegate paints the cells and reports when a name edit
 * opens and ends, which keeps m_editingRow current. m_lastTap, set on a press or a menu request,
 * lets a click be matched with the column where it began.
 */
#include "editing/menu_list_ctrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "editing/in_place_edit_delegate.h"
#include "field_options.h"
#include "widgets/field_type_names.h"

namespace tabellan {

namespace {

// Item data role on the Name cell that holds the CTBLColumn pointer as an integer.
constexpr int kColumnRole = Qt::UserRole + 1;

// Draws the Type cells as buttons and the Name cells of odd rows on the
// alternating colour; edits names in place.
class CFieldListDelegate : public CInPlaceEditDelegate {
public:
    explicit CFieldListDelegate(CMenuListCtrl* list) : CInPlaceEditDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() == CMenuListCtrl::kTypeColumn) {
            PaintButton(painter, option, index.data().toString());
            return;
        }
        const uint32_t colorref = m_list->AlternatingRowColor();
        const bool selected = option.state & QStyle::State_Selected;
        // Rows count from 0, so the second, fourth and so on are coloured. Selected rows and a
        // white setting fall through to the base painting.
        if (index.row() % 2 == 1 && !selected && colorref != CMenuListCtrl::kWhite) {
            painter->save();
            // The lowest byte is red: 0x00F0E0D0 gives red 0xD0, green 0xE0 and blue 0xF0.
            const QColor colour(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
            painter->fillRect(option.rect.adjusted(-2, 0, 0, 0), colour);
            painter->setPen(option.palette.color(QPalette::Text));
            painter->setFont(option.font);
            const QRect text = option.rect.adjusted(2, 0, 0, 0);
            // In the middle of the row, as the rows without the colour.
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight,
                                                            text.width()));
            painter->restore();
            return;
        }
        CInPlaceEditDelegate::paint(painter, option, index);
    }

private:
    // Light lines on the top and left with dark ones on the bottom and right make the face look
    // raised. The painter's state is saved because the same painter may go on to other cells.
    static void PaintButton(QPainter* painter, const QStyleOptionViewItem& option,
                            const QString& text) {
        painter->save();
        const QPalette& pal = option.palette;
        const QRect r = option.rect;
        painter->fillRect(r, pal.color(QPalette::Button));
        painter->setPen(pal.color(QPalette::Light));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(pal.color(QPalette::Dark));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(9);
        painter->setFont(font);
        painter->setPen(pal.color(QPalette::ButtonText));
        const QRect inset = r.adjusted(3, 0, -3, 0);
        painter->drawText(inset, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetrics(font).elidedText(text, Qt::ElideRight, inset.width()));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
            painter->drawRect(r.adjusted(2, 2, -3, -3));
        }
        painter->restore();
    }

    CMenuListCtrl* m_list;
};

}  // namespace

CMenuListCtrl::CMenuListCtrl(QWidget* parent) : QTableWidget(0, 2, parent) {
    setObjectName(QString::number(kId));
    setHorizontalHeaderLabels({tr("Name"), tr("Type")});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    // With no edit triggers the view does not open an editor by itself; EditName does it through
    // editItem.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->grabGesture(Qt::TapAndHoldGesture);

    auto* delegate = new CFieldListDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &CInPlaceEditDelegate::editStarted, this, [this](const QModelIndex& index) {
        m_editingRow = index.row();
        emit nameEditStarted(index.row());
    });
    connect(delegate, &CInPlaceEditDelegate::editEnded, this, [this](const QModelIndex& index) {
        // The index is the fallback when no start was recorded. m_editingRow is cleared before the
        // signal goes out, so a handler sees no edit running.
        const int row = m_editingRow >= 0 ? m_editingRow : index.row();
        m_editingRow = -1;
        emit nameEditEnded(row, NameAt(row));
    });
    // The press point kept in m_lastTap must lie in the Type column as well as the clicked cell.
    // The zero timer lets the mouse handling finish before a receiver reacts, and is dropped if
    // this control is destroyed first.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kTypeColumn && columnAt(m_lastTap.x()) == kTypeColumn)
            QTimer::singleShot(0, this, [this, row] { emit editFieldType(row); });
    });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { emit updateFieldButtons(); });
}

QString CMenuListCtrl::TypeText(int type) {
    return CFieldTypeNames::Name(type) + QStringLiteral("...");
}

// The table owns the two items but not the column, whose pointer is merely stored; the caller must
// keep it valid as long as the result of ColumnAt is used.
void CMenuListCtrl::InsertFieldRow(int row, const QString& name, const QString& typeText,
                                   CTBLColumn* column) {
    insertRow(row);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    nameItem->setData(kColumnRole, QVariant::fromValue(reinterpret_cast<quintptr>(column)));
    auto* typeItem = new QTableWidgetItem(typeText);
    typeItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    setItem(row, kNameColumn, nameItem);
    setItem(row, kTypeColumn, typeItem);
}

CTBLColumn* CMenuListCtrl::ColumnAt(int row) const {
    const QTableWidgetItem* nameItem = item(row, kNameColumn);
    return nameItem ? reinterpret_cast<CTBLColumn*>(nameItem->data(kColumnRole).value<quintptr>())
                    : nullptr;
}

QString CMenuListCtrl::NameAt(int row) const {
    const QTableWidgetItem* nameItem = item(row, kNameColumn);
    return nameItem ? nameItem->text() : QString();
}

void CMenuListCtrl::SetTypeText(int row, const QString& text) {
    if (QTableWidgetItem* typeItem = item(row, kTypeColumn))
        typeItem->setText(text);
}

// Taking the items out first keeps them alive when removeRow deletes what the row still holds. The
// target counts rows after the removal: from 0 to 2 in A, B, C, D gives B, C, A, D. Equal or
// out-of-range rows change nothing.
void CMenuListCtrl::MoveRow(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return;
    setUpdatesEnabled(false);
    QTableWidgetItem* nameItem = takeItem(from, kNameColumn);
    QTableWidgetItem* typeItem = takeItem(from, kTypeColumn);
    removeRow(from);
    insertRow(to);
    setItem(to, kNameColumn, nameItem);
    setItem(to, kTypeColumn, typeItem);
    SelectRow(to);
    setUpdatesEnabled(true);
}

int CMenuListCtrl::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void CMenuListCtrl::SelectRow(int row) {
    if (row < 0 || row >= rowCount()) {
        // clearSelection leaves the current cell as it is, so currentRow may still name a row
        // while SelectedRow gives -1.
        clearSelection();
        return;
    }
    setCurrentCell(row, kNameColumn,
                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item(row, kNameColumn));
}

void CMenuListCtrl::EditName(int row) {
    QTableWidgetItem* nameItem = item(row, kNameColumn);
    if (!nameItem)
        return;
    // The table gets focus and selection before the editor opens; focus set later would go to the
    // table instead of the editor.
    setFocus();
    SelectRow(row);
    editItem(nameItem);
}

void CMenuListCtrl::FinishEdit() {
    if (m_editingRow < 0)
        return;
    QWidget* editor = indexWidget(model()->index(m_editingRow, kNameColumn));
    if (!editor)
        return;
    // Commit comes before close, or the typed text would be lost.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// For a viewport 201 wide, 0.6 of it is 120.6, cut to 120: Name gets 118 and Type 81, so the
// columns end 2 pixels short of the edge.
void CMenuListCtrl::FitColumns() {
    const int w = viewport()->width();
    const int name = static_cast<int>(w * 0.6);
    setColumnWidth(kNameColumn, name - 2);
    setColumnWidth(kTypeColumn, w - name);
}

void CMenuListCtrl::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    FitColumns();
    const int row = SelectedRow();
    if (row >= 0)
        scrollToItem(item(row, kNameColumn));
}

// Noted on press because cellClicked comes on release and carries no position.
void CMenuListCtrl::mousePressEvent(QMouseEvent* event) {
    m_lastTap = event->position().toPoint();
    QTableWidget::mousePressEvent(event);
}

// An open edit is ended first, so its name is committed before the selection moves and
// menuRequested goes out. Away from the rows the selection stays as it was and the signal says
// false.
void CMenuListCtrl::OpenMenuAt(QPoint viewportPos) {
    m_lastTap = viewportPos;
    if (m_editingRow >= 0) {
        FinishEdit();
        setFocus();
    }
    const int row = rowAt(viewportPos.y());
    if (row >= 0) {
        SelectRow(row);
        setFocus();
    }
    emit menuRequested(viewportPos, row >= 0);
}

bool CMenuListCtrl::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (QGesture* g = gestures->gesture(Qt::TapAndHoldGesture)) {
            // Just the finished hold opens the menu; earlier states are accepted so that the
            // gesture stays with this control.
            if (g->state() == Qt::GestureFinished) {
                OpenMenuAt(viewport()->mapFromGlobal(
                    static_cast<QTapAndHoldGesture*>(g)->position().toPoint()));
            }
            gestures->accept(g);
            return true;
        }
    }
    return QTableWidget::viewportEvent(event);
}

void CMenuListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = viewport()->mapFromGlobal(event->globalPos());
    // With the menu key the popup belongs to the current row, not to the pointer.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const int row = currentRow();
        at = row >= 0 ? visualItemRect(item(row, kNameColumn)).center() : QPoint(2, 2);
    }
    OpenMenuAt(at);
    event->accept();
}

void CMenuListCtrl::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int row = currentRow();
    // Insert and Delete are sent even without a current row, so the receiver must cope with none.
    // Plain Up and Down, and Space or F2 without a row, go on to the table.
    switch (event->key()) {
        case Qt::Key_Insert:
            emit commandRequested(kInsertField);
            return;
        case Qt::Key_Delete:
            emit commandRequested(kRemoveField);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (ctrl) {
                emit commandRequested(event->key() == Qt::Key_Up ? kMoveFieldUp : kMoveFieldDown);
                return;
            }
            break;
        case Qt::Key_Space:
            if (row >= 0) {
                emit editFieldType(row);
                return;
            }
            break;
        case Qt::Key_F2:
            if (row >= 0) {
                EditName(row);
                return;
            }
            break;
        default:
            break;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace tabellan
