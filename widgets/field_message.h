#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tabellan {

// The private messages between the record form and its field controls. The
// values are the device's (first user message 0x400 plus an offset); in this
// program they travel as a CFieldMessage event sent or posted to the
// control's parent widget.
enum EFieldMessage : int {
    UWM_LEAVE_VIEWING = 0x465,      // a read-only control was tapped
    UWM_NEXT_FIELD = 0x466,         // hardware Down key
    UWM_PREV_FIELD = 0x467,         // hardware Up key
    UWM_SHOW_FIELD = 0x468,         // a control got the focus (posted)
    UWM_RAISE_INPUT_PANEL = 0x47B,  // the form to itself, after creation (posted)
};

// One private message as a Qt event. The control parameter is tracked, so a
// posted message whose control has gone meanwhile arrives with none.
class CFieldMessage : public QEvent {
public:
    CFieldMessage(int message, QWidget* control);

    // The one event type of all field messages, registered on first use.
    static QEvent::Type Type();

    int Message() const { return m_message; }
    // The control given with the message, or null.
    QWidget* Control() const { return m_control.data(); }

    // Sends (synchronously) or posts the message to `receiver`; nothing
    // happens when the receiver is null.
    static void Send(QWidget* receiver, int message, QWidget* control = nullptr);
    static void Post(QWidget* receiver, int message, QWidget* control = nullptr);

private:
    int m_message;
    QPointer<QWidget> m_control;
};

}  // namespace tabellan
