/*
 * Loads the file and reports the first thing that stops the program from using it: a load error,
 * then a refusal by the opener's rules.
 */
#include "check_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "database_opener.h"
#include "tbl_database.h"

namespace tabellan::cli {

CCheckCommand::CCheckCommand()
    : CCommand("check", "Exit 0 when FILE is a database the program can open, 1 otherwise.") {}

void CCheckCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
}

int CCheckCommand::Run(CCliContext& context) {
    // The context takes ownership, so db is only a reference to it.
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    if (const CStatus status = db.Load(m_file); !status.IsOk())
        return context.FileError(m_file, status.Message());
    // Judges the loaded contents, so it has to follow Load.
    const std::string refusal = CDatabaseOpener::Refusal(db);
    if (!refusal.empty())
        return context.FileError(m_file, refusal);
    // Damaged records only cause a warning; the status is still success.
    if (db.DamagedRecordCount() > 0) {
        context.Warning(m_file, std::to_string(db.DamagedRecordCount()) +
                                    " damaged records could not be read and were left out.");
    }
    return kExitOk;
}

}  // namespace tabellan::cli
