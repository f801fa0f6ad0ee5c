/*
 * Carries a field message as a Qt event, delivered either at once or through the event queue.
 */
#include "widgets/field_message.h"

#include <QCoreApplication>

namespace tabellan {

CFieldMessage::CFieldMessage(int message, QWidget* control)
    : QEvent(Type()), m_message(message), m_control(control) {}

QEvent::Type CFieldMessage::Type() {
    // The static keeps one registered number; registering on every call would give each message a
    // different type.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void CFieldMessage::Send(QWidget* receiver, int message, QWidget* control) {
    if (!receiver)
        return;
    CFieldMessage event(message, control);
    QCoreApplication::sendEvent(receiver, &event);
}

void CFieldMessage::Post(QWidget* receiver, int message, QWidget* control) {
    if (!receiver)
        return;
    // The event queue takes ownership of a posted event, so it must be on the heap.
    QCoreApplication::postEvent(receiver, new CFieldMessage(message, control));
}

}  // namespace tabellan
