#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "storage_locations.h"

namespace tabellan {

class ISettingsStore;

// Where databases live on a Linux desktop: the documents folder ("main
// memory") and the mounted removable volumes ("storage cards").
//
// Documents folder, first that applies: the override given with
// SetDocumentsOverride() (the --documents option), the setting
// "DocumentsFolder", the user's documents folder (XDG). Storage cards: the
// folders directly under /media/$USER and /run/media/$USER, in name order.
// LocationNdx comes from the settings store at each call.
class CDesktopStorageLocations : public IStorageLocations {
public:
    // The media roots default to /media/$USER and /run/media/$USER.
    CDesktopStorageLocations();
    explicit CDesktopStorageLocations(QStringList mediaRoots);

    void SetDocumentsOverride(const QString& folder) { m_documentsOverride = folder; }
    // The settings store read for the folder and LocationNdx; not owned.
    // Null (the default) means CPlatformServices::Current().Settings().
    void SetSettings(const ISettingsStore* settings) { m_settings = settings; }

    std::string DocumentsFolder() const override;
    std::vector<std::string> StorageCards() const override;
    int LocationNdx() const override;

    QString DocumentsFolderQ() const;
    QStringList StorageCardsQ() const;

private:
    const ISettingsStore& Settings() const;

    QStringList m_mediaRoots;
    QString m_documentsOverride;
    const ISettingsStore* m_settings = nullptr;
};

}  // namespace tabellan
