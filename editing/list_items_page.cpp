/*
 * Edits an ordered list of texts in a QListWidget and copies it from and to m_items through
 * DoDataExchange. Keys and menu requests reach eventFilter, which turns them into command ids for
 * OnCommand or opens the popup, whose actions end in OnCommand too. m_labelEditRow, set and reset
 * by the delegate's signals, tells the other methods whether an in-place edit is open. Adding,
 * deleting, moving and saving call FinishEdit first, so that they work on the text just typed.
 */
#include "editing/list_items_page.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "editing/in_place_edit_delegate.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "schema_rules.h"

namespace tabellan {

CListItemsPage::CListItemsPage(QWidget* parent) : CFieldTypePage(kTemplateId, parent) {
    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(kList));
    m_list->setAccessibleName(tr("List Items"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_list->setUniformItemSizes(true);
    auto* delegate = new CInPlaceEditDelegate(m_list);
    m_list->setItemDelegate(delegate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    // The list itself receives keys and focus changes, while its viewport receives mouse presses
    // and gestures, so both need the filter.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->grabGesture(Qt::TapAndHoldGesture);

    connect(delegate, &CInPlaceEditDelegate::editStarted, this, [this](const QModelIndex& index) {
        m_labelEditRow = index.row();
        CPlatformServices::Current().InputPanel().Show();
    });
    connect(delegate, &CInPlaceEditDelegate::editEnded, this, [this](const QModelIndex&) {
        CPlatformServices::Current().InputPanel().Hide();
        m_labelEditRow = -1;
    });
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { emit selectionStateChanged(HasSelection()); });
}

bool CListItemsPage::HasSelection() const {
    return !m_list->selectedItems().isEmpty();
}

// A row out of range clears the selection, which covers SelectRow(0) on a list that has no rows.
void CListItemsPage::SelectRow(int row) {
    if (row < 0 || row >= m_list->count()) {
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_list->scrollToItem(m_list->item(row));
}

// Loading rebuilds the rows from m_items. Saving checks the rows from the top and stops at the
// first refused one; m_items is replaced after all have passed, so a refusal leaves the old items
// in place.
bool CListItemsPage::DoDataExchange(bool save) {
    if (!save) {
        m_list->clear();
        for (const QString& item : m_items) {
            auto* row = new QListWidgetItem(item, m_list);
            row->setFlags(row->flags() | Qt::ItemIsEditable);
        }
        SelectRow(0);
        // Sent outright, because an empty list loaded over an empty one changes no selection and
        // would raise no signal.
        emit selectionStateChanged(HasSelection());
        return true;
    }
    FinishEdit();
    for (int i = 0; i < m_list->count(); ++i) {
        const QString text = m_list->item(i)->text();
        QString refusal;
        if (text.isEmpty())
            refusal = QCoreApplication::translate("tabellan::CListItemsPage", kEmptyItemMessage);
        else if (m_codePage)
            refusal =
                QString::fromStdString(CheckListItem(*m_codePage, text.toStdU16String()).Message());
        if (!refusal.isEmpty()) {
            ShowMessage(this, refusal);
            SelectRow(i);
            StartEdit(i);
            return false;
        }
    }
    m_items.clear();
    for (int i = 0; i < m_list->count(); ++i)
        m_items << m_list->item(i)->text();
    return true;
}

// QListWidget keeps its commit and close slots protected, so the delegate's signals are raised by
// name and the view reacts as if the editor had ended by itself. The commit must come first:
// closing the editor alone would drop the typed text.
void CListItemsPage::FinishEdit() {
    if (m_labelEditRow < 0)
        return;
    QWidget* editor = m_list->indexWidget(m_list->model()->index(m_labelEditRow, 0));
    if (editor) {
        QMetaObject::invokeMethod(m_list->itemDelegate(), "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(
            m_list->itemDelegate(), "closeEditor", Q_ARG(QWidget*, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

void CListItemsPage::OnCommand(int id) {
    switch (id) {
        case kAdd:
            Add();
            break;
        case kDelete:
            Delete();
            break;
        case kMoveUp:
            Move(-1);
            break;
        case kMoveDown:
            Move(1);
            break;
        case kRename:
            // Rename takes the row under the last press or popup point, not the selected one. A
            // point beside the rows gives row -1, which Rename ignores.
            Rename(m_list->indexAt(m_lastTap).row());
            break;
        default:
            break;
    }
}

void CListItemsPage::StartEdit(int row) {
    QListWidgetItem* item = m_list->item(row);
    if (!item)
        return;
    // Focus moves before the editor opens; taken afterwards, it would pull the focus out of the
    // editor.
    m_list->setFocus();
    m_list->setCurrentItem(item);
    m_list->editItem(item);
}

// The new row goes below the selected one, or to the end when none is selected: with row 1 of
// three selected it becomes row 2. It starts empty, and saving refuses it until it has text.
void CListItemsPage::Add() {
    FinishEdit();
    emit selectionStateChanged(true);
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    const int row = selected.isEmpty() ? m_list->count() : m_list->row(selected.first()) + 1;
    auto* item = new QListWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_list->insertItem(row, item);
    SelectRow(row);
    StartEdit(row);
}

// takeItem gives up ownership, so the item is deleted here. The selection then goes to the row
// above: deleting row 2 selects row 1, deleting row 0 selects the new row 0.
void CListItemsPage::Delete() {
    FinishEdit();
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    for (QListWidgetItem* item : selected) {
        const int row = m_list->row(item);
        delete m_list->takeItem(row);
        if (m_list->count() == 0)
            emit selectionStateChanged(false);
        else
            SelectRow(row == 0 ? 0 : row - 1);
    }
}

void CListItemsPage::Move(int by) {
    FinishEdit();
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_list->row(selected.first());
    const int to = row + by;
    if (to < 0 || to >= m_list->count())
        return;
    m_list->setUpdatesEnabled(false);
    // The target counts rows after the removal: moving A down in A, B, C leaves B, C, and
    // inserting at 1 gives B, A, C.
    QListWidgetItem* item = m_list->takeItem(row);
    m_list->insertItem(to, item);
    SelectRow(to);
    m_list->setUpdatesEnabled(true);
}

void CListItemsPage::Rename(int row) {
    if (row >= 0)
        StartEdit(row);
}

QMenu* CListItemsPage::OpenMenu(QPoint viewportPos) {
    m_lastTap = viewportPos;
    const int row = m_list->indexAt(viewportPos).row();
    if (row >= 0) {
        SelectRow(row);
        m_list->setFocus();
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The triggered handler copies the id because the menu stays open after this method has
    // returned.
    auto add = [&](const QString& text, int id, bool enabled) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::number(id));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    };
    add(tr("&New"), kAdd, true);
    add(tr("&Rename"), kRename, row >= 0);
    add(tr("Move &Up"), kMoveUp, row >= 0);
    add(tr("Move &Down"), kMoveDown, row >= 0);
    add(tr("&Delete"), kDelete, row >= 0);
    menu->popup(m_list->viewport()->mapToGlobal(viewportPos));
    return menu;
}

bool CListItemsPage::eventFilter(QObject* watched, QEvent* event) {
    const bool onViewport = watched == m_list->viewport();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (onViewport)
                m_lastTap = static_cast<QMouseEvent*>(event)->position().toPoint();
            break;
        case QEvent::FocusIn:
            // Focus on the list without an open edit needs no input panel; during an edit the
            // panel must stay.
            if (!onViewport && m_labelEditRow < 0)
                CPlatformServices::Current().InputPanel().Hide();
            break;
        case QEvent::Gesture:
            if (onViewport) {
                auto* gestures = static_cast<QGestureEvent*>(event);
                if (QGesture* g = gestures->gesture(Qt::TapAndHoldGesture)) {
                    if (g->state() == Qt::GestureFinished) {
                        const QPoint at = m_list->viewport()->mapFromGlobal(
                            static_cast<QTapAndHoldGesture*>(g)->position().toPoint());
                        OpenMenu(at);
                    }
                    gestures->accept(g);
                    return true;
                }
            }
            break;
        case QEvent::ContextMenu: {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            QPoint at = m_list->viewport()->mapFromGlobal(menuEvent->globalPos());
            // The menu key has no pointer position, so the popup opens on the middle of the
            // current row, or near the corner when there is none.
            if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
                const QRect current = m_list->visualItemRect(m_list->currentItem());
                at = current.isValid() ? current.center() : QPoint(2, 2);
            }
            OpenMenu(at);
            return true;
        }
        case QEvent::KeyPress:
            // While an edit is open these keys are left alone, so Insert or Delete cannot change
            // rows under the editor.
            if (!onViewport && m_labelEditRow < 0) {
                auto* key = static_cast<QKeyEvent*>(event);
                const bool ctrl = key->modifiers() & Qt::ControlModifier;
                if (key->key() == Qt::Key_Insert) {
                    OnCommand(kAdd);
                    return true;
                }
                if (key->key() == Qt::Key_Delete && HasSelection()) {
                    OnCommand(kDelete);
                    return true;
                }
                if (ctrl && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                    OnCommand(key->key() == Qt::Key_Up ? kMoveUp : kMoveDown);
                    return true;
                }
            }
            break;
        default:
            break;
    }
    return CFieldTypePage::eventFilter(watched, event);
}

void CListItemsPage::resizeEvent(QResizeEvent* event) {
    CFieldTypePage::resizeEvent(event);
    // Keeps the current row in view when the page shrinks.
    if (QListWidgetItem* current = m_list->currentItem())
        m_list->scrollToItem(current);
}

}  // namespace tabellan
