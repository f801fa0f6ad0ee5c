#include "export/vdir_store.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "file_io.h"

namespace tabellan {

namespace {

bool MakeFolders(const std::string& folder, std::string& error) {
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/')
            continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create the folder " + part + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

std::string VersionText(const CFileIdentity& id) {
    return std::to_string(id.device) + ":" + std::to_string(id.inode) + ":" +
           std::to_string(id.size) + ":" + std::to_string(id.modifiedNs);
}

std::optional<CFileIdentity> ParseVersion(const std::string& text) {
    unsigned long long device = 0, inode = 0;
    long long size = 0, modified = 0;
    if (std::sscanf(text.c_str(), "%llu:%llu:%lld:%lld", &device, &inode, &size, &modified) != 4)
        return std::nullopt;
    CFileIdentity id;
    id.device = static_cast<dev_t>(device);
    id.inode = static_cast<ino_t>(inode);
    id.size = size;
    id.modifiedNs = modified;
    return id;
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

bool CVdirStore::List(const std::string& uidPrefix, std::vector<CStoredItem>& items,
                      std::string& error) {
    items.clear();
    DIR* dir = ::opendir(m_folder.c_str());
    if (!dir) {
        error = "cannot read the folder " + m_folder + ": " + std::strerror(errno);
        return false;
    }
    const std::string ext = PimFileExtension(m_kind);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= ext.size() || !name.starts_with(uidPrefix) || !name.ends_with(ext))
            continue;
        CStoredItem item;
        item.uid = name.substr(0, name.size() - ext.size());
        if (!IsPlainUid(item.uid))
            continue;
        CFileSource source(ItemPath(item.uid));
        std::vector<uint8_t> bytes;
        // A file that is not a regular one, or too large to be an item, is
        // not one of ours.
        if (!source.Read(kMaxItemBytes + 1, bytes).IsOk() || bytes.size() > kMaxItemBytes ||
            !source.Identity())
            continue;
        item.version = VersionText(*source.Identity());
        item.content.assign(bytes.begin(), bytes.end());
        items.push_back(std::move(item));
    }
    ::closedir(dir);
    return true;
}

CPutResult CVdirStore::Put(const std::string& uid, const std::string& content,
                           const std::string& version) {
    CPutResult result;
    if (!IsPlainUid(uid)) {
        result.error = "the item's UID cannot name a file";
        return result;
    }
    const std::string path = ItemPath(uid);
    std::optional<CFileIdentity> expected;
    if (!version.empty()) {
        expected = ParseVersion(version);
        // The file as it was read must still be there: one that was removed
        // meanwhile is not written anew.
        if (!expected || IdentityOf(path) != expected) {
            result.outcome = EPutOutcome::kConflict;
            result.error = "the file " + path + " was changed by another program since it was read";
            return result;
        }
    }
    CAtomicFileSink sink(
        path, expected ? CAtomicFileSink::EMode::kReplace : CAtomicFileSink::EMode::kCreateNew,
        expected);
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    CStatus status = sink.Open();
    if (status.IsOk())
        status = sink.Write(bytes, content.size());
    if (status.IsOk())
        status = sink.Commit();
    if (status.IsOk()) {
        result.outcome = expected ? EPutOutcome::kReplaced : EPutOutcome::kAdded;
        return result;
    }
    sink.Abort();
    if (status.Code() == CStatus::ECode::kExists ||
        status.Code() == CStatus::ECode::kChangedOnDisk) {
        result.outcome = EPutOutcome::kConflict;
        result.error = "the file " + path + " was changed by another program since it was read";
        return result;
    }
    result.error = "cannot write " + path + ": " + status.Message();
    return result;
}

CPutResult CVdirStore::Remove(const std::string& uid, const std::string& version) {
    CPutResult result;
    if (!IsPlainUid(uid)) {
        result.error = "the item's UID cannot name a file";
        return result;
    }
    const std::string path = ItemPath(uid);
    const std::optional<CFileIdentity> now = IdentityOf(path);
    if (!now) {
        result.outcome = EPutOutcome::kRemoved;
        return result;
    }
    if (ParseVersion(version) != now) {
        result.outcome = EPutOutcome::kConflict;
        result.error = "the file " + path + " was changed by another program since it was read";
        return result;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        result.error = "cannot remove " + path + ": " + std::strerror(errno);
        return result;
    }
    result.outcome = EPutOutcome::kRemoved;
    return result;
}

}  // namespace tabellan
