#pragma once

#include <string>
#include <utility>

namespace tabellan {

// The outcome of an engine call that reads or changes a file or a database:
// success, or a code that tells the caller what kind of failure it was and a
// message for the user that names what failed. The code decides what a
// caller does next (offer a reload, ask, retry); the message is what the
// user reads (UTF-8, one or two sentences, ready for a message box).
//
// Cheap to copy; success carries no message. Ignoring a returned status is
// a compile warning: a caller that means to ignore one says so with
// IgnoreError().
class [[nodiscard]] CStatus {
public:
    enum class ECode : int {
        kOk = 0,
        kNotFound,            // no such file, or its folder does not exist
        kNotRegularFile,      // a folder, a FIFO, a device …: never opened as a database
        kPermissionDenied,    // the file, or its folder, may not be read or written
        kExists,              // a new database's file name is taken
        kLocked,              // another program kept the database locked past the wait
        kChangedOnDisk,       // the file changed on disk since it was read
        kRecordsWouldBeLost,  // the file has damaged records that a save would leave out
        kInvalidDatabase,     // the bytes are no database file
        kDatabaseFull,        // a limit of the file format
        kInvalidArgument,     // a value or index the call cannot take
        kNoSpace,             // the disk or the user's quota is full
        kIoError,             // any other failure of the system
        kCancelled,           // the user stopped it
        kUnreachable,         // a server could not be reached, did not answer in time, or broke off
        kUnauthorized,        // a server refused the user name or password
        kRefused,             // a server refused a request, or sent a reply that is not accepted
    };

    // Success.
    CStatus() = default;
    CStatus(ECode code, std::string message) : m_code(code), m_message(std::move(message)) {}

    static CStatus Ok() { return {}; }

    bool IsOk() const { return m_code == ECode::kOk; }
    bool Is(ECode code) const { return m_code == code; }
    ECode Code() const { return m_code; }
    // Empty on success.
    const std::string& Message() const { return m_message; }
    // "OK", or the code's name, ": " and the message (logs and test output).
    std::string ToString() const;
    // The code's name: "OK", "Not found", "Locked" ….
    static const char* CodeName(ECode code);

    void IgnoreError() const {}

private:
    ECode m_code = ECode::kOk;
    std::string m_message;
};

}  // namespace tabellan
