/*
 * Brings a database from a file or standard input into memory, decides whether a command may work
 * on it, and writes it back. Open loads, checks and then asks for the password; OpenForChange
 * takes the file's lock before doing the same. Save belongs after OpenForChange: it keeps a copy
 * of a file with damaged records, writes the database and releases the lock. The int methods print
 * their own message, so the caller just passes a status other than kExitOk on.
 */
#include "database_opener.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "byte_io.h"
#include "number_text.h"

#include "cli_context.h"
#include "password_source.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kLocked =
    "This database is locked. Please enter the password to view its contents.";
constexpr const char* kWrongPassword =
    "The password you have entered does not match the database password.";

}  // namespace

CStatus CDatabaseOpener::CheckSound(const CTBLDatabase& db) {
    if (db.Info().GetVersion() != 0)
        return {CStatus::ECode::kInvalidDatabase, "Unsupported header version."};
    if (db.Columns().GetColumnCount() == 0)
        return {CStatus::ECode::kInvalidDatabase, "No fields defined."};
    return CStatus::Ok();
}

int CDatabaseOpener::Open(const std::string& path, CTBLDatabase& db, bool askPassword) {
    const bool fromInput = path == kStandardInput;
    if (const CStatus status = Load(path, db); !status.IsOk())
        return m_context.FileError(path, status.Message());
    // Load has read standard input to its end, so no password could follow there. With askPassword
    // false the database is accepted from standard input all the same.
    if (fromInput && askPassword && db.Passwords().HasPassword())
        return m_context.FileError(path,
                                   "a database with a password cannot come on standard input "
                                   "(the password would be read from there): give its file",
                                   kExitPassword);
    if (const CStatus sound = CheckSound(db); !sound.IsOk())
        return m_context.FileError(
            path, std::string(msg::kInvalidDatabase) + " (" + sound.Message() + ")");
    // Damaged records do not refuse the file. The command goes on with the records that could be
    // read.
    if (db.File().DamagedRecordCount() > 0) {
        const int damaged = db.File().DamagedRecordCount();
        m_context.Warning(path, Counted(damaged, "damaged record", "damaged records") +
                                    " could not be read; a change saved to this file will leave " +
                                    (damaged == 1 ? "it out." : "them out."));
    }
    // The password comes last, so nobody is asked for the password of a file that is refused
    // anyway.
    if (askPassword && db.Passwords().HasPassword())
        return AskPassword(path, db);
    return kExitOk;
}

int CDatabaseOpener::OpenForChange(const std::string& path, CTBLDatabase& db, bool askPassword) {
    if (path == kStandardInput)
        return m_context.FileError(path,
                                   "standard input can only be read; a command that changes a "
                                   "database needs its file",
                                   kExitUsage);
    // The lock must come before the load: if it were taken afterwards, another writer could change
    // the file in between, and the save would overwrite that change with older data.
    if (const CStatus status = db.File().LockFile(path); !status.IsOk())
        return m_context.FileError(path, status.Message());
    return Open(path, db, askPassword);
}

int CDatabaseOpener::KeepDamaged(const std::string& path, CTBLDatabase& db) {
    // Accepting the loss after the copy makes a second call do nothing, so a copy already kept is
    // not made again. If the copy fails, the loss is not accepted and Save stops before writing.
    if (db.File().DamagedRecordCount() > 0 && !db.File().IsRecordLossAccepted()) {
        if (const CStatus status = db.File().KeepDamagedCopy(); !status.IsOk())
            return m_context.FileError(path, status.Message());
        m_context.Warning(path, "the file as it was is kept as " + db.File().DamagedCopyPath());
        db.File().AcceptRecordLoss();
    }
    return kExitOk;
}

int CDatabaseOpener::Save(const std::string& path, CTBLDatabase& db) {
    if (const int kept = KeepDamaged(path, db); kept != kExitOk)
        return kept;
    const CStatus status = db.File().Save();
    // The lock is released whether or not the save succeeded, so the status is kept first and
    // reported afterwards. When KeepDamaged fails, this point is not reached and db still holds
    // the lock.
    db.File().UnlockFile();
    if (!status.IsOk())
        return m_context.FileError(path, status.Message());
    return kExitOk;
}

CStatus CDatabaseOpener::Load(const std::string& path, CTBLDatabase& db) {
    return path == kStandardInput ? LoadStandardInput(db) : db.File().Load(path);
}

CStatus CDatabaseOpener::LoadStandardInput(CTBLDatabase& db) {
    // The whole input, as a file would be read; a database is far smaller
    // than what the format's 32-bit offsets can address.
    constexpr size_t kMaxBytes = size_t{1} << 32;
    std::vector<uint8_t> bytes;
    uint8_t piece[64 * 1024];
    for (;;) {
        // A read may return less than the buffer holds, so reading goes on until 0 marks the end.
        // A read interrupted by a signal (EINTR) is repeated, not reported.
        const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {CStatus::ECode::kIoError,
                    std::string("Unable to read standard input: ") + std::strerror(errno) + "."};
        }
        // Tested before the piece is added, so the buffer does not grow past the limit; exactly
        // kMaxBytes is still accepted.
        if (bytes.size() + static_cast<size_t>(got) > kMaxBytes)
            return {CStatus::ECode::kInvalidArgument, msg::kInvalidDatabase};
        bytes.insert(bytes.end(), piece, piece + got);
    }
    CMemorySource source(std::move(bytes));
    return db.File().LoadFrom(source, "-");
}

int CDatabaseOpener::AskPassword(const std::string& path, const CTBLDatabase& db) {
    CPasswordSource& source = m_context.Passwords();
    // Piped input gets one attempt, as nobody is there to correct it. At a terminal, wrong
    // passwords 1 and 2 print the plain message and ask again; the third ends in the file error
    // below.
    const int attempts = source.FromTerminal() ? kTerminalAttempts : 1;
    std::string typed;
    for (int i = 0; i < attempts; ++i) {
        if (!source.Read("Password for " + path + ": ", typed))
            return m_context.FileError(path, kLocked, kExitPassword);
        const bool ok = db.Passwords().CheckPassword(Utf8ToU16(typed));
        // Wiped before the result is looked at, so the typed text is overwritten after a right and
        // a wrong password alike.
        CPasswordSource::Wipe(typed);
        if (ok)
            return kExitOk;
        if (i + 1 < attempts)
            m_context.Err() << kWrongPassword << '\n';
    }
    return m_context.FileError(path, kWrongPassword, kExitPassword);
}

}  // namespace tabellan::cli
