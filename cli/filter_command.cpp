/*
 * Parses the --where texts into conditions, puts them and the two flags into the database's
 * filter, applies it and saves the file. Every text is parsed before the filter is touched, so one
 * bad condition ends the command with nothing stored. ApplyFilter needs the conditions and both
 * flags in place, and sorting and saving come after it.
 */
#include "filter_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "condition_parser.h"
#include "database_opener.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "filter";

}  // namespace

CFilterCommand::CFilterCommand()
    : CCommand(kName,
               "Store up to three filter conditions, hide the records that fail them and "
               "save.") {}

void CFilterCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    command
        .add_option("--where", m_conditions,
                    "A condition \"FIELD OP VALUE\"; up to three. FIELD is a field name or "
                    "\"All Fields\"; OP, by the field's type: Text, Phone, E-Mail, Web URL and "
                    "All Fields: is, contains; Number, Sequence: is, is not, less than, greater "
                    "than; Date, Time: is, is not, is before, is after; Checkbox, List: is, is "
                    "not")
        ->required()
        ->allow_extra_args(false)
        ->option_text("COND");
    command.add_flag("--any", m_any, "Keep records that meet any condition (default: all)");
    command.add_flag("--on-filtered", m_onFiltered,
                     "Test only the records visible now: records hidden before stay hidden");
    command.footer(
        "Values are written as a user types them: Date 12/31/2003, December 31, 2003 or "
        "2003-12-31 (empty for no date); Time 9:05 pm or 21:05 (empty for no time); Checkbox "
        "true/false, yes/no or 1/0; List one of the field's items.");
}

int CFilterCommand::Run(CCliContext& context) {
    // Checked before the file is opened. This message and the help spell the limit out as three,
    // so they have to change along with kMaxConditions.
    if (m_conditions.size() > static_cast<size_t>(CRecordFilter::kMaxConditions))
        return context.UsageError(kName, "at most three --where conditions");
    // The database is handed over to the context and used through the reference that comes back,
    // so it is not a local destroyed when Run returns.
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    // Made only after the file is open, because the fields a condition names are those of this
    // database.
    const CConditionParser parser(db);
    std::vector<CFilterCondition> conditions;
    for (const std::string& text : m_conditions) {
        CFilterCondition condition;
        if (CStatus s = parser.Parse(Utf8ToU16(text), condition); !s.IsOk())
            return context.UsageError(kName, s.Message());
        conditions.push_back(std::move(condition));
    }
    db.Filter().SetFilterConditions(std::move(conditions));
    db.Filter().SetCombineOr(m_any);
    db.Filter().SetApplyOnFiltered(m_onFiltered);
    db.Filter().ApplyFilter();
    // Puts the records back in order once the filter has run; a database without sort keys skips
    // this.
    if (db.Sort().GetSortKeyCount() > 0)
        db.Sort().SortRecords();
    return opener.Save(m_file, db);
}

}  // namespace tabellan::cli
