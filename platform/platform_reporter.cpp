/*
 * Turns the engine's UTF-8 messages into boxes with the default warning icon, and its waits into
 * calls on the current wait cursor.
 */
#include "platform/platform_reporter.h"

#include <QString>

#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/wait_cursor.h"

namespace tabellan {

void CPlatformReporter::ShowMessage(const std::string& text) {
    tabellan::ShowMessage(m_parent, QString::fromStdString(text));
}

void CPlatformReporter::BeginWait() {
    CPlatform::WaitCursor().Begin();
}

void CPlatformReporter::EndWait() {
    CPlatform::WaitCursor().End();
}

}  // namespace tabellan
