/*
 * Runs the steps between a path and a usable database, and the way back to the file. Open loads,
 * refuses unsuitable databases, warns of damaged records and then asks for the password. A command
 * that changes the file starts with OpenForChange and ends with Save, which keeps a copy of a
 * damaged file before writing. A failing step prints its own message, so callers just pass the
 * status on.
 */
#include "database_opener.h"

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

std::string CDatabaseOpener::Refusal(const CTBLDatabase& db) {
    if (db.GetVersion() != 0)
        return "Unsupported header version.";
    if (db.GetColumnCount() == 0)
        return "No fields defined.";
    return {};
}

int CDatabaseOpener::Open(const std::string& path, CTBLDatabase& db, bool askPassword) {
    if (const CStatus status = db.Load(path); !status.IsOk())
        return m_context.FileError(path, status.Message());
    const std::string refusal = Refusal(db);
    if (!refusal.empty())
        return m_context.FileError(path, std::string(msg::kInvalidDatabase) + " (" + refusal + ")");
    if (db.DamagedRecordCount() > 0) {
        m_context.Warning(path, std::to_string(db.DamagedRecordCount()) +
                                    " damaged records could not be read; a change saved to "
                                    "this file will leave them out.");
    }
    if (askPassword && db.HasPassword())
        return AskPassword(path, db);
    return kExitOk;
}

int CDatabaseOpener::OpenForChange(const std::string& path, CTBLDatabase& db, bool askPassword) {
    // The lock comes before the load; taken afterwards, another writer could change the file in
    // between and the save would overwrite that change.
    if (const CStatus status = db.LockFile(path); !status.IsOk())
        return m_context.FileError(path, status.Message());
    return Open(path, db, askPassword);
}

int CDatabaseOpener::KeepDamaged(const std::string& path, CTBLDatabase& db) {
    // Once the loss is accepted this does nothing, so a second call makes no second copy.
    // Acceptance follows the copy, and a failed copy returns first, which stops Save before it
    // writes.
    if (db.DamagedRecordCount() > 0 && !db.IsRecordLossAccepted()) {
        if (const CStatus status = db.KeepDamagedCopy(); !status.IsOk())
            return m_context.FileError(path, status.Message());
        m_context.Warning(path, "the file as it was is kept as " + db.DamagedCopyPath());
        db.AcceptRecordLoss();
    }
    return kExitOk;
}

int CDatabaseOpener::Save(const std::string& path, CTBLDatabase& db) {
    if (const int kept = KeepDamaged(path, db); kept != kExitOk)
        return kept;
    const CStatus status = db.Save();
    // The lock is released whether or not the save worked; the status was taken before, so the
    // message is still the save's own.
    db.UnlockFile();
    if (!status.IsOk())
        return m_context.FileError(path, status.Message());
    return kExitOk;
}

int CDatabaseOpener::AskPassword(const std::string& path, const CTBLDatabase& db) {
    CPasswordSource& source = m_context.Passwords();
    // Input that is not a terminal gets one attempt, as nobody is there to answer a second prompt.
    const int attempts = source.FromTerminal() ? kTerminalAttempts : 1;
    std::string typed;
    for (int i = 0; i < attempts; ++i) {
        if (!source.Read("Password for " + path + ": ", typed))
            return m_context.FileError(path, kLocked, kExitPassword);
        const bool ok = db.CheckPassword(Utf8ToU16(typed));
        // Wiped before the result is looked at, so a right and a wrong password both pass through
        // here.
        CPasswordSource::Wipe(typed);
        if (ok)
            return kExitOk;
        // With three attempts this prints after the first two; the third is reported by FileError
        // below, so the message does not appear twice.
        if (i + 1 < attempts)
            m_context.Err() << kWrongPassword << '\n';
    }
    return m_context.FileError(path, kWrongPassword, kExitPassword);
}

}  // namespace tabellan::cli
