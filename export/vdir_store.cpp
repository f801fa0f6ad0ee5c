/*
 * Keeps each item in a file of its own, with the file's existence as the only test for a
 * duplicate; contents are not compared. Open prepares and checks the folder and should come before
 * Put, which does not create it. Put derives the path from the UID and reports the item as added,
 * present or failed.
 */
#include "export/vdir_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_io.h"

namespace tabellan {

namespace {

bool MakeFolders(const std::string& folder, std::string& error) {
    // Starting at 1 skips a leading slash, which would give an empty name. "/a/b" makes "/a", then
    // "/a/b".
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/')
            continue;
        const std::string part = folder.substr(0, at);
        // EEXIST is also reported for a plain file of that name; the check in Open catches this
        // for the last part.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create the folder " + part + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so even a dangling symbolic link counts as an existing item.
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool CVdirStore::Open(std::string& error) {
    if (m_folder.empty()) {
        error = "no folder is set";
        return false;
    }
    if (!MakeFolders(m_folder, error))
        return false;
    struct stat st {};
    // stat follows links, so a link to a folder is accepted.
    if (::stat(m_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = m_folder + " is not a folder";
        return false;
    }
    if (::access(m_folder.c_str(), W_OK | X_OK) != 0) {
        error = "the folder " + m_folder + " cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string CVdirStore::ItemPath(const std::string& uid) const {
    std::string path = m_folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + uid + PimFileExtension(m_kind);
}

CPutResult CVdirStore::Put(const std::string& uid, const std::string& content) {
    CPutResult result;
    // The UID becomes part of the path, so it is checked before the path is built.
    if (!IsPlainUid(uid)) {
        result.error = "the item's UID cannot name a file";
        return result;
    }
    const std::string path = ItemPath(uid);
    if (Exists(path)) {
        result.outcome = EPutOutcome::kPresent;
        return result;
    }
    CAtomicFileSink sink(path, CAtomicFileSink::EMode::kCreateNew);
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    CStatus status = sink.Open();
    if (status.IsOk())
        status = sink.Write(bytes, content.size());
    if (status.IsOk())
        status = sink.Commit();
    if (status.IsOk()) {
        result.outcome = EPutOutcome::kAdded;
        return result;
    }
    sink.Abort();
    if (Exists(path)) {
        // Another program added the same item meanwhile.
        result.outcome = EPutOutcome::kPresent;
        return result;
    }
    result.error = "cannot write " + path + ": " + status.Message();
    return result;
}

}  // namespace tabellan
