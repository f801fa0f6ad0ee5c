#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "byte_io.h"

namespace tabellan {

// What tells one version of a file from another: a save over a file whose
// identity differs from the one read is refused (another program changed
// it meanwhile).
struct CFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch

    bool operator==(const CFileIdentity&) const = default;
};

// Reads a regular file without blocking (a FIFO or device is refused before
// anything is read) and without denying others access.
class CFileSource : public CByteSource {
public:
    explicit CFileSource(std::string path) : m_path(std::move(path)) {}
    // Files larger than `bytes` are refused (kInvalidDatabase, naming the
    // size and the limit) before anything is read. Default: no limit.
    void SetSizeLimit(size_t bytes) { m_sizeLimit = bytes; }
    CStatus Read(size_t maxBytes, std::vector<uint8_t>& out) override;
    CStatus ReadBlock(size_t maxBytes, CByteBlock::CRef& out) override;
    // The identity of the file as it was when Read opened it; empty before a
    // successful Read.
    const std::optional<CFileIdentity>& Identity() const { return m_identity; }

private:
    // Opens the file and checks that it is a regular one: its descriptor
    // and size, and the identity remembered.
    CStatus Open(int& fd, size_t& fileSize);
    // Reads up to `want` bytes into `data` (fewer when the file shrank) and
    // closes `fd`.
    CStatus ReadAll(int fd, uint8_t* data, size_t want, size_t& got);

    std::string m_path;
    size_t m_sizeLimit = SIZE_MAX;
    std::optional<CFileIdentity> m_identity;
};

// Replaces a file safely. The content goes to a temporary file in the same
// folder (an unnamed one, O_TMPFILE, where the file system has it), which is
// synced and then either renamed over the target, or, when the target has
// several names (hard links) or an owner or group this process cannot give
// a new file, copied into the target in place, so that every name sees the
// new content and owner, group and permissions stay. A new file gets 0666
// less the umask, applied by the system (the umask is never changed).
//
// Writing in place is safe at any moment: the complete new content is first
// kept under a hidden name (".NAME.XXXXXX"), space for it is reserved, and
// the target's first bytes are replaced by a marker naming that copy while
// the rest is written; the marker goes last. The copy is removed only once
// the target reads back equal to it. When writing fails part-way the old
// content is put back (the message then says the file was left as it was);
// when even that fails, or the process ends meanwhile, the marker stays and
// FinishInterruptedSave (called by the next Open, Load and the document
// list's clean-up) completes the save from the copy. Extended attributes,
// POSIX ACLs among them, are carried to a renamed file; where that is not
// possible the file is written in place, so that no access is widened.
//
// Refusals, each before anything is changed: the target is no regular file
// (kNotRegularFile); it may not be written (kPermissionDenied, "Unable to
// open file for writing. Check the file permissions."); its folder may not
// be written or does not exist (kPermissionDenied / kNotFound, naming the
// folder); with kCreateNew it exists (kExists); with an expected identity it
// is not that file any more (kChangedOnDisk). A target that has disappeared
// while an identity was expected is written anew, never over a file that
// appeared meanwhile.
//
// Open first finishes an interrupted in-place save of the target, then
// removes the temporary files that earlier, interrupted saves of it left in
// the folder (".NAME.XXXXXX").
class CAtomicFileSink : public CByteSink {
public:
    enum class EMode { kReplace, kCreateNew };

    CAtomicFileSink(std::string path, EMode mode,
                    std::optional<CFileIdentity> expected = std::nullopt);
    ~CAtomicFileSink() override;
    CAtomicFileSink(const CAtomicFileSink&) = delete;
    CAtomicFileSink& operator=(const CAtomicFileSink&) = delete;

    CStatus Open() override;
    CStatus Write(const uint8_t* data, size_t size) override;
    // Copies small pieces together and writes them in large writes; large
    // pieces are written as they are.
    CStatus WriteVector(const CByteSpan* pieces, size_t count) override;
    CStatus Commit() override;
    void Abort() override;

    // After a successful Commit: the identity of the file as written.
    const std::optional<CFileIdentity>& Written() const { return m_written; }
    // After a successful Commit: whether the content was copied in place.
    bool WroteInPlace() const { return m_inPlace; }

private:
    CStatus CommitByRename();
    CStatus CommitInPlace();
    // Gives the unnamed temporary file a hidden name in the folder.
    CStatus NameTemporary();

    std::string m_path;
    std::string m_folder;
    std::string m_base;
    EMode m_mode;
    std::optional<CFileIdentity> m_expected;
    std::optional<CFileIdentity> m_target;  // the target as Open found it
    std::optional<CFileIdentity> m_written;
    std::string m_tempPath;  // empty while the temporary file has no name
    bool m_inPlace = false;
    int m_fd = -1;
};

// The identity of the regular file at `path` (symbolic links followed), or
// empty when there is none.
std::optional<CFileIdentity> IdentityOf(const std::string& path);

// Ok when `path` names a regular file that opens for reading, without
// blocking; otherwise the reason (kNotFound, kNotRegularFile, …).
CStatus CheckReadableFile(const std::string& path);

// True when something exists at the path (symbolic links followed).
bool PathExists(const std::string& path);

// The name of an entry of `folder` that equals `name` when letters are
// compared without regard to case ("books.PDB" for "Books.pdb"), or empty
// when there is none. Names that are not UTF-8 compare as they are.
std::string FindNameIgnoringCase(const std::string& folder, const std::string& name);

// Ok when `folder` is a folder in which this process may make files;
// otherwise the reason (file_messages::FolderUnusable).
CStatus CheckWritableFolder(const std::string& folder);

// Removes the temporary files that interrupted saves left in `folder` for
// the file `fileName` (".fileName.XXXXXX", six letters or digits), or, with
// `fileName` empty, for every database file there that no save holds
// locked; an interrupted in-place save of such a file is finished first,
// and a copy its target still needs is never removed. Returns how many
// were removed.
int RemoveLeftoverTemporaries(const std::string& folder, const std::string& fileName);

// Copies the regular file `from` to `to` (replaced safely when it exists;
// with kCreateNew never over anything at `to`, a symbolic link included).
CStatus CopyFile(const std::string& from, const std::string& to,
                 CAtomicFileSink::EMode mode = CAtomicFileSink::EMode::kReplace);

// True when `data` begins with the marker of an in-place save that has not
// finished (see CAtomicFileSink).
bool HasUnfinishedSaveMarker(const uint8_t* data, size_t size);

// Finishes an in-place save of the file at `path` that was interrupted:
// when the file begins with the marker, the copy it names is written into
// it, checked, and removed. Ok, with `finished` false, when there is
// nothing to finish. The caller should hold the file's lock. Fails with
// the reason (the copy missing, the file not writable here, the disk full)
// and leaves the copy where it is.
CStatus FinishInterruptedSave(const std::string& path, bool* finished = nullptr);

}  // namespace tabellan
