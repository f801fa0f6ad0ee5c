/*
 * Joins QLineEdit to the shared control behaviour: each event handler offers the event to
 * CFieldControl and falls back to QLineEdit when it is not consumed. Tap-and-hold and the context
 * menu event both lead to OpenEditMenu(), whose entries come back as ids to ExecuteEditCommand().
 */
#include "widgets/field_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/field_edit_menu.h"

namespace tabellan {

CFieldEdit::CFieldEdit(QWidget* parent) : QLineEdit(parent), CFieldControl(this) {
    grabGesture(Qt::TapAndHoldGesture);
}

QMenu* CFieldEdit::CreateEditMenu(QWidget* owner) {
    return CFieldEditMenu::Create(owner, [this](int id) { ExecuteEditCommand(id); });
}

void CFieldEdit::ExecuteEditCommand(int command) {
    // The menu works while the read-only flag is set: lift Qt's read-only
    // state for the one command.
    const bool wasReadOnly = isReadOnly();
    setReadOnly(false);
    switch (command) {
        case CFieldEditMenu::kUndo:
            if (isUndoAvailable())
                undo();
            break;
        case CFieldEditMenu::kCut:
            cut();
            break;
        case CFieldEditMenu::kCopy:
            copy();
            break;
        case CFieldEditMenu::kPaste:
            paste();
            break;
        case CFieldEditMenu::kDelete:
            // Without a selection, del() would remove the character to the right of the caret.
            if (hasSelectedText())
                del();
            break;
        case CFieldEditMenu::kSelectAll:
            selectAll();
            break;
        default:
            break;
    }
    // Only Qt's own state was lifted, so the CFieldControl flag and the grey palette are untouched
    // by a command.
    setReadOnly(wasReadOnly);
}

void CFieldEdit::OpenEditMenu(QPoint globalPos) {
    setFocus(Qt::PopupFocusReason);
    CFieldEditMenu::Popup(this, globalPos, [this](int id) { ExecuteEditCommand(id); });
}

bool CFieldEdit::event(QEvent* event) {
    if (HandleEditMenuGesture(event, [this](QPoint at) { OpenEditMenu(at); }))
        return true;
    return QLineEdit::event(event);
}

void CFieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    AfterEditFocusIn();
}

void CFieldEdit::mousePressEvent(QMouseEvent* event) {
    if (!HandleViewingPress(event))
        QLineEdit::mousePressEvent(event);
}

void CFieldEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!HandleViewingDoubleClick(event))
        QLineEdit::mouseDoubleClickEvent(event);
}

void CFieldEdit::keyPressEvent(QKeyEvent* event) {
    // A character typed while read-only passes both tests. QLineEdit inserts it if the parent has
    // cleared the flag by then, and otherwise refuses it because Qt's read-only state is still
    // set.
    if (HandleViewingKey(event) || HandleHardwareKey(event, true))
        return;
    QLineEdit::keyPressEvent(event);
}

void CFieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    OpenEditMenu(event->globalPos());
    event->accept();
}

void CFieldEdit::ReadOnlyChanged() {
    CFieldControl::ReadOnlyChanged();
    // Keeps Qt's state in step with the flag; this is what blocks or allows typing.
    setReadOnly(ReadOnlyFlag());
}

}  // namespace tabellan
