/*
 * Passes the engine's messages and waits on to the current platform services.
 */
#include "platform/platform_reporter.h"

#include <QString>

#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/wait_cursor.h"

namespace tabellan {

void CPlatformReporter::ShowMessage(const std::string& text) {
    // Qualified, since the member of the same name hides the free function.
    tabellan::ShowMessage(m_parent, QString::fromStdString(text));
}

void CPlatformReporter::BeginWait() {
    CPlatformServices::Current().WaitCursor().Begin();
}

void CPlatformReporter::EndWait() {
    CPlatformServices::Current().WaitCursor().End();
}

}  // namespace tabellan
