#include "file_io.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "file_messages.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan {

using ECode = CStatus::ECode;

namespace {

// The count leaves out the dot, so checks on whole names add 1 for it.
constexpr size_t kTempSuffixLength = 6;  // ".XXXXXX", as mkstemp makes them

// "notes.pdb" gives ".", "/notes.pdb" gives "/" and "/data/notes.pdb" gives "/data".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Joins what FolderOf() and BaseOf() split: "." adds no prefix, so a bare name stays bare, and "/"
// does not end up doubled.
std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder == ".")
        return name;
    return (folder == "/" ? "" : folder) + "/" + name;
}

// Device and inode tell which file it is; size and modification time tell states of its content
// apart. A time of 5 s and 20 ns becomes 5000000020.
CFileIdentity IdentityFrom(const struct stat& st) {
    CFileIdentity id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<int64_t>(st.st_size);
    id.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

// Syncing a file does not cover its entry in the folder, so the folder is synced too. A failure is
// ignored: by then the file is already in place.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string RandomSuffix() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread needs no lock. The process id goes into the upper 32 bits of the
    // seed, so two processes that draw the same random_device value still differ.
    static thread_local std::mt19937_64 rng{std::random_device{}() ^
                                            static_cast<uint64_t>(::getpid()) << 32};
    std::string s(kTempSuffixLength, 'X');
    for (char& c : s)
        c = kChars[rng() % (sizeof(kChars) - 1)];
    return s;
}

// Accepts the same 62 characters RandomSuffix() draws from; if the two differ, leftovers are no
// longer recognised.
bool IsTempSuffix(std::string_view s) {
    return s.size() == kTempSuffixLength && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// Writes all of [data, data + size) at the fd's position.
int WriteAll(int fd, const uint8_t* data, size_t size) {
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR
    // means nothing was written, and the call is repeated.
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A return of zero sets no errno and could repeat forever, so it is reported as an I/O
        // error.
        if (n == 0)
            return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Writes all of [data, data + size) at `offset`.
int PWriteAll(int fd, const uint8_t* data, size_t size, off_t offset) {
    // Pieces of a megabyte: a process ended part-way leaves a prefix written.
    constexpr size_t kPiece = size_t{1} << 20;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, std::min(kPiece, size - done),
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Reads the whole regular file open at `fd` from its start.
int ReadWhole(int fd, std::vector<uint8_t>& out) {
    out.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return 0;
}

// --- Writing in place --------------------------------------------------------
//
// While a file is written in place its first kMarkerBytes hold a marker
// naming the copy of the new content (".NAME.XXXXXX" in the same folder, by
// its suffix). The marker's bytes are no database header (its version field
// is not zero), so no reader takes the half-written file for a database.

constexpr char kMarkerMagic[] = "TABELLAN UNFINISHED SAVE ";
constexpr size_t kMagicBytes = sizeof(kMarkerMagic) - 1;
constexpr size_t kMarkerBytes = 64;

std::string MakeMarker(std::string_view suffix) {
    std::string marker = std::string(kMarkerMagic) + std::string(suffix);
    marker.resize(kMarkerBytes - 1, ' ');
    return marker + '\n';
}

// The copy's suffix when `data` begins with a marker, else empty.
std::string MarkerSuffix(const uint8_t* data, size_t size) {
    if (size < kMagicBytes + kTempSuffixLength || std::memcmp(data, kMarkerMagic, kMagicBytes) != 0)
        return {};
    std::string suffix(reinterpret_cast<const char*>(data) + kMagicBytes, kTempSuffixLength);
    return IsTempSuffix(suffix) ? suffix : std::string();
}

struct CInPlaceResult {
    int err = 0;
    bool touched = false;  // false: refused before the file was changed
};

// Writes `bytes` into the regular file open at `fd` (read and write) under
// the marker, and checks that it reads back equal.
CInPlaceResult WriteInPlace(int fd, const std::vector<uint8_t>& bytes, const std::string& marker) {
    CInPlaceResult r;
    const size_t size = bytes.size();
    const size_t span = std::max(size, marker.size());
    // Room first: a full disk refuses here, with the file untouched.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(span)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        r.err = errno;
        return r;
    }
    r.touched = true;
    if (size <= marker.size()) {
        // Too small for a marker: one short write, then the length.
        if ((r.err = PWriteAll(fd, bytes.data(), size, 0)) != 0)
            return r;
        if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0)
            r.err = errno;
    } else {
        const uint8_t* m = reinterpret_cast<const uint8_t*>(marker.data());
        if ((r.err = PWriteAll(fd, m, marker.size(), 0)) != 0)
            return r;
        if (::fdatasync(fd) != 0) {
            r.err = errno;
            return r;
        }
        const size_t head = marker.size();
        if ((r.err = PWriteAll(fd, bytes.data() + head, size - head, static_cast<off_t>(head))) !=
            0)
            return r;
        if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fdatasync(fd) != 0) {
            r.err = errno;
            return r;
        }
        if ((r.err = PWriteAll(fd, bytes.data(), head, 0)) != 0)
            return r;
        if (::fsync(fd) != 0) {
            r.err = errno;
            return r;
        }
    }
    if (r.err == 0) {
        std::vector<uint8_t> check;
        if ((r.err = ReadWhole(fd, check)) == 0 && check != bytes)
            r.err = EIO;
    }
    return r;
}

// The copy that the marker with `suffix` names, beside `targetPath`: a
// hidden regular file of this user ending in the suffix, on the target's
// device. Empty when there is none.
std::string FindMarkedCopy(const std::string& targetPath, const std::string& suffix, dev_t device) {
    const std::string folder = FolderOf(targetPath);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return {};
    std::string found;
    while (const struct dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.size() < 2 + kTempSuffixLength || name[0] != '.' ||
            name.substr(name.size() - kTempSuffixLength - 1) != "." + suffix)
            continue;
        const std::string path = InFolder(folder, std::string(name));
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            st.st_dev == device) {
            found = path;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Carries the extended attributes of the file at `from` (POSIX ACLs
// included) to the new file open at `to`, which loses any ACL it got from
// its folder. False when an attribute that grants or limits access could
// not be carried.
bool CopyExtendedAttributes(const std::string& from, int to) {
    std::vector<char> names;
    ssize_t n = ::listxattr(from.c_str(), nullptr, 0);
    if (n > 0) {
        names.resize(static_cast<size_t>(n));
        n = ::listxattr(from.c_str(), names.data(), names.size());
    }
    if (n < 0)
        return errno == ENOTSUP || errno == ENOSYS;
    names.resize(static_cast<size_t>(n));
    bool hasAcl = false;
    bool ok = true;
    std::vector<char> value;
    for (size_t at = 0; at < names.size();) {
        const std::string name(names.data() + at);
        at += name.size() + 1;
        if (name.empty())
            continue;
        hasAcl |= name == "system.posix_acl_access";
        ssize_t len = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
        if (len >= 0) {
            value.resize(static_cast<size_t>(len));
            len = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        }
        if (len < 0 ||
            ::fsetxattr(to, name.c_str(), value.data(), static_cast<size_t>(len), 0) != 0) {
            // The system's own labels (security.*, trusted.*) are given by
            // the system or need privileges; the others must arrive.
            if (name.rfind("security.", 0) != 0 && name.rfind("trusted.", 0) != 0)
                ok = false;
        }
    }
    if (!hasAcl && ::fremovexattr(to, "system.posix_acl_access") != 0 && errno != ENODATA &&
        errno != ENOTSUP)
        ok = false;
    return ok;
}

}  // namespace

// --- Reading ---------------------------------------------------------------

CStatus CFileSource::Open(int& fd, size_t& fileSize) {
    m_identity.reset();
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return file_messages::OpenForReading(errno, m_path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        fd = -1;
        return file_messages::OpenForReading(err, m_path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return file_messages::NotRegular(m_path, S_ISDIR(st.st_mode));
    }
    if (static_cast<uint64_t>(st.st_size) > m_sizeLimit) {
        ::close(fd);
        fd = -1;
        return file_messages::TooLarge(m_path, static_cast<int64_t>(st.st_size),
                                       static_cast<int64_t>(m_sizeLimit));
    }
    m_identity = IdentityFrom(st);
    fileSize = static_cast<size_t>(st.st_size);
    return {};
}

// Closes fd on success and on failure alike, so callers must not close it again. `got` may end up
// below `want`.
CStatus CFileSource::ReadAll(int fd, uint8_t* data, size_t want, size_t& got) {
    got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, data + got, want - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            m_identity.reset();
            return file_messages::ReadFailed(err, m_path);
        }
        if (n == 0)
            break;  // the file shrank meanwhile
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return {};
}

CStatus CFileSource::Read(size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    int fd = -1;
    size_t fileSize = 0;
    if (CStatus s = Open(fd, fileSize); !s.IsOk())
        return s;
    // The size at opening is the upper bound, so bytes appended later are not read. With maxBytes
    // 100 and a file of 40 bytes, want is 40; if the file shrinks to 30 before the read, the
    // result is cut to 30.
    const size_t want = std::min(maxBytes, fileSize);
    out.resize(want);
    size_t got = 0;
    if (CStatus s = ReadAll(fd, out.data(), want, got); !s.IsOk()) {
        out.clear();
        return s;
    }
    out.resize(got);
    return {};
}

// Like Read(), but into a block. `out` is emptied first and set as the last step, so it stays
// empty on any failure.
CStatus CFileSource::ReadBlock(size_t maxBytes, CByteBlock::CRef& out) {
    out = {};
    int fd = -1;
    size_t fileSize = 0;
    if (CStatus s = Open(fd, fileSize); !s.IsOk())
        return s;
    const size_t want = std::min(maxBytes, fileSize);
    // The block is not cleared first: read() fills it.
    CByteBlock::CRef block = CByteBlock::Allocate(want);
    // ReadAll(), which would close fd and reset the identity on failure, is not reached here, so
    // both are done by hand.
    if (!block) {
        ::close(fd);
        m_identity.reset();
        return file_messages::ReadFailed(ENOMEM, m_path);
    }
    size_t got = 0;
    if (CStatus s = ReadAll(fd, block->Data(), want, got); !s.IsOk())
        return s;
    block->Shrink(got);
    out = std::move(block);
    return {};
}

// stat() follows symbolic links, so the identity is that of the file pointed to. A missing file
// and a folder both give nullopt.
std::optional<CFileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return IdentityFrom(st);
}

// Really opens the file instead of asking for its permissions, so the answer is the one a read
// would get.
CStatus CheckReadableFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return file_messages::OpenForReading(errno, path);
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok)
        return file_messages::OpenForReading(err, path);
    if (!S_ISREG(st.st_mode))
        return file_messages::NotRegular(path, S_ISDIR(st.st_mode));
    return {};
}

// A symbolic link whose target is missing counts as not existing, since stat() follows it.
bool PathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string FindNameIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return {};
    const std::u16string wanted = Utf8ToU16(name);
    std::string found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        if (EqualsIgnoreCase(Utf8ToU16(entryName), wanted)) {
            found = entryName;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

CStatus CheckWritableFolder(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return file_messages::FolderUnusable(errno, folder);
    if (!S_ISDIR(st.st_mode))
        return file_messages::FolderUnusable(ENOTDIR, folder);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return file_messages::FolderUnusable(errno, folder);
    return {};
}

// --- Saving ----------------------------------------------------------------

CAtomicFileSink::CAtomicFileSink(std::string path, EMode mode,
                                 std::optional<CFileIdentity> expected)
    : m_path(std::move(path)), m_mode(mode), m_expected(expected) {}

// Drops the temporary file of a save that was not committed. After a successful Commit() m_fd is
// -1 and m_tempPath is empty, so nothing happens.
CAtomicFileSink::~CAtomicFileSink() {
    Abort();
}

CStatus CAtomicFileSink::Open() {
    Abort();
    m_inPlace = false;
    m_target.reset();
    m_written.reset();
    // Saving through a symbolic link replaces the file it points to.
    struct stat lst {};
    if (::lstat(m_path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(m_path.c_str(), nullptr)) {
            m_path = real;
            ::free(real);
        }
    }
    m_folder = FolderOf(m_path);
    m_base = BaseOf(m_path);
    if (m_mode == EMode::kReplace) {
        if (CStatus s = FinishInterruptedSave(m_path); !s.IsOk())
            return s;
    }

    struct stat st {};
    const bool exists = ::stat(m_path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return file_messages::FolderUnusable(errno, m_folder);
    if (exists) {
        if (!S_ISREG(st.st_mode))
            return file_messages::NotRegular(m_path, S_ISDIR(st.st_mode));
        if (m_mode == EMode::kCreateNew)
            return {ECode::kExists, file_messages::kNameExists};
        m_target = IdentityFrom(st);
        if (m_expected && !(*m_expected == *m_target))
            return file_messages::ChangedOnDisk(m_path);
        // The caller's own rights decide, as for any program of this user.
        if (::faccessat(AT_FDCWD, m_path.c_str(), W_OK, AT_EACCESS) != 0)
            return file_messages::OpenForWriting(errno, m_path);
    } else {
        // No file: a new one, or one deleted while it was open. Either way
        // it is written anew and never over a file that appears meanwhile.
        m_mode = EMode::kCreateNew;
        struct stat fst {};
        if (::stat(m_folder.c_str(), &fst) != 0)
            return file_messages::FolderUnusable(errno, m_folder);
        if (!S_ISDIR(fst.st_mode))
            return file_messages::FolderUnusable(ENOTDIR, m_folder);
    }

    if (m_mode == EMode::kReplace)
        RemoveLeftoverTemporaries(m_folder, m_base);

    // 0666: the system takes the umask off a new file.
    m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed temporary files here: a hidden name of our own.
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            const std::string name = InFolder(m_folder, "." + m_base + "." + RandomSuffix());
            m_fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (m_fd >= 0)
                m_tempPath = name;
            else if (errno != EEXIST)
                break;
        }
    }
    if (m_fd < 0)
        return file_messages::FolderUnusable(errno, m_folder);

    if (exists) {
        // Keep the permissions; keep owner and group where this process may
        // give them, else write in place so that they stay.
        ::fchmod(m_fd, st.st_mode & 07777);
        if (st.st_nlink > 1) {
            m_inPlace = true;
        } else if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            if (::fchown(m_fd, st.st_uid, st.st_gid) != 0)
                m_inPlace = true;
            else
                ::fchmod(m_fd, st.st_mode & 07777);  // fchown clears set-id bits
        }
        // ACLs and other attributes; where they cannot be carried over the
        // file is written in place, which keeps them.
        if (!m_inPlace && !CopyExtendedAttributes(m_path, m_fd))
            m_inPlace = true;
    }
    return {};
}

// May be called repeatedly: each call goes on at the descriptor's position. The target is not
// touched yet, so a failure here leaves it as it was.
CStatus CAtomicFileSink::Write(const uint8_t* data, size_t size) {
    if (m_fd < 0)
        return {ECode::kInvalidArgument, "Internal error: write before the file was opened."};
    if (const int err = WriteAll(m_fd, data, size))
        return file_messages::WriteFailed(err, m_path);
    return {};
}

CStatus CAtomicFileSink::WriteVector(const CByteSpan* pieces, size_t count) {
    if (m_fd < 0)
        return {ECode::kInvalidArgument, "Internal error: write before the file was opened."};
    // Small pieces (records of a few hundred bytes) are copied together and
    // written a staging buffer at a time: the system takes one large write
    // faster than thousands of small pieces in a writev. Large pieces go to
    // the file as they are.
    constexpr size_t kStagingBytes = size_t{256} << 10;
    // A quarter of 256 KiB is 64 KiB: pieces of 65536 bytes or more skip the buffer, so a staged
    // piece fits into an emptied one.
    constexpr size_t kDirectBytes = kStagingBytes / 4;
    std::unique_ptr<uint8_t[]> staging;
    size_t staged = 0;
    // Empties the count even when the write fails, so the copy that may follow in the loop stays
    // inside the buffer before the error is returned.
    auto flush = [&]() -> int {
        const int err = staged ? WriteAll(m_fd, staging.get(), staged) : 0;
        staged = 0;
        return err;
    };
    for (size_t i = 0; i < count; ++i) {
        const CByteSpan& piece = pieces[i];
        int err = 0;
        if (piece.size >= kDirectBytes) {
            // What is staged comes before this piece in the file, so it has to be written first.
            err = flush();
            if (!err)
                err = WriteAll(m_fd, piece.data, piece.size);
        } else if (piece.size) {
            if (!staging)
                staging.reset(new uint8_t[kStagingBytes]);  // not cleared: filled before use
            // With 262000 bytes staged, a piece of 300 would reach 262300, above 262144: the
            // buffer is written out and the piece starts at 0.
            if (staged + piece.size > kStagingBytes)
                err = flush();
            std::memcpy(staging.get() + staged, piece.data, piece.size);
            staged += piece.size;
        }
        if (err)
            return file_messages::WriteFailed(err, m_path);
    }
    // The last, partly filled buffer still has to go out.
    if (const int err = flush())
        return file_messages::WriteFailed(err, m_path);
    return {};
}

// Gives the unnamed file a directory entry, which rename() and reopening by path need. It links
// through the descriptor's entry in /proc, so /proc must be mounted; AT_SYMLINK_FOLLOW links the
// open file rather than the entry itself. A file that already has a name is left alone.
CStatus CAtomicFileSink::NameTemporary() {
    if (!m_tempPath.empty())
        return {};
    const std::string fdPath = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = InFolder(m_folder, "." + m_base + "." + RandomSuffix());
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_tempPath = name;
            return {};
        }
        // EEXIST is a mere clash of suffixes and worth another try; other errors would come back
        // each time.
        if (errno != EEXIST)
            return file_messages::SaveStep(errno, m_path, m_folder);
    }
    return file_messages::SaveStep(EEXIST, m_path, m_folder);
}

CStatus CAtomicFileSink::Commit() {
    if (m_fd < 0)
        return {ECode::kInvalidArgument, "Internal error: commit before the file was opened."};
    // The content must reach the disk before the name does: otherwise a crash after the rename
    // could leave the target's name on incomplete data.
    if (::fsync(m_fd) != 0)
        return file_messages::WriteFailed(errno, m_path);
    // Look again just before replacing: a program that does not lock may
    // have changed the file while it was being written.
    struct stat st {};
    if (::stat(m_path.c_str(), &st) == 0) {
        // In this mode Open() found no file, so one that is here now appeared since. An expected
        // identity means the caller knew an earlier file, so the message speaks of a change rather
        // than of a name taken.
        if (m_mode == EMode::kCreateNew)
            return m_expected ? file_messages::ChangedOnDisk(m_path)
                              : CStatus(ECode::kExists, file_messages::kNameExists);
        if (m_target && !(IdentityFrom(st) == *m_target))
            return file_messages::ChangedOnDisk(m_path);
    } else if (m_mode == EMode::kReplace) {
        if (errno != ENOENT)
            return file_messages::SaveStep(errno, m_path, m_folder);
        m_mode = EMode::kCreateNew;  // deleted meanwhile: written anew
        // There is no longer a file to write into, so the link or rename way is used.
        m_inPlace = false;
    }
    CStatus status = m_inPlace ? CommitInPlace() : CommitByRename();
    // Apart from a failed copy in place, the temporary file still belongs to the sink here, and
    // Abort() or the destructor removes it.
    if (!status.IsOk())
        return status;
    SyncFolder(m_folder);
    return {};
}

// Takes one of three ways: an unnamed new file is linked to the target's name, a named new file is
// renamed without replacing, and an existing target is replaced by rename(). That last step is
// atomic: other programs opening the path get the old file or the new one, never a mixture.
CStatus CAtomicFileSink::CommitByRename() {
    if (m_mode == EMode::kCreateNew && m_tempPath.empty()) {
        // The unnamed file gets the target's name; linkat never replaces.
        const std::string fdPath = "/proc/self/fd/" + std::to_string(m_fd);
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, m_path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                return m_expected ? file_messages::ChangedOnDisk(m_path)
                                  : CStatus(ECode::kExists, file_messages::kNameExists);
            return file_messages::SaveStep(errno, m_path, m_folder);
        }
    } else {
        // rename() works on names, so an unnamed file must get one first.
        if (CStatus s = NameTemporary(); !s.IsOk())
            return s;
        int rc;
        if (m_mode == EMode::kCreateNew) {
            rc = ::renameat2(AT_FDCWD, m_tempPath.c_str(), AT_FDCWD, m_path.c_str(),
                             RENAME_NOREPLACE);
            if (rc != 0 && errno == EINVAL) {
                // The file system lacks RENAME_NOREPLACE: link() never replaces.
                rc = ::link(m_tempPath.c_str(), m_path.c_str());
                // link() leaves the file under both names, so the temporary one is removed.
                if (rc == 0)
                    ::unlink(m_tempPath.c_str());
            }
        } else {
            rc = ::rename(m_tempPath.c_str(), m_path.c_str());
        }
        if (rc != 0) {
            if (errno == EEXIST)
                return m_expected ? file_messages::ChangedOnDisk(m_path)
                                  : CStatus(ECode::kExists, file_messages::kNameExists);
            return file_messages::SaveStep(errno, m_path, m_folder);
        }
        // The temporary name is used up, so a later Abort() has nothing to unlink.
        m_tempPath.clear();
    }
    struct stat st {};
    // Read from the descriptor, so it describes the file written here even if the path already
    // leads to another.
    if (::fstat(m_fd, &st) == 0)
        m_written = IdentityFrom(st);
    ::close(m_fd);
    m_fd = -1;
    return {};
}

CStatus CAtomicFileSink::CommitInPlace() {
    // The whole new content is on disk in the temporary file; named, it is
    // the copy that the marker points to while the target is written.
    if (CStatus s = NameTemporary(); !s.IsOk())
        return s;
    const int out = ::open(m_path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (out < 0)
        return file_messages::OpenForWriting(errno, m_path);
    struct stat ost {};
    if (::fstat(out, &ost) != 0 || !m_target || IdentityFrom(ost).inode != m_target->inode ||
        IdentityFrom(ost).device != m_target->device) {
        ::close(out);
        return file_messages::ChangedOnDisk(m_path);
    }
    std::vector<uint8_t> fresh, old;
    int err = 0;
    const int in = ::open(m_tempPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || (err = ReadWhole(in, fresh)) != 0 || (err = ReadWhole(out, old)) != 0) {
        err = err ? err : errno;
        if (in >= 0)
            ::close(in);
        ::close(out);
        return file_messages::SaveStep(err, m_path, m_folder);
    }
    ::close(in);
    const std::string marker =
        MakeMarker(std::string_view(m_tempPath).substr(m_tempPath.size() - kTempSuffixLength));
    const CInPlaceResult result = WriteInPlace(out, fresh, marker);
    if (result.err != 0) {
        // Put the old content back; the copy stays until the target is whole.
        const bool restored = !result.touched || WriteInPlace(out, old, marker).err == 0;
        ::close(out);
        if (!restored) {
            const std::string copy = m_tempPath;
            m_tempPath.clear();  // kept: the next open or save puts it in place
            SyncFolder(m_folder);
            return file_messages::InPlaceUnfinished(result.err, m_path, copy);
        }
        return file_messages::WriteFailed(result.err, m_path);
    }
    struct stat wst {};
    if (::fstat(out, &wst) == 0)
        m_written = IdentityFrom(wst);
    ::close(out);
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    return {};
}

// Can be called at any time and more than once: each part acts if there is something to drop, then
// clears its field.
void CAtomicFileSink::Abort() {
    if (m_fd >= 0) {
        ::close(m_fd);  // an unnamed temporary file vanishes with its last fd
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

// --- Interrupted saves, leftovers and copies ------------------------------

bool HasUnfinishedSaveMarker(const uint8_t* data, size_t size) {
    return !MarkerSuffix(data, size).empty();
}

CStatus FinishInterruptedSave(const std::string& path, bool* finished) {
    if (finished)
        *finished = false;
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }
    if (fd < 0)
        return {};  // nothing here to finish; the caller's own open says why
    struct stat st {};
    uint8_t head[kMarkerBytes];
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::pread(fd, head, sizeof(head), 0);
    const std::string suffix = n > 0 ? MarkerSuffix(head, static_cast<size_t>(n)) : std::string();
    if (suffix.empty()) {
        ::close(fd);
        return {};
    }
    const std::string copy = FindMarkedCopy(path, suffix, st.st_dev);
    std::vector<uint8_t> fresh;
    int err = 0;
    if (!copy.empty() && writable) {
        const int in = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        err = in < 0 ? errno : ReadWhole(in, fresh);
        if (in >= 0)
            ::close(in);
    }
    if (copy.empty() || !writable || err != 0) {
        ::close(fd);
        return file_messages::UnfinishedSave(path, copy);
    }
    const CInPlaceResult result = WriteInPlace(fd, fresh, MakeMarker(suffix));
    ::close(fd);
    if (result.err != 0)
        return file_messages::InPlaceUnfinished(result.err, path, copy);
    ::unlink(copy.c_str());
    SyncFolder(FolderOf(copy));
    if (finished)
        *finished = true;
    return {};
}

namespace {

// The suffix of the copy that the file at `path` still needs, or empty.
std::string NeededCopySuffix(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {};
    uint8_t head[kMarkerBytes];
    const ssize_t n = ::pread(fd, head, sizeof(head), 0);
    ::close(fd);
    return n > 0 ? MarkerSuffix(head, static_cast<size_t>(n)) : std::string();
}

}  // namespace

int RemoveLeftoverTemporaries(const std::string& folder, const std::string& fileName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    const time_t now = ::time(nullptr);
    while (const struct dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        // ".TARGET.XXXXXX"
        if (name.size() < 2 + 1 + kTempSuffixLength || name[0] != '.' ||
            name[name.size() - kTempSuffixLength - 1] != '.' ||
            !IsTempSuffix(name.substr(name.size() - kTempSuffixLength)))
            continue;
        const std::string target(name.substr(1, name.size() - kTempSuffixLength - 2));
        if (!fileName.empty() && target != fileName)
            continue;
        const std::string targetPath = InFolder(folder, target);
        if (fileName.empty()) {
            // Only beside database files, and only when no save of that file
            // is running: every save holds the file's lock.
            if (target.size() < 5 || strcasecmp(target.c_str() + target.size() - 4, ".pdb") != 0)
                continue;
            const int tfd = ::open(targetPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (tfd >= 0) {
                const bool free = ::flock(tfd, LOCK_EX | LOCK_NB) == 0;
                if (free)
                    FinishInterruptedSave(targetPath).IgnoreError();  // the copy stays if not
                ::close(tfd);
                if (!free)
                    continue;
            } else {
                // No file to lock: a first save may be under way; leave
                // young leftovers alone.
                struct stat lst {};
                if (::lstat(InFolder(folder, std::string(name)).c_str(), &lst) != 0 ||
                    now - lst.st_mtime < 600)
                    continue;
            }
        }
        // A copy that its file's marker names is the only whole version.
        if (NeededCopySuffix(targetPath) == name.substr(name.size() - kTempSuffixLength))
            continue;
        const std::string path = InFolder(folder, std::string(name));
        struct stat lst {};
        if (::lstat(path.c_str(), &lst) != 0 || !S_ISREG(lst.st_mode) || lst.st_uid != ::geteuid())
            continue;
        // A writer that names its file early holds the file's own lock.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        const bool busy = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!busy && ::unlink(path.c_str()) == 0)
            ++removed;
        if (fd >= 0)
            ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

CStatus CopyFile(const std::string& from, const std::string& to, CAtomicFileSink::EMode mode) {
    CFileSource source(from);
    std::vector<uint8_t> bytes;
    if (CStatus s = source.Read(SIZE_MAX, bytes); !s.IsOk())
        return s;
    CAtomicFileSink sink(to, mode);
    CStatus s = sink.Open();
    if (s.IsOk())
        s = sink.Write(bytes.data(), bytes.size());
    if (s.IsOk())
        s = sink.Commit();
    if (!s.IsOk())
        sink.Abort();
    return s;
}

}  // namespace tabellan
