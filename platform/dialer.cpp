/*
 * Finds and starts whatever program places phone calls on the desktop. Probe and PlaceCall each
 * read the command setting afresh and let it win over the "tel:" handler, so a changed setting
 * counts from the next call on. A command gets the bare number as its last argument, while
 * xdg-open gets a "tel:" URL. PlaceCall does not run Probe first, and as programs are started
 * detached, its 0 says only that a process was started.
 */
#include "platform/dialer.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/platform_services.h"
#include "platform/settings_store.h"

namespace tabellan {

namespace {

// How long the look-up of the "tel:" handler may take.
constexpr int kXdgMimeTimeoutMs = 5000;

// A name with a slash is checked as a path, a relative one against the working folder; a bare name
// is looked up on the PATH.
bool IsRunnable(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace

QString CDesktopDialer::TelUrl(const QString& number) {
    // "+" is kept for international numbers: "+46 8;x" becomes "tel:+46%208%3Bx".
    return QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(number, "+"));
}

QStringList CDesktopDialer::SplitCommand(const QString& command) {
    // Blank text gives an empty list, which Probe and PlaceCall take as no command set.
    return QProcess::splitCommand(command.trimmed());
}

QString CDesktopDialer::TelHandler() {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/tel")});
    if (!query.waitForFinished(kXdgMimeTimeoutMs) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        // After a timeout the process is still running, so it is ended before `query` is
        // destroyed.
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    // The answer ends in a line break, which would spoil the file look-up in Probe.
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

EDialerState CDesktopDialer::Probe() {
    const QStringList command = SplitCommand(
        CPlatformServices::Current().Settings().ReadString(QString::fromLatin1(kCommandKey), {}));
    if (!command.isEmpty())
        return IsRunnable(command.first()) ? EDialerState::Ready : EDialerState::Broken;
    const QString handler = TelHandler();
    if (handler.isEmpty())
        return EDialerState::Missing;
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, handler);
    return entry.isEmpty() ? EDialerState::Broken : EDialerState::Ready;
}

int CDesktopDialer::PlaceCall(const CPhoneCallRequest& request) {
    QStringList command = SplitCommand(
        CPlatformServices::Current().Settings().ReadString(QString::fromLatin1(kCommandKey), {}));
    if (!command.isEmpty()) {
        const QString program = command.takeFirst();
        command << request.destination;  // one argument, whatever it holds
        return QProcess::startDetached(program, command) ? 0 : kStartFailed;
    }
    // xdg-open itself, not QDesktopServices: that sends every scheme but
    // "mailto:" to $BROWSER when it is set.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return kStartFailed;
    return QProcess::startDetached(xdgOpen, {TelUrl(request.destination)}) ? 0 : kStartFailed;
}

}  // namespace tabellan
