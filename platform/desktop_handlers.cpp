/*
 * Decides whether the desktop can open a URL, and words the message for when it can't. The scheme
 * selects a MIME type, xdg-mime names the default desktop entry for it, and that entry must then
 * be found among the installed applications. Nothing is cached: a lookup that finds xdg-mime
 * starts a process and blocks the calling thread until it ends or times out.
 */
#include "platform/desktop_handlers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>

namespace tabellan {

namespace {

constexpr int kXdgMimeTimeoutMs = 5000;

bool BrowserVariableSet() {
    const QString browser =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("BROWSER"));
    if (browser.trimmed().isEmpty())
        return false;
    // $BROWSER is a list of commands separated by colons; one that exists is enough.
    for (const QString& command : browser.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Arguments are dropped before the check: "firefox --new-tab:w3m" tests firefox, then w3m.
        const QString program = command.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!QStandardPaths::findExecutable(program).isEmpty() ||
            (program.startsWith(QLatin1Char('/')) && QFileInfo(program).isExecutable()))
            return true;
    }
    return false;
}

}  // namespace

QString CDesktopHandlers::DefaultHandler(const QString& mimeType) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // The wait also returns false when the process failed to start, so that case gives an empty
    // name too.
    if (!query.waitForFinished(kXdgMimeTimeoutMs) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        // Killing doesn't wait for the end, so the process gets up to a second to go before query
        // is destroyed.
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool CDesktopHandlers::HasHandler(const QString& mimeType) {
    const QString handler = DefaultHandler(mimeType);
    // A configured default may name an entry that is no longer installed, so the name alone isn't
    // enough.
    return !handler.isEmpty() &&
           !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, handler).isEmpty();
}

bool CDesktopHandlers::CanOpen(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return HasHandler(QStringLiteral("x-scheme-handler/mailto"));
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return BrowserVariableSet() || HasHandler(QStringLiteral("x-scheme-handler/") + scheme);
    // Files are judged by the HTML handler whatever their own type, so a PDF's file URL needs a
    // browser here too.
    if (scheme == QLatin1String("file"))
        return BrowserVariableSet() || HasHandler(QStringLiteral("text/html"));
    return HasHandler(QStringLiteral("x-scheme-handler/") + scheme);
}

QString CDesktopHandlers::MissingText(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return QCoreApplication::translate("tabellan::CDesktopHandlers", kNoMailProgram);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file"))
        return QCoreApplication::translate("tabellan::CDesktopHandlers", kNoBrowser);
    return QCoreApplication::translate("tabellan::CDesktopHandlers", kNoHandler).arg(scheme);
}

}  // namespace tabellan
