#pragma once

#include <cstdint>
#include <string>

#include "status.h"

namespace tabellan::file_messages {

// The statuses of the file layer: each says what failed and with which file
// or folder. The system's error number picks the code and the sentence; its
// text (which the locale translates) is never matched.

inline constexpr const char* kNameExists =
    "A database with this name already exists at this location.";
inline constexpr const char* kCannotOpenForWriting =
    "Unable to open file for writing. Check the file permissions.";
inline constexpr const char* kWriteFailed =
    "Unable to write the database file completely (is the disk full?). The file was left as "
    "it was.";

// "NAME" in double quotes.
std::string Quoted(const std::string& path);

// Opening or reading a file to read it.
CStatus OpenForReading(int err, const std::string& path);
CStatus ReadFailed(int err, const std::string& path);
// A folder, FIFO, device … where a database file was expected.
CStatus NotRegular(const std::string& path, bool isFolder);
// The file exists and may not be written.
CStatus OpenForWriting(int err, const std::string& path);
// The folder does not exist, is no folder, or may not be written.
CStatus FolderUnusable(int err, const std::string& folder);
// Writing or syncing the new content failed.
CStatus WriteFailed(int err, const std::string& path);
// Naming or renaming the new file into place failed.
CStatus SaveStep(int err, const std::string& path, const std::string& folder);
// The file is not the one that was read.
CStatus ChangedOnDisk(const std::string& path);
// Another program holds the file's lock.
CStatus Locked(const std::string& path);
// The file is larger than a database file can sensibly be.
CStatus TooLarge(const std::string& path, int64_t size, int64_t limit);
// Writing a file in place failed part-way and its old content could not be
// put back: the complete new content is in `copy`.
CStatus InPlaceUnfinished(int err, const std::string& path, const std::string& copy);
// The file is the target of an unfinished save that cannot be finished
// here (`copy` is its new content, or empty when it is missing).
CStatus UnfinishedSave(const std::string& path, const std::string& copy);

}  // namespace tabellan::file_messages
