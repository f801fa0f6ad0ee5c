#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace tabellan {

class CCatalogueClient;
class CCatalogueItem;

// What a download run asks of the user and tells about its progress. The
// run calls these on its own thread; an implementation for a GUI hands
// them to the GUI thread and waits for the answer.
class IDownloadPrompts {
public:
    enum class EExisting { kReplace, kKeepBoth, kSkip };

    virtual ~IDownloadPrompts() = default;
    // The folder to save into, asked once before the first file; nullopt
    // when the user cancels (the run then ends).
    virtual std::optional<std::string> AskFolder() = 0;
    // A file of the name exists in the folder: replace it, keep both (the
    // download gets a free name), or skip the download.
    virtual EExisting AskExisting(const std::string& path) = 0;
    // A file is about to be downloaded: the top-level item's position in the
    // result list and its name (an archive's name for its members).
    virtual void OnFile(int position, const std::string& name) = 0;
};

// One download run over the selected items of a client's result list: asks
// for the folder before the first file, saves each selected single file as
// NAME.pdb and each selected member of an archive under its own name, never
// outside the folder and never over an existing file without asking, and
// stops between top-level items when the cancel flag is set. Files that
// could not be saved are listed with the reason.
class CDownloadRun {
public:
    struct SFailure {
        std::string name;
        std::string reason;
    };

    // The client, the prompts and the flag must outlive the run.
    CDownloadRun(CCatalogueClient& client, IDownloadPrompts& prompts,
                 const std::atomic<bool>& cancel);

    // Before a run (on the thread that owns the client): fetches the members
    // of every selected archive that has not been opened (they take its
    // selection) and returns the number of files to download. Members that
    // could not be listed are added to *failures.
    static int PrepareAndCount(CCatalogueClient& client, std::vector<SFailure>* failures);

    void Run();

    // The number of files whose download was started.
    int Count() const { return m_count; }
    // The number of files saved.
    int Saved() const { return m_saved; }
    // The full path of the last file whose download was started.
    const std::string& LastPath() const { return m_lastPath; }
    const std::vector<SFailure>& Failures() const { return m_failures; }
    // True when the user cancelled the choice of the folder.
    bool FolderCancelled() const { return m_folderCancelled; }

private:
    bool EnsureFolder();
    void DownloadOne(const CCatalogueItem& item, int position, const std::string& shownName,
                     const std::string& suffix);

    CCatalogueClient& m_client;
    IDownloadPrompts& m_prompts;
    const std::atomic<bool>& m_cancel;
    std::optional<std::string> m_folder;
    bool m_folderCancelled = false;
    int m_count = 0;
    int m_saved = 0;
    std::string m_lastPath;
    std::vector<SFailure> m_failures;
};

}  // namespace tabellan
