/*
 * Gives each chosen record the same NAME=VALUE assignments and saves the database. Run opens the
 * file, then resolves both the assignments and the selection against it, so a usage error from
 * either comes before a record is changed. Each record is split into its texts, overlaid with the
 * new values, rebuilt and put back.
 */
#include "set_command.h"

#include <CLI/CLI.hpp>

#include "assignment_parser.h"
#include "cli_context.h"
#include "database_opener.h"
#include "record_texts.h"
#include "tbl_database.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "set";

}  // namespace

CSetCommand::CSetCommand() : CCommand(kName, "Change values of chosen records and save.") {}

void CSetCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    m_selector.AddOptions(command);
    command.add_option("--set", m_values, "The new value of a field; repeatable")
        ->required()
        ->allow_extra_args(false)
        ->option_text("NAME=VALUE");
    command.footer(CAssignmentParser::ValueSyntax());
}

int CSetCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    std::vector<CAssignment> assignments;
    std::vector<int> positions;
    if (CStatus s = CAssignmentParser(db).Parse(m_values, assignments); !s.IsOk())
        return context.UsageError(kName, s.Message());
    if (CStatus s = m_selector.Select(db, positions); !s.IsOk())
        return context.UsageError(kName, s.Message());
    if (positions.empty())
        return kExitOk;  // nothing meets the conditions: nothing to save

    CRecordTexts texts(db);
    std::vector<std::u16string> values(static_cast<size_t>(db.Columns().GetColumnCount()));
    for (const int r : positions) {
        texts.Split(db.Records().GetRecord(r));
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
            texts.Get(i, false, values[static_cast<size_t>(i)]);
        // Applied in the order given, so of two assignments to one field the later one stands.
        for (const CAssignment& a : assignments)
            values[static_cast<size_t>(a.field)] = a.stored;
        // ReplaceRecord is given only the new record; the cursor says which one it replaces.
        db.Cursor().GoToRecord(r);
        if (const CStatus replaced = db.Changes().ReplaceRecord(db.Changes().BuildRecord(values));
            !replaced.IsOk())
            return context.FileError(m_file, replaced.Message());
    }
    // Sorting waits for the end of the loop: positions were taken before it, and a re-sort in
    // between would move records under them.
    db.Sort().SortRecords();
    return opener.Save(m_file, db);
}

}  // namespace tabellan::cli
