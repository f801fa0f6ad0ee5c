/*
 * Gives the program's input controls their shared handling of the read-only state, movement
 * between fields and the input panel. A control passes its events to the handlers here, and a true
 * result tells it that the event is used up. Whatever concerns the form goes as a message to the
 * parent widget. The handlers do not clear the read-only flag themselves; they ask the parent to
 * leave the viewing state.
 */
#include "widgets/field_control.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTapAndHoldGesture>
#include <QWidget>

#include "platform/input_panel.h"
#include "platform/platform_services.h"
#include "widgets/field_message.h"

namespace tabellan {

CFieldControl::CFieldControl(QWidget* self) : m_self(self) {}

void CFieldControl::SetReadOnlyFlag(bool on) {
    if (m_readOnly == on)
        return;
    // Stored before the virtual call, because overrides read the new state through ReadOnlyFlag().
    m_readOnly = on;
    ReadOnlyChanged();
    m_self->update();
}

void CFieldControl::ReadOnlyChanged() {
    if (m_readOnly) {
        // Saved once: a second call while read-only would otherwise store the grey palette and
        // lose the original colours.
        if (!m_paletteSaved) {
            m_savedPalette = m_self->palette();
            m_paletteSaved = true;
        }
        QPalette grey = m_savedPalette;
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            grey.setColor(role, ReadOnlyColour());
        grey.setColor(QPalette::Text, Qt::black);
        m_self->setPalette(grey);
    } else if (m_paletteSaved) {
        m_self->setPalette(m_savedPalette);
        m_paletteSaved = false;
    }
}

bool CFieldControl::HandleHardwareKey(QKeyEvent* event, bool withControl, int alsoNextKey) {
    if (!m_hardwareKeys)
        return false;
    // Shift or Ctrl with an arrow key stays the edit's own (selection).
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad bit is masked out because Qt can set it on plain arrow keys.
    if (mods != Qt::NoModifier)
        return false;
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // A read-only control has nothing to step, so its arrow keys go to the parent without asking
    // UsesVerticalKey().
    if (vertical && !m_readOnly && UsesVerticalKey(event->key()))
        return false;
    int message = 0;
    if (event->key() == Qt::Key_Up)
        message = UWM_PREV_FIELD;
    else if (event->key() == Qt::Key_Down || (alsoNextKey != 0 && event->key() == alsoNextKey))
        message = UWM_NEXT_FIELD;
    if (!message)
        return false;
    CFieldMessage::Send(m_self->parentWidget(), message, withControl ? m_self : nullptr);
    event->accept();
    return true;
}

bool CFieldControl::UsesVerticalKey(int) const {
    return false;
}

bool CFieldControl::HandleViewingKey(QKeyEvent* event) {
    if (!m_readOnly)
        return false;
    const int key = event->key();
    const bool startKey = key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    // Shift is not in the mask, so a capital letter counts as typed but Ctrl+C does not; isPrint()
    // rejects control characters such as Backspace.
    const bool character =
        !startKey && mods == Qt::NoModifier && !typed.isEmpty() && typed[0].isPrint();
    if (!startKey && !character)
        return false;
    CFieldMessage::Send(m_self->parentWidget(), UWM_LEAVE_VIEWING);
    if (startKey) {
        event->accept();
        return true;
    }
    return false;
}

void CFieldControl::LeaveViewingAndFocus() {
    // Sent before the focus moves, so that a parent that clears the flag at once has done so when
    // the focus-in code reads it.
    CFieldMessage::Send(m_self->parentWidget(), UWM_LEAVE_VIEWING);
    m_self->setFocus(Qt::MouseFocusReason);
}

void CFieldControl::PostShowField() {
    CFieldMessage::Post(m_self->parentWidget(), UWM_SHOW_FIELD, m_self);
}

void CFieldControl::ShowInputPanel() {
    CPlatformServices::Current().InputPanel().Show();
}

void CFieldControl::HideInputPanel() {
    CPlatformServices::Current().InputPanel().Hide();
}

bool CFieldControl::HandleEditMenuGesture(QEvent* event,
                                          const std::function<void(QPoint)>& openMenu) {
    if (event->type() != QEvent::Gesture)
        return false;
    auto* gestures = static_cast<QGestureEvent*>(event);
    QGesture* g = gestures->gesture(Qt::TapAndHoldGesture);
    if (!g)
        return false;
    if (g->state() == Qt::GestureFinished)
        openMenu(static_cast<QTapAndHoldGesture*>(g)->position().toPoint());
    // Accepted in every state, although the menu opens only when the gesture finishes.
    gestures->accept(g);
    return true;
}

void CFieldControl::AfterEditFocusIn() {
    if (!ReadOnlyFlag())
        ShowInputPanel();
    PostShowField();
}

bool CFieldControl::HandleViewingPress(QMouseEvent* event) {
    if (!ReadOnlyFlag() || event->button() != Qt::LeftButton)
        return false;
    LeaveViewingAndFocus();
    ShowInputPanel();
    event->accept();
    return true;
}

bool CFieldControl::HandleViewingDoubleClick(QMouseEvent* event) {
    // If the first press already led to the flag being cleared, the double click reaches the edit
    // as usual.
    if (!ReadOnlyFlag())
        return false;
    event->accept();
    return true;
}

}  // namespace tabellan
