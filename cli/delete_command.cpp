/*
 * Removes the selected records from a database and saves it. The file is opened under its lock,
 * the selector turns the options into record positions, the records are deleted through the
 * cursor, and the opener saves the result.
 */
#include "delete_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "database_opener.h"
#include "tbl_database.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "delete";

}  // namespace

CDeleteCommand::CDeleteCommand() : CCommand(kName, "Delete chosen records and save.") {}

void CDeleteCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    m_selector.AddOptions(command);
    command.footer(
        "Prints nothing and asks nothing. --where tests the records the list shows; records "
        "hidden by the filter are kept.");
}

int CDeleteCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    std::vector<int> positions;
    if (CStatus s = m_selector.Select(db, positions); !s.IsOk())
        return context.UsageError(kName, s.Message());
    // With nothing selected the file is not written, and this counts as success.
    if (positions.empty())
        return kExitOk;
    // From the last to the first, so that the positions still hold.
    for (auto r = positions.rbegin(); r != positions.rend(); ++r) {
        // Relies on ascending positions from the selector. With 1 and 3, deleting 1 first would
        // move the other record to 2. A failed deletion returns before the save.
        db.Cursor().GoToRecord(*r);
        if (const CStatus deleted = db.Changes().DeleteRecord(); !deleted.IsOk())
            return context.FileError(m_file, deleted.Message());
    }
    return opener.Save(m_file, db);
}

}  // namespace tabellan::cli
