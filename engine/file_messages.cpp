/*
 * Turns an error number or a detected file condition into a CStatus holding a code to branch on
 * and a sentence to show. Callers pass the errno value in, and nothing here reads the global
 * errno, so it must be captured at the failing call before another call can overwrite it. Each
 * kind of operation has its own function because the same number needs another explanation when
 * opening, writing or renaming. Numbers without a case of their own end as kIoError with the
 * system's text. The functions share no state and touch no file.
 */
#include "file_messages.h"

#include <errno.h>

#include <cstring>

namespace tabellan::file_messages {

using ECode = CStatus::ECode;

namespace {

// The system's reason, for the end of a message that has no better one.
std::string Reason(int err) {
    // strerror may reuse its buffer on a later call, so the text is copied into a string at once.
    return std::strerror(err);
}

// A full disk and an exhausted quota count as the same condition, reported as kNoSpace wherever
// this is asked.
bool IsNoSpace(int err) {
    return err == ENOSPC || err == EDQUOT;
}

}  // namespace

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

CStatus OpenForReading(int err, const std::string& path) {
    switch (err) {
        case ENOENT:
            return {ECode::kNotFound, "The file " + Quoted(path) + " does not exist."};
        // ENOTDIR arises when a file stands where the path needs a folder, as in "a.pdb/b.pdb"
        // with a.pdb a plain file. The code stays kNotFound as for ENOENT, and only the sentence
        // differs.
        case ENOTDIR:
            return {ECode::kNotFound, "The file " + Quoted(path) +
                                          " does not exist: a part of its path is not a folder."};
        case EACCES:
        case EPERM:
            return {ECode::kPermissionDenied,
                    "Unable to open " + Quoted(path) + " for reading. Check the file permissions."};
        // Shares the sentence and the kNotRegularFile code with callers that find the folder
        // themselves and call NotRegular directly.
        case EISDIR:
            return NotRegular(path, true);
        case ELOOP:
            return {ECode::kNotFound,
                    "The file " + Quoted(path) + " is a symbolic link that leads nowhere."};
        default:
            return {ECode::kIoError, "Unable to open " + Quoted(path) + ": " + Reason(err) + "."};
    }
}

CStatus ReadFailed(int err, const std::string& path) {
    return {ECode::kIoError, "Unable to read " + Quoted(path) + ": " + Reason(err) + "."};
}

// Takes no error number, because the caller has already found out what kind of thing the path is.
CStatus NotRegular(const std::string& path, bool isFolder) {
    return {ECode::kNotRegularFile, Quoted(path) +
                                        (isFolder ? " is a folder" : " is not a regular file") +
                                        ", not a database file."};
}

CStatus OpenForWriting(int err, const std::string& path) {
    switch (err) {
        case EACCES:
        case EPERM:
            return {ECode::kPermissionDenied, kCannotOpenForWriting};
        case EROFS:
            // kCannotOpenForWriting is a plain char pointer, so it must become a std::string
            // before + can append to it.
            return {ECode::kPermissionDenied, std::string(kCannotOpenForWriting) + " (" +
                                                  Quoted(path) +
                                                  " is on a read-only file system.)"};
        case ENOENT:
            return {ECode::kNotFound, "The file " + Quoted(path) + " does not exist."};
        case ETXTBSY:
            return {ECode::kPermissionDenied, kCannotOpenForWriting};
        default:
            return {ECode::kIoError,
                    "Unable to open " + Quoted(path) + " for writing: " + Reason(err) + "."};
    }
}

CStatus FolderUnusable(int err, const std::string& folder) {
    switch (err) {
        case ENOENT:
            return {ECode::kNotFound, "The folder " + Quoted(folder) + " does not exist."};
        case ENOTDIR:
            return {ECode::kNotFound, Quoted(folder) + " is not a folder."};
        case EACCES:
        case EPERM:
            return {ECode::kPermissionDenied, "Unable to write in the folder " + Quoted(folder) +
                                                  ". Check the folder's permissions."};
        case EROFS:
            return {ECode::kPermissionDenied, "Unable to write in the folder " + Quoted(folder) +
                                                  ": it is on a read-only file system."};
        default:
            // ENOSPC and EDQUOT have no case above and arrive here. They must be tested before the
            // general return, or a full disk would be reported as kIoError.
            if (IsNoSpace(err))
                return {ECode::kNoSpace, kWriteFailed};
            return {ECode::kIoError,
                    "Unable to write in the folder " + Quoted(folder) + ": " + Reason(err) + "."};
    }
}

// Both sentences promise that the file is unchanged, so this fits only failures that have not
// touched the old content. A file already partly overwritten needs InPlaceUnfinished.
CStatus WriteFailed(int err, const std::string& path) {
    if (IsNoSpace(err))
        return {ECode::kNoSpace, kWriteFailed};
    return {ECode::kIoError, "Unable to write " + Quoted(path) + ": " + Reason(err) +
                                 ". The file was left as it was."};
}

CStatus SaveStep(int err, const std::string& path, const std::string& folder) {
    switch (err) {
        // The save is already under way at this step, so a missing path component is explained as
        // the folder having vanished meanwhile, not as a wrong path.
        case ENOENT:
        case ENOTDIR:
            return {ECode::kNotFound, "The folder " + Quoted(folder) +
                                          " was removed or renamed during the save; " +
                                          Quoted(path) + " was not saved."};
        // Creating or renaming an entry needs write permission on the folder, not on the file, so
        // the folder is the one to name.
        case EACCES:
        case EPERM:
            return FolderUnusable(err, folder);
        // A rename onto an existing folder fails with EISDIR: the target name itself is taken by a
        // folder.
        case EISDIR:
            return NotRegular(path, true);
        default:
            if (IsNoSpace(err))
                return {ECode::kNoSpace, kWriteFailed};
            return {ECode::kIoError, "Unable to put the new " + Quoted(path) + " in place: " +
                                         Reason(err) + ". The file was left as it was."};
    }
}

CStatus ChangedOnDisk(const std::string& path) {
    return {ECode::kChangedOnDisk,
            "The file " + Quoted(path) + " was changed by another program since it was read."};
}

CStatus Locked(const std::string& path) {
    return {ECode::kLocked, "The file " + Quoted(path) +
                                " is being changed by another program. Try again in a moment."};
}

CStatus TooLarge(const std::string& path, int64_t size, int64_t limit) {
    // Rounds up to whole MB, so that a file just over the limit never shows the same figure as a
    // whole-MB limit. With a limit of 64 MB, a file of 64 MB and one byte gives (67108865 +
    // 1048575) >> 20 = 65.
    const auto mb = [](int64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); };
    return {ECode::kInvalidDatabase,
            "The file " + Quoted(path) + " is too large to be a database (" + mb(size) +
                " MB; a database file holds at most " + mb(limit) + " MB)."};
}

// The message tells the user that `copy` holds the new content and will be used later, so the
// caller must leave that file where it is after reporting this.
CStatus InPlaceUnfinished(int err, const std::string& path, const std::string& copy) {
    const std::string reason = IsNoSpace(err) ? "the disk is full" : Reason(err);
    return {IsNoSpace(err) ? ECode::kNoSpace : ECode::kIoError,
            "Unable to write " + Quoted(path) + " completely (" + reason +
                "). Its new content is kept in " + Quoted(copy) +
                " and is put in place when the file is next opened or saved."};
}

CStatus UnfinishedSave(const std::string& path, const std::string& copy) {
    // Without a copy there is nothing to finish the save from, so the file counts as an invalid
    // database. With one, the content still exists and the status is kIoError, naming where it
    // lies.
    if (copy.empty())
        return {ECode::kInvalidDatabase, "The file " + Quoted(path) +
                                             " holds an unfinished save whose new content is "
                                             "missing."};
    return {ECode::kIoError, "The file " + Quoted(path) +
                                 " holds an unfinished save that cannot be finished here; its "
                                 "new content is in " +
                                 Quoted(copy) + "."};
}

}  // namespace tabellan::file_messages
