/*
 * Adds one record to a database file and prints its position, counted from 1. Run opens the file,
 * parses the assignments, fills one value per column, adds the record, sorts, saves and only then
 * prints. Each step that fails returns its exit code at once, so no position appears for a record
 * that was not saved.
 */
#include "add_command.h"

#include <CLI/CLI.hpp>

#include "assignment_parser.h"
#include "calendar.h"
#include "cli_context.h"
#include "database_opener.h"
#include "number_text.h"
#include "sequence_rule.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "add";

}  // namespace

CAddCommand::CAddCommand()
    : CCommand(kName, "Add a record with the given values; print its position.") {}

void CAddCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    // Each --set takes exactly one value; otherwise it would also swallow a FILE that follows it.
    command.add_option("--set", m_values, "The value of a field; repeatable")
        ->allow_extra_args(false)
        ->option_text("NAME=VALUE");
    command.footer(std::string(CAssignmentParser::ValueSyntax()) +
                   " Fields not given get a new record's defaults: a Sequence its next value, a "
                   "Checkbox, Date or Time the default its options ask for, others nothing.");
}

int CAddCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    std::vector<CAssignment> assignments;
    if (CStatus s = CAssignmentParser(db).Parse(m_values, assignments); !s.IsOk())
        return context.UsageError(kName, s.Message());
    // Checked before any Sequence is advanced or a record is built.
    if (!db.Records().CanAddRecords(1))
        return context.FileError(m_file, msg::kDatabaseFull);

    std::vector<std::u16string> values(static_cast<size_t>(db.Columns().GetColumnCount()));
    // Kept apart from the values because a field given as empty must stay empty and not get its
    // default.
    std::vector<bool> given(values.size(), false);
    for (CAssignment& a : assignments) {
        // If two assignments reach here for one field, the later one stands.
        values[static_cast<size_t>(a.field)] = std::move(a.stored);
        given[static_cast<size_t>(a.field)] = true;
    }
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
        const CTBLColumn& column = *db.Columns().GetColumn(i);
        std::u16string& value = values[static_cast<size_t>(i)];
        // The default is taken before the Sequence is advanced below, so the record gets the
        // current next value and the column keeps the following one.
        if (!given[static_cast<size_t>(i)])
            value = column.NewRecordValue();
        // Applies to given values and defaults alike.
        column.AutoCapitalize(value);
        if (const auto* seq = column.OptionsAs<CSequenceOptions>()) {
            // Advanced on a copy and stored only on success. This happens even if --set gave the
            // field a value.
            CSequenceOptions next = *seq;
            if (const CStatus moved = CSequenceRule::Advance(next); !moved.IsOk())
                return context.FileError(m_file, "the field \"" + U16ToUtf8(column.GetName()) +
                                                     "\": " + moved.Message());
            if (const CStatus set = db.Columns().SetColumnOptions(i, next); !set.IsOk())
                return context.FileError(m_file, set.Message());
        }
    }
    const CRecordBuffer record = db.Changes().BuildRecord(values);
    if (const CStatus added = db.Changes().AddRecord(record); !added.IsOk())
        return context.FileError(m_file, added.Message());
    // The new record is last until the sort moves it. The search then runs from the end: if equal
    // records stand at indexes 1 and 3, it stops at 3 and 4 is printed. If SortRecords returns
    // false, the last index stands.
    int position = db.Records().GetRecordCount() - 1;
    if (db.Sort().SortRecords()) {
        // The sort is stable: the new record is the last one equal to it.
        for (int r = db.Records().GetRecordCount(); r-- > 0;) {
            if (db.Records().GetRecord(r) == record) {
                position = r;
                break;
            }
        }
    }
    if (const int saved = opener.Save(m_file, db); saved != kExitOk)
        return saved;
    context.Out() << position + 1 << '\n';
    return context.FinishOutput();
}

}  // namespace tabellan::cli
