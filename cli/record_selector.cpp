/*
 * Lets a command name the records it works on and turns the choice into list positions. AddOptions
 * binds the options to the members, and Select, called after parsing, takes one of two paths:
 * numbers are checked, made 0-based and sorted, while conditions are parsed and run through the
 * database's filter. Errors come back as a status for the caller to report.
 */
#include "record_selector.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "condition_parser.h"
#include "number_text.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

void CRecordSelector::AddOptions(CLI::App& command) {
    // An option bound to a vector would by default also take the arguments that follow its value,
    // such as a file name; allow_extra_args(false) limits each use to one.
    auto* record = command
                       .add_option("--record", m_records,
                                   "A record by its position in the list, 1 for the first; "
                                   "repeatable")
                       ->allow_extra_args(false)
                       ->option_text("N");
    auto* where = command
                      .add_option("--where", m_conditions,
                                  "The records that meet a condition \"FIELD OP VALUE\" as filter "
                                  "reads it; up to three, all met unless --any")
                      ->allow_extra_args(false)
                      ->option_text("COND");
    // The parser refuses the two together, so Select only has to test for neither.
    record->excludes(where);
    command.add_flag("--any", m_any, "With --where: the records that meet any condition");
}

CStatus CRecordSelector::Select(const CTBLDatabase& db, std::vector<int>& positions) const {
    const auto invalid = [](std::string message) {
        return CStatus(CStatus::ECode::kInvalidArgument, std::move(message));
    };
    // Use the result only when Ok is returned: a bad number later in the list leaves the earlier
    // positions in place.
    positions.clear();
    if (m_records.empty() && m_conditions.empty())
        return invalid("name the records with --record N or --where COND");
    if (!m_records.empty()) {
        for (const int n : m_records) {
            if (n < 1 || n > db.Records().GetRecordCount())
                return invalid("there is no record " + std::to_string(n) + "; the list shows " +
                               Counted(db.Records().GetRecordCount(), "record", "records"));
            positions.push_back(n - 1);
        }
        // unique drops only equal neighbours, so the sort must come first: records 3, 1, 3 are
        // positions 2, 0, 2, sorted 0, 2, 2, and end as 0, 2.
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        return CStatus::Ok();
    }
    if (m_conditions.size() > static_cast<size_t>(CRecordFilter::kMaxConditions))
        return invalid("at most three --where conditions");
    const CConditionParser parser(db);
    std::vector<CFilterCondition> conditions;
    for (const std::string& text : m_conditions) {
        CFilterCondition condition;
        if (CStatus s = parser.Parse(Utf8ToU16(text), condition); !s.IsOk())
            return s;
        conditions.push_back(std::move(condition));
    }
    positions = db.Filter().SelectRecords(conditions, m_any);
    return CStatus::Ok();
}

}  // namespace tabellan::cli
