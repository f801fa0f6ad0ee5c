#pragma once

#include <string>

#include "status.h"

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

class CCliContext;

// Opens a database for a command as the program opens a document: the file
// must read, have header version 0 and at least one field; a database with
// a password asks for it (at a terminal up to three times, otherwise one
// line of standard input).
//
// The path "-" reads the database from standard input (for the commands
// that only read; one that changes the file refuses it).
class CDatabaseOpener {
public:
    static constexpr int kTerminalAttempts = 3;
    static constexpr const char* kStandardInput = "-";

    explicit CDatabaseOpener(CCliContext& context) : m_context(context) {}
    virtual ~CDatabaseOpener() = default;

    // Loads `path` into `db`. kExitOk, or after a message on the error
    // stream kExitInvalid (not a database) or kExitPassword (a missing or
    // wrong password). With askPassword false the password is not asked.
    int Open(const std::string& path, CTBLDatabase& db, bool askPassword = true);
    // The same for a command that changes the file: the file's lock is
    // taken first and held by `db` until it goes (or the save), so that no
    // other writer changes the file between this read and the save.
    int OpenForChange(const std::string& path, CTBLDatabase& db, bool askPassword = true);
    // Saves a database opened for a change: kExitOk, or kExitInvalid after
    // the status' message. With damaged records the file as it was is kept
    // beside it first (NAME.pdb.damaged).
    int Save(const std::string& path, CTBLDatabase& db);
    // The first step of Save, for a change that saves by itself (a schema
    // change): with damaged records the file as it was is kept beside it.
    int KeepDamaged(const std::string& path, CTBLDatabase& db);

    // Ok for a database that loaded and is sound; else why it is still
    // refused (kInvalidDatabase: "No fields defined.").
    static CStatus CheckSound(const CTBLDatabase& db);

    // Loads the file at `path`, or standard input for "-", without the
    // checks of Open.
    static CStatus Load(const std::string& path, CTBLDatabase& db);

private:
    static CStatus LoadStandardInput(CTBLDatabase& db);
    int AskPassword(const std::string& path, const CTBLDatabase& db);

    CCliContext& m_context;
};

}  // namespace tabellan::cli
