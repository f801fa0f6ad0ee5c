/*
 * Turns the --by texts into sort keys, stores them in the database, sorts its records and saves.
 * Run reads the texts with ReadKey, which needs the open database to tell field names from
 * suffixes. The keys are set only once all of them have been read, so a wrong name leaves the
 * stored keys as they were.
 */
#include "sort_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "database_opener.h"
#include "field_lookup.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "sort";

// "FIELD", "FIELD:asc" or "FIELD:desc" (a field whose whole name ends so
// is taken as named).
bool ReadKey(const CTBLDatabase& db, const std::u16string& text, CSortKey& key) {
    int field = FindFieldByName(db, text);
    bool descending = false;
    if (field < 0) {
        // The last colon is the one that counts, so a name may hold colons itself: "Due:Day:desc"
        // looks up "Due:Day" and sorts descending.
        const size_t colon = text.rfind(u':');
        if (colon == std::u16string::npos)
            return false;
        const std::u16string_view suffix = std::u16string_view(text).substr(colon + 1);
        if (EqualsIgnoreCase(suffix, u"desc"))
            descending = true;
        else if (!EqualsIgnoreCase(suffix, u"asc"))
            return false;
        field = FindFieldByName(db, std::u16string_view(text).substr(0, colon));
        if (field < 0)
            return false;
    }
    // The key takes the column's own name, not the text typed for it.
    key = {db.Columns().GetColumn(field)->GetName(), descending};
    return true;
}

}  // namespace

CSortCommand::CSortCommand()
    : CCommand(kName, "Store up to three sort keys, sort the records by them and save.") {}

void CSortCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    command
        .add_option("--by", m_keys,
                    "A sort key: a field name, with :desc for descending order; up to three, "
                    "the first the primary key")
        ->required()
        ->allow_extra_args(false)
        ->option_text("FIELD[:desc]");
}

int CSortCommand::Run(CCliContext& context) {
    // Checked before the file is opened, as it needs only the command line.
    if (m_keys.size() > static_cast<size_t>(CSortKeys::kMaxSortKeys))
        return context.UsageError(kName, "at most three --by keys");
    // The context takes ownership and keeps the database until exit; Run works through the
    // reference it hands back.
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    std::vector<CSortKey> keys;
    for (const std::string& text : m_keys) {
        CSortKey key;
        if (!ReadKey(db, Utf8ToU16(text), key))
            return context.UsageError(kName, "--by \"" + text + "\" names no field of " + m_file +
                                                 "; the fields are " + FieldNameList(db));
        keys.push_back(std::move(key));
    }
    db.Sort().SetSortKeys(std::move(keys));
    db.Sort().SortRecords();
    return opener.Save(m_file, db);
}

}  // namespace tabellan::cli
