#pragma once

#include <QString>

#include "catalogue/download_run.h"

class QWidget;

namespace tabellan {

// What a download asks the user on the GUI thread: the folder to save into
// and what to do with a file of the same name. The desktop implementation
// is CDesktopDownloadChoices; tests hand a double to the command or the
// dialog that runs the download.
class IDownloadChoices {
public:
    virtual ~IDownloadChoices() = default;
    // The folder to save into, or an empty text when the user cancels.
    virtual QString ChooseFolder(QWidget* parent) = 0;
    // `path` exists: replace it, keep both, or skip this download.
    virtual IDownloadPrompts::EExisting AskExisting(QWidget* parent, const QString& path) = 0;
};

}  // namespace tabellan
