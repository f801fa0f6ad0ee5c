/*
 * Clears a database's filter conditions, brings the filtered-out records back and saves, all in
 * one pass through Run that stops early only when the file cannot be opened for change.
 */
#include "show_all_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "database_opener.h"
#include "tbl_database.h"

namespace tabellan::cli {

CShowAllCommand::CShowAllCommand()
    : CCommand("show-all", "Bring every filtered-out record back and save.") {}

void CShowAllCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
}

int CShowAllCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    db.Filter().SetFilterConditions({});
    db.Filter().ShowAll();
    // With no sort key stored, the order ShowAll leaves is kept.
    if (db.Sort().GetSortKeyCount() > 0)
        db.Sort().SortRecords();
    return opener.Save(m_file, db);
}

}  // namespace tabellan::cli
