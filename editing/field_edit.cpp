/*
 * Turns a Qt line edit into a field control whose viewing state comes from ReadOnlyFlag, with an
 * edit menu of its own. A context menu event and a finished tap-and-hold both end in OpenEditMenu,
 * and the entry chosen comes back as an id to ExecuteEditCommand. Presses, double clicks and keys
 * are looked at here first and go on to QLineEdit when the viewing state or HandleHardwareKey lets
 * them through.
 */
#include "editing/field_edit.h"

#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTapAndHoldGesture>

#include "editing/field_edit_menu.h"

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
            // del() without a selection would remove the character right of the cursor, so Delete
            // acts on selected text only.
            if (hasSelectedText())
                del();
            break;
        case CFieldEditMenu::kSelectAll:
            selectAll();
            break;
        default:
            break;
    }
    setReadOnly(wasReadOnly);
}

void CFieldEdit::OpenEditMenu(QPoint globalPos) {
    setFocus(Qt::PopupFocusReason);
    CFieldEditMenu::Popup(this, globalPos, [this](int id) { ExecuteEditCommand(id); });
}

bool CFieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (QGesture* g = gestures->gesture(Qt::TapAndHoldGesture)) {
            // The menu waits for the finished state, but the gesture is accepted in each state.
            // position() is already in screen coordinates, as the menu needs.
            if (g->state() == Qt::GestureFinished)
                OpenEditMenu(static_cast<QTapAndHoldGesture*>(g)->position().toPoint());
            gestures->accept(g);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CFieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!ReadOnlyFlag())
        ShowInputPanel();
    PostShowField();
}

void CFieldEdit::mousePressEvent(QMouseEvent* event) {
    // While viewing, a left press is spent on leaving that state and showing the input panel. It
    // never reaches QLineEdit, so it neither places the cursor nor starts a selection.
    if (ReadOnlyFlag() && event->button() == Qt::LeftButton) {
        LeaveViewingAndFocus();
        ShowInputPanel();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CFieldEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (ReadOnlyFlag()) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void CFieldEdit::keyPressEvent(QKeyEvent* event) {
    if (HandleHardwareKey(event, true))
        return;
    QLineEdit::keyPressEvent(event);
}

void CFieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    OpenEditMenu(event->globalPos());
    event->accept();
}

void CFieldEdit::ReadOnlyChanged() {
    CFieldControl::ReadOnlyChanged();
    // Qt's own state has to follow the flag, or QLineEdit would still take typing while the flag
    // is set.
    setReadOnly(ReadOnlyFlag());
}

}  // namespace tabellan
