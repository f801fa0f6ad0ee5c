/*
 * Saves the selected files of a client's result list one after another and records what became of
 * each. PrepareAndCount comes first, so that unopened archives have their members; Run then lends
 * the cancel flag and a progress callback to the session, and RunFiles passes each selected file
 * to DownloadOne. The chosen folder and the list of unreachable servers carry over from file to
 * file.
 */
#include "download_run.h"

#include <sys/stat.h>

#include "catalogue_client.h"
#include "download_name.h"

namespace tabellan {

CDownloadRun::CDownloadRun(CCatalogueClient& client, IDownloadPrompts& prompts,
                           const std::atomic<bool>& cancel)
    : m_client(client), m_prompts(prompts), m_cancel(cancel) {}

// An archive counts through its selected members, not itself. A failed listing does not stop the
// count; failures may be null.
int CDownloadRun::PrepareAndCount(CCatalogueClient& client, std::vector<SFailure>* failures) {
    int count = 0;
    for (const auto& owned : client.Items()) {
        CCatalogueItem& item = *owned;
        if (item.IsFile()) {
            count += item.Selected() ? 1 : 0;
            continue;
        }
        if (item.Selected() && !item.m_membersFetched) {
            if (const CStatus s = client.FetchMembers(item); !s.IsOk() && failures)
                failures->push_back({item.m_name, s.Message()});
        }
        for (const auto& member : item.Members())
            count += member->Selected() ? 1 : 0;
    }
    return count;
}

// Asks only when the first file is due, so a run with nothing selected never asks.
bool CDownloadRun::EnsureFolder() {
    if (m_folder)
        return true;
    std::optional<std::string> folder = m_prompts.AskFolder();
    if (!folder) {
        m_folderCancelled = true;
        return false;
    }
    // Paths are made by plain joining: "/a/b" and "x.pdb" would otherwise give "/a/bx.pdb".
    if (folder->empty() || folder->back() != '/')
        *folder += '/';
    m_folder = std::move(folder);
    return true;
}

void CDownloadRun::Run() {
    CHttpSession& session = m_client.Session();
    session.SetCancelFlag(&m_cancel);
    session.SetProgress(
        [this](uint64_t received, uint64_t expected) { m_prompts.OnBytes(received, expected); });
    RunFiles();
    // The session outlasts this call, so it must not keep the flag or a callback that holds this
    // run.
    session.SetCancelFlag(nullptr);
    session.SetProgress({});
    // A cancel that comes after the last file was saved does not count: 3 saved of 3 planned is a
    // complete run.
    m_cancelled = m_cancel.load() && m_saved < m_planned;
}

void CDownloadRun::RunFiles() {
    const auto& items = m_client.Items();
    // Counted up front, so that Planned is right even when the loop below ends early.
    m_planned = 0;
    for (const auto& item : items) {
        if (item->IsFile())
            m_planned += item->Selected() ? 1 : 0;
        for (const auto& member : item->Members())
            m_planned += member->Selected() ? 1 : 0;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const CCatalogueItem& item = *items[i];
        const int position = static_cast<int>(i);
        if (item.IsFile()) {
            if (!item.Selected())
                continue;
            if (m_cancel.load())
                break;
            if (!EnsureFolder())
                return;
            DownloadOne(item, position, item.m_name, ".pdb");
            continue;
        }
        for (const auto& member : item.Members()) {
            if (!member->Selected())
                continue;
            // Leaves only the inner loop, but the same test stops every later file and member
            // before it starts.
            if (m_cancel.load())
                break;
            if (!EnsureFolder())
                return;
            DownloadOne(*member, position, item.m_name, "");
        }
    }
}

const std::string& CDownloadRun::ServerOf(const CCatalogueItem& item) const {
    return item.IsMember() ? m_client.Servers().catalogue : m_client.Servers().download;
}

// Each call ends either in m_saved or in one entry in m_failures, so m_count is the sum of both. A
// new way out must keep to this.
void CDownloadRun::DownloadOne(const CCatalogueItem& item, int position,
                               const std::string& shownName, const std::string& suffix) {
    m_prompts.OnFile(position, shownName);
    ++m_count;
    const std::optional<std::string> fileName = DownloadFileName(item.m_name, suffix);
    if (!fileName) {
        m_failures.push_back({item.m_name, "the name cannot be used for a file"});
        return;
    }
    std::string path = *m_folder + *fileName;
    m_lastPath = path;
    bool replace = false;
    struct stat st {};
    // lstat looks at a link itself, so a link is refused as not a regular file instead of being
    // followed.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            m_failures.push_back({item.m_name, "\"" + path + "\" exists and is not a file"});
            return;
        }
        switch (m_prompts.AskExisting(path)) {
            case IDownloadPrompts::EExisting::kReplace:
                replace = true;
                break;
            case IDownloadPrompts::EExisting::kKeepBoth:
                // replace stays false here; it becomes true only when the user chose to replace.
                path = *m_folder + FreeFileName(*m_folder, *fileName);
                m_lastPath = path;
                break;
            case IDownloadPrompts::EExisting::kSkip:
                m_failures.push_back({item.m_name, "skipped: \"" + path + "\" exists"});
                return;
        }
    }
    const std::string& server = ServerOf(item);
    for (const auto& [down, why] : m_unreachable) {
        if (down == server) {
            m_failures.push_back({item.m_name, "not tried: " + why});
            return;
        }
    }
    const CStatus s = m_client.Download(item, path, replace);
    if (s.IsOk()) {
        ++m_saved;
        return;
    }
    m_failures.push_back({item.m_name, s.Message()});
    // Other errors concern this file alone, so the server's next file is still tried.
    if (s.Is(CStatus::ECode::kUnreachable))
        m_unreachable.emplace_back(server, s.Message());
}

}  // namespace tabellan
