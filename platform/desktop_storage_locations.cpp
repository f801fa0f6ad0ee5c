/*
 * Finds the folders where databases can live, working on QString paths and converting to
 * std::string only for the IStorageLocations methods. Settings, folders and mounts are read anew
 * at each call, so a changed setting or a newly mounted volume shows up the next time; only the
 * media roots are fixed at construction.
 */
#include "platform/desktop_storage_locations.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "platform/platform_services.h"
#include "platform/settings_store.h"

namespace tabellan {

namespace {

QStringList DefaultMediaRoots() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    // An empty name would make /media/ itself a root and list its subfolders as cards; a slash
    // would point the root at some deeper folder.
    if (user.isEmpty() || user.contains(QLatin1Char('/')))
        return {};
    return {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user};
}

QString WithoutTrailingSlash(QString path) {
    path = QDir::cleanPath(path);
    // The size test keeps the root folder "/" from becoming an empty path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

}  // namespace

CDesktopStorageLocations::CDesktopStorageLocations()
    : CDesktopStorageLocations(DefaultMediaRoots()) {}

CDesktopStorageLocations::CDesktopStorageLocations(QStringList mediaRoots)
    : m_mediaRoots(std::move(mediaRoots)) {}

const ISettingsStore& CDesktopStorageLocations::Settings() const {
    return m_settings ? *m_settings : CPlatformServices::Current().Settings();
}

QString CDesktopStorageLocations::DocumentsFolderQ() const {
    // A relative override or setting is resolved against the current directory at the time of the
    // call.
    if (!m_documentsOverride.isEmpty())
        return WithoutTrailingSlash(QDir(m_documentsOverride).absolutePath());
    const QString fromSettings = Settings().ReadString(settings::kDocumentsFolder, {});
    if (!fromSettings.isEmpty())
        return WithoutTrailingSlash(QDir(fromSettings).absolutePath());
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return WithoutTrailingSlash(docs);
}

QStringList CDesktopStorageLocations::StorageCardsQ() const {
    QStringList cards;
    for (const QString& root : m_mediaRoots) {
        QDir dir(root);
        if (!dir.exists())
            continue;
        // Folders the user can't read are left out.
        const QStringList names =
            dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
        for (const QString& name : names)
            cards << dir.filePath(name);
    }
    // Name order across both roots, by the volume's own name.
    std::stable_sort(cards.begin(), cards.end(), [](const QString& a, const QString& b) {
        // Names that differ only in case compare equal, and the stable sort then keeps root order:
        // /media/ann/USB stays before /run/media/ann/usb.
        return QDir(a).dirName().compare(QDir(b).dirName(), Qt::CaseInsensitive) < 0;
    });
    return cards;
}

std::string CDesktopStorageLocations::DocumentsFolder() const {
    return DocumentsFolderQ().toStdString();
}

std::vector<std::string> CDesktopStorageLocations::StorageCards() const {
    std::vector<std::string> cards;
    for (const QString& card : StorageCardsQ())
        cards.push_back(card.toStdString());
    return cards;
}

int CDesktopStorageLocations::LocationNdx() const {
    return Settings().ReadInt(settings::kLocationNdx, 0);
}

}  // namespace tabellan
