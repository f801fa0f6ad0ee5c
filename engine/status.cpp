/*
 * Turns a status into text: the result code is mapped to a fixed English name, and a failure's
 * name is joined with its message. The names are string literals, so a caller may keep the pointer
 * and must not free it.
 */
#include "status.h"

namespace tabellan {

const char* CStatus::CodeName(ECode code) {
    switch (code) {
        case ECode::kOk:
            return "OK";
        case ECode::kNotFound:
            return "Not found";
        case ECode::kNotRegularFile:
            return "Not a regular file";
        case ECode::kPermissionDenied:
            return "Permission denied";
        case ECode::kExists:
            return "Exists";
        case ECode::kLocked:
            return "Locked";
        case ECode::kChangedOnDisk:
            return "Changed on disk";
        case ECode::kRecordsWouldBeLost:
            return "Records would be lost";
        case ECode::kInvalidDatabase:
            return "Invalid database";
        case ECode::kDatabaseFull:
            return "Database full";
        case ECode::kInvalidArgument:
            return "Invalid argument";
        case ECode::kNoSpace:
            return "No space";
        case ECode::kIoError:
            return "I/O error";
        case ECode::kCancelled:
            return "Cancelled";
        case ECode::kUnreachable:
            return "Unreachable";
        case ECode::kUnauthorized:
            return "Unauthorized";
        case ECode::kRefused:
            return "Refused";
    }
    // The switch has no default, so a compiler can warn when a new code lacks a name; only a value
    // outside the enumerators gets here.
    return "Unknown";
}

std::string CStatus::ToString() const {
    // Success returns early, so a message given along with kOk is not printed.
    if (IsOk())
        return "OK";
    return std::string(CodeName(m_code)) + ": " + m_message;
}

}  // namespace tabellan
