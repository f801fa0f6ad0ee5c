/*
 * Loads a database and reports through the exit status whether it can be opened. Loading and the
 * soundness check each end the command with the reason if they fail, while damaged records only
 * cause a warning.
 */
#include "check_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "database_opener.h"
#include "number_text.h"
#include "tbl_database.h"

namespace tabellan::cli {

CCheckCommand::CCheckCommand()
    : CCommand("check", "Exit 0 when FILE is a database the program can open, 1 otherwise.") {}

void CCheckCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file (- reads it from standard input)")
        ->required();
}

int CCheckCommand::Run(CCliContext& context) {
    // The context owns the database, so the reference stays valid after this function returns.
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    if (const CStatus status = CDatabaseOpener::Load(m_file, db); !status.IsOk())
        return context.FileError(m_file, status.Message());
    // Runs only on a database that loaded, as a second hurdle before success.
    if (const CStatus sound = CDatabaseOpener::CheckSound(db); !sound.IsOk())
        return context.FileError(m_file, sound.Message());
    // Records that were left out do not make the check fail: the warning is given and the status
    // is still kExitOk.
    if (db.File().DamagedRecordCount() > 0) {
        const int damaged = db.File().DamagedRecordCount();
        context.Warning(m_file, Counted(damaged, "damaged record", "damaged records") +
                                    (damaged == 1 ? " could not be read and was left out."
                                                  : " could not be read and were left out."));
    }
    return kExitOk;
}

}  // namespace tabellan::cli
