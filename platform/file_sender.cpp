/*
 * Sends a file by starting a separate desktop program with the file's absolute path. Both ways end
 * in Start, which finds the program on the PATH and starts it detached, so Started does not tell
 * whether the file arrived.
 */
#include "platform/file_sender.h"

#include "platform/desktop_handlers.h"

#include "platform/platform_services.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tabellan {

namespace {
// An absolute path never begins with '-', so no program can take it for
// an option.
QString AbsolutePath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}
}  // namespace

ESendResult CDesktopFileSender::Start(const char* program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (found.isEmpty())
        return ESendResult::Unavailable;
    return QProcess::startDetached(found, arguments) ? ESendResult::Started : ESendResult::Failed;
}

ESendResult CDesktopFileSender::SendByEmail(const QString& path) {
    // The program is looked for before the handler, so a system lacking both answers Unavailable,
    // not NoHandler. Start looks it up again for its full path.
    if (QStandardPaths::findExecutable(QString::fromLatin1(kMailProgram)).isEmpty())
        return ESendResult::Unavailable;
    if (!CDesktopHandlers::HasHandler(QStringLiteral("x-scheme-handler/mailto")))
        return ESendResult::NoHandler;
    return Start(kMailProgram, {QStringLiteral("--attach"), AbsolutePath(path)});
}

ESendResult CDesktopFileSender::SendByInfrared(const QString& path) {
    return Start(kNearbyProgram, {AbsolutePath(path)});
}

}  // namespace tabellan
