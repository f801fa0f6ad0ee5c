#pragma once

#include <atomic>
#include <cstdint>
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
    // Bytes of the file in progress received so far, and its length (0 when
    // the server did not say); about ten times a second.
    virtual void OnBytes(uint64_t received, uint64_t expected) {
        (void)received;
        (void)expected;
    }
};

// One download run over the selected items of a client's result list: asks
// for the folder before the first file, saves each selected single file as
// NAME.pdb and each selected member of an archive under its own name, never
// outside the folder and never over an existing file without asking. The
// cancel flag also cancels the client's requests: a file in progress is
// abandoned within a second and leaves nothing behind, and no further file
// is started. Once a server could not be reached (no connection, no answer
// in time, a broken connection), its later files are not tried. Files that
// were not saved are listed with the reason.
class CDownloadRun {
public:
    struct SFailure {
        std::string name;
        std::string reason;
    };

    // The client, the prompts and the flag must outlive the run. Run hands
    // the flag and a progress callback to the client's session while it
    // runs.
    CDownloadRun(CCatalogueClient& client, IDownloadPrompts& prompts,
                 const std::atomic<bool>& cancel);

    // Before a run (on the thread that uses the client): fetches the members
    // of every selected archive that has not been opened (they take its
    // selection) and returns the number of files to download. Members that
    // could not be listed are added to *failures. The session's cancel flag
    // (if set) cancels it.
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
    // True when the cancel flag ended the run before its last file.
    bool Cancelled() const { return m_cancelled; }
    // The files the run was to download (selected files and members).
    int Planned() const { return m_planned; }
    // True when every planned file was saved.
    bool AllSaved() const { return m_saved == m_planned && !m_folderCancelled; }

private:
    void RunFiles();
    bool EnsureFolder();
    void DownloadOne(const CCatalogueItem& item, int position, const std::string& shownName,
                     const std::string& suffix);
    // The server a file comes from (a member from the catalogue server).
    const std::string& ServerOf(const CCatalogueItem& item) const;

    CCatalogueClient& m_client;
    IDownloadPrompts& m_prompts;
    const std::atomic<bool>& m_cancel;
    std::optional<std::string> m_folder;
    bool m_folderCancelled = false;
    bool m_cancelled = false;
    int m_planned = 0;
    // Servers that could not be reached, with the reason.
    std::vector<std::pair<std::string, std::string>> m_unreachable;
    int m_count = 0;
    int m_saved = 0;
    std::string m_lastPath;
    std::vector<SFailure> m_failures;
};

}  // namespace tabellan
