/*
 * Reports the life of an in-place editor and takes over the keys that end it. createEditor sends
 * editStarted once the editor exists, and destroyEditor sends editEnded however the edit was
 * closed, so a listener can pair the two.
 */
#include "editing/in_place_edit_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

namespace tabellan {

CInPlaceEditDelegate::CInPlaceEditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* CInPlaceEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setFrame(true);
    // A screen reader names the edit after its column, or its list.
    if (editor) {
        QString name = index.model()->headerData(index.column(), Qt::Horizontal).toString();
        // Item views pass their viewport as the editor's parent, so the view itself is one level
        // up.
        const QWidget* view = parent ? parent->parentWidget() : nullptr;
        if (name.isEmpty() && view)
            name = view->accessibleName();
        editor->setAccessibleName(name);
    }
    emit editStarted(index);
    return editor;
}

bool CInPlaceEditDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Accepting the shortcut override makes Qt deliver the key as a normal press instead
            // of firing a shortcut. The press that follows does the work.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (key == Qt::Key_Escape) {
                    emit closeEditor(editor, RevertModelCache);
                } else {
                    // The commit must come first, since closing gives up the editor whose text it
                    // reads.
                    emit commitData(editor);
                    emit closeEditor(editor, NoHint);
                }
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void CInPlaceEditDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::destroyEditor(editor, index);
    emit editEnded(index);
}

}  // namespace tabellan
