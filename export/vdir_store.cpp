/*
 * Keeps each item as a file of its own in one folder, named by its UID and the extension of the
 * store's kind. List reads the files and gives each a version made from the file's identity; Put
 * and Remove take that version back and report a conflict when the file no longer matches it. An
 * empty version tells Put that the item must be new. Open comes first, as it creates the folder
 * and checks that it can be written.
 */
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

// The kind of failure errno `err` is.
CStatus::ECode CodeOf(int err) {
    // A used-up disk quota counts as a full disk, and a path that runs through something other
    // than a folder counts as not found. Values not listed become a general I/O error.
    switch (err) {
        case EACCES:
        case EPERM:
        case EROFS:
            return CStatus::ECode::kPermissionDenied;
        case ENOSPC:
        case EDQUOT:
            return CStatus::ECode::kNoSpace;
        case ENOENT:
        case ENOTDIR:
            return CStatus::ECode::kNotFound;
        default:
            return CStatus::ECode::kIoError;
    }
}

CStatus Failure(int err, const std::string& what) {
    return {CodeOf(err), what + ": " + std::strerror(err)};
}

CStatus MakeFolders(const std::string& folder) {
    // Creates one level after another: "/home/a/pim" gives "/home", "/home/a" and "/home/a/pim".
    // Starting at 1 keeps a leading slash from producing an empty name.
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/')
            continue;
        const std::string part = folder.substr(0, at);
        // A level that exists is accepted, whatever it is; Open checks afterwards that the full
        // path is a folder. New folders are open to their owner only.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return Failure(errno, "cannot create the folder " + part);
    }
    return CStatus::Ok();
}

CStatus Cancelled() {
    return {CStatus::ECode::kCancelled, "The export was cancelled."};
}

// Device, inode, size and modification time in nanoseconds, in the order that ParseVersion reads
// them; the two must change together. A file replaced by another or rewritten in place thus gets a
// different text.
std::string VersionText(const CFileIdentity& id) {
    return std::to_string(id.device) + ":" + std::to_string(id.inode) + ":" +
           std::to_string(id.size) + ":" + std::to_string(id.modifiedNs);
}

// Gives nothing unless all four numbers are read, so an empty text has no identity.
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

CStatus CVdirStore::Open() {
    if (m_folder.empty())
        return {CStatus::ECode::kInvalidArgument, "no folder is set"};
    if (CStatus made = MakeFolders(m_folder); !made.IsOk())
        return made;
    struct stat st {};
    if (::stat(m_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {CStatus::ECode::kNotRegularFile, m_folder + " is not a folder"};
    // Creating, renaming and removing files in a folder takes both the write and the search
    // permission on it.
    if (::access(m_folder.c_str(), W_OK | X_OK) != 0)
        return Failure(errno, "the folder " + m_folder + " cannot be written");
    return CStatus::Ok();
}

std::string CVdirStore::ItemPath(const std::string& uid) const {
    std::string path = m_folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + uid + PimFileExtension(m_kind);
}

CStatus CVdirStore::List(const std::string& uidPrefix, std::vector<CStoredItem>& items) {
    items.clear();
    DIR* dir = ::opendir(m_folder.c_str());
    if (!dir)
        return Failure(errno, "cannot read the folder " + m_folder);
    const std::string ext = PimFileExtension(m_kind);
    while (const dirent* entry = ::readdir(dir)) {
        if (IsCancelled()) {
            ::closedir(dir);
            // A partial list is not handed out, since the items missing from it would look as if
            // they were not stored.
            items.clear();
            return Cancelled();
        }
        const std::string name = entry->d_name;
        // The name must be longer than the extension, or the UID would be empty. An empty prefix
        // lets every UID pass.
        if (name.size() <= ext.size() || !name.starts_with(uidPrefix) || !name.ends_with(ext))
            continue;
        CStoredItem item;
        item.uid = name.substr(0, name.size() - ext.size());
        if (!IsPlainUid(item.uid))
            continue;
        // Reading up to one byte more than the limit lets a file that is too large be told from
        // one of exactly kMaxItemBytes. Files that cannot be read are passed over as well and do
        // not fail the listing.
        CFileSource source(ItemPath(item.uid));
        std::vector<uint8_t> bytes;
        // A file that is not a regular one, or too large to be an item, is
        // not one of ours.
        if (!source.Read(kMaxItemBytes + 1, bytes).IsOk() || bytes.size() > kMaxItemBytes ||
            !source.Identity())
            continue;
        // The identity comes from the source that read the bytes, so that version and content
        // belong to the same file.
        item.version = VersionText(*source.Identity());
        item.content.assign(bytes.begin(), bytes.end());
        items.push_back(std::move(item));
    }
    ::closedir(dir);
    return CStatus::Ok();
}

CPutResult CVdirStore::Put(const std::string& uid, const std::string& content,
                           const std::string& version) {
    // Checked before the UID becomes part of a path; List passes over files whose UID fails the
    // same test.
    if (!IsPlainUid(uid))
        return CPutResult::Failed(
            {CStatus::ECode::kInvalidArgument, "the item's UID cannot name a file"});
    if (IsCancelled())
        return CPutResult::Failed(Cancelled());
    const std::string path = ItemPath(uid);
    const std::string changed =
        "the file " + path + " was changed by another program since it was read";
    // Stays empty for a new item, and from here on decides between replacing and creating, and
    // between kReplaced and kAdded in the result.
    std::optional<CFileIdentity> expected;
    if (!version.empty()) {
        expected = ParseVersion(version);
        // The file as it was read must still be there: one that was removed
        // meanwhile is not written anew.
        if (!expected || IdentityOf(path) != expected)
            return CPutResult::Conflict(changed);
    }
    // The sink gets the expected identity too, so that a change after the check above can still
    // come back as kChangedOnDisk. With kCreateNew, a file already at the path is reported as
    // kExists. Both end as a conflict below, not as a failure.
    CAtomicFileSink sink(
        path, expected ? CAtomicFileSink::EMode::kReplace : CAtomicFileSink::EMode::kCreateNew,
        expected);
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    CStatus status = sink.Open();
    // Each step runs only if the one before it succeeded, so content that was not fully written is
    // never committed, and `status` holds the first failure.
    if (status.IsOk())
        status = sink.Write(bytes, content.size());
    if (status.IsOk())
        status = sink.Commit();
    if (status.IsOk())
        return {expected ? EPutOutcome::kReplaced : EPutOutcome::kAdded, {}};
    sink.Abort();
    if (status.Code() == CStatus::ECode::kExists || status.Code() == CStatus::ECode::kChangedOnDisk)
        return CPutResult::Conflict(changed);
    return CPutResult::Failed({status.Code(), "cannot write " + path + ": " + status.Message()});
}

CPutResult CVdirStore::Remove(const std::string& uid, const std::string& version) {
    if (!IsPlainUid(uid))
        return CPutResult::Failed(
            {CStatus::ECode::kInvalidArgument, "the item's UID cannot name a file"});
    if (IsCancelled())
        return CPutResult::Failed(Cancelled());
    const std::string path = ItemPath(uid);
    const std::optional<CFileIdentity> now = IdentityOf(path);
    // A file that is already gone is the result asked for, so it counts as removed, whatever the
    // version says.
    if (!now)
        return {EPutOutcome::kRemoved, {}};
    // `now` holds an identity here, so a version that does not parse, an empty one included,
    // cannot equal it and gives a conflict: nothing is removed without a matching version.
    if (ParseVersion(version) != now)
        return CPutResult::Conflict("the file " + path +
                                    " was changed by another program since it was read");
    // ENOENT means that the file vanished after the check, which again counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return CPutResult::Failed(Failure(errno, "cannot remove " + path));
    return {EPutOutcome::kRemoved, {}};
}

}  // namespace tabellan
