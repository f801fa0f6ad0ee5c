/*
 * Uses the message text itself as the key for Qt's translation lookup.
 */
#include "platform/status_text.h"

#include <QCoreApplication>

#include "status.h"

namespace tabellan {

QString CStatusText::Message(const CStatus& status) {
    return QCoreApplication::translate("engine", status.Message().c_str());
}

}  // namespace tabellan
