/*
 * Turns a help topic into a file URL and has the desktop open it. ShowHelp gets the URL from
 * TopicUrl, which checks the topic and finds the page through HelpFolder. It then writes a small
 * page that redirects to that URL and opens this one, or the URL itself when the small page cannot
 * be written. ShowHelp sets m_failure before it knows the outcome, so the text means something
 * only after it returned false.
 */
#include "platform/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "platform/desktop_handlers.h"

namespace tabellan {

namespace {

constexpr const char* kHelpPage = "Tabellan.htm";

// An empty folder is refused because QDir takes it for the working folder, where an unset variable
// could then match a page.
bool HasPage(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(kHelpPage)).isFile();
}

// A private folder of this user for the forwarding pages.
QString ForwardFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString folder = QDir(base).filePath(QStringLiteral("tabellan-help"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

}  // namespace

QString CDesktopHelpViewer::HelpFolder() {
    const QString fromEnv = qEnvironmentVariable("TABELLAN_HELP_DIR");
    if (HasPage(fromEnv))
        return fromEnv;
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/tabellan/help"));
    if (HasPage(installed))
        return QDir::cleanPath(installed);
#ifdef TABELLAN_SOURCE_HELP_DIR
    if (HasPage(QStringLiteral(TABELLAN_SOURCE_HELP_DIR)))
        return QStringLiteral(TABELLAN_SOURCE_HELP_DIR);
#endif
    return {};
}

QString CDesktopHelpViewer::TopicUrl(const QString& topic) {
    // The first "#" splits the topic; a second one stays in the anchor and fails the pattern
    // below. A topic without "#" has an empty anchor, which passes and gives a URL without a
    // fragment.
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    const QString page = hash < 0 ? topic : topic.left(hash);
    const QString anchor = hash < 0 ? QString() : topic.mid(hash + 1);
    // Only the program's own page, and anchors made of plain name characters.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]*$"));
    if (page.compare(QLatin1String(kHelpPage), Qt::CaseInsensitive) != 0 ||
        !plain.match(anchor).hasMatch())
        return {};
    const QString folder = HelpFolder();
    if (folder.isEmpty())
        return {};
    // Built from kHelpPage, not from `page`, which may differ in case and so miss the file on a
    // case-sensitive file system.
    QUrl url = QUrl::fromLocalFile(QDir(folder).absoluteFilePath(kHelpPage));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url.toString(QUrl::FullyEncoded);
}

bool CDesktopHelpViewer::ShowHelp(const QString& topic) {
    const QString url = TopicUrl(topic);
    if (url.isEmpty()) {
        m_failure = QCoreApplication::translate("tabellan::IHelpViewer", kNoPages);
        return false;
    }
    // Set ahead of the steps below, as a false from any of them is reported as a missing viewer.
    m_failure = QCoreApplication::translate("tabellan::IHelpViewer", kNoViewer);
    if (!CDesktopHandlers::CanOpen(QUrl(url)))
        return false;
    // The forwarding page: opened without an anchor, it sends the browser
    // to the page at the anchor. The URL holds only encoded characters.
    QString name = topic;
    // "Tabellan.htm#Sort_Records" gives "Tabellan_htm_Sort_Records.html", so showing a topic again
    // replaces its page instead of adding one.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    const QString forward = QDir(ForwardFolder()).filePath(name + QStringLiteral(".html"));
    // QSaveFile puts the page in place only at commit, so a browser never reads half of it.
    QSaveFile file(forward);
    if (file.open(QIODevice::WriteOnly)) {
        const QString html = QStringLiteral(
                                 "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                 "<meta http-equiv=\"refresh\" content=\"0; url=%1\">"
                                 "<title>Tabellan Help</title></head><body>"
                                 "<a href=\"%1\">Tabellan Help</a></body></html>\n")
                                 .arg(url);
        file.write(html.toUtf8());
        if (file.commit())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(forward));
    }
    // Without a forwarding page the help still opens, though perhaps not at the anchor.
    return QDesktopServices::openUrl(QUrl(url));
}

}  // namespace tabellan
