#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tabellan {

class IDownloadChoices;

// The "Download Database ..." command of the document list: the search
// dialog, then the results dialog (again after New Search), then the
// download. One catalogue client serves the whole command.
class CDownloadDatabaseCommand {
public:
    enum class EOutcome {
        kNothing,     // the user left without downloading
        kOpened,      // exactly one file was downloaded and it opened
        kDownloaded,  // a download ran; the document list should refresh
    };

    // Opens a downloaded database as the current document; true when it
    // opened.
    using COpenFile = std::function<bool(const QString& path)>;

    // `choices` (not owned) asks the download's questions; null: the
    // desktop's dialogs.
    explicit CDownloadDatabaseCommand(QWidget* parent, IDownloadChoices* choices = nullptr)
        : m_parent(parent), m_choices(choices) {}

    EOutcome Run(const COpenFile& openFile);

private:
    QWidget* m_parent;
    IDownloadChoices* m_choices;
};

}  // namespace tabellan
