/*
 * Pushes one application override cursor for each Begin and pops one for each matching End.
 */
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QCursor>

#include "platform/platform_services.h"

namespace tabellan {

void CQtWaitCursor::Begin() {
    ++m_depth;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CQtWaitCursor::End() {
    // An unmatched End must not pop an override cursor that other code pushed on the shared stack.
    if (m_depth == 0)
        return;
    --m_depth;
    QApplication::restoreOverrideCursor();
}

CWaitCursorScope::CWaitCursorScope() {
    CPlatformServices::Current().WaitCursor().Begin();
}

CWaitCursorScope::~CWaitCursorScope() {
    End();
}

void CWaitCursorScope::End() {
    if (!m_active)
        return;
    m_active = false;
    CPlatformServices::Current().WaitCursor().End();
}

}  // namespace tabellan
