/*
 * Lists the records of one database that contain a text, as tab-separated lines or as one JSON
 * array. The options parsed through AddOptions land in the members, and Run turns them into a
 * column index, a zero-based start record and an upper-cased needle before it asks the finder for
 * hits. The search makes two passes, from the start to the end and then from the top, and both
 * hand their hits to the same print lambda. That lambda shares one CRecordTexts, one line buffer
 * and the first flag across the calls.
 */
#include "find_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "database_opener.h"
#include "field_lookup.h"
#include "json_dump.h"
#include "number_text.h"
#include "record_texts.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "find";

}  // namespace

CFindCommand::CFindCommand()
    : CCommand(kName, "List the records that Find stops at, with their positions.") {}

void CFindCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file (- reads it from standard input)")
        ->required();
    command.add_option("TEXT", m_text, "The text to find, ignoring case")->required();
    command.add_option("--field", m_field, "Look in this field only (default: all fields)")
        ->option_text("NAME");
    command.add_option("--from", m_from, "Start at this record, 1 for the first (default 1)")
        ->option_text("N");
    command.add_flag("--json", m_json, "One JSON array of the records found");
    command.footer(
        "As in the list, a cell is matched on the first line of the text it shows, and an "
        "empty TEXT matches every record. Records hidden by the filter are not searched.");
}

int CFindCommand::Run(CCliContext& context) {
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    const int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    int field = -1;
    // Without --field the index stays -1, which the finder gets as the request to look in all
    // fields.
    if (!m_field.empty()) {
        field = FindFieldByName(db, Utf8ToU16(m_field));
        if (field < 0)
            return context.UsageError(kName, "--field \"" + m_field + "\" names no field of " +
                                                 m_file + "; the fields are " + FieldNameList(db));
    }
    // With 3 records --from 4 is refused. With no records there is no upper limit, so the default
    // of 1 is not an error on an empty database.
    const int count = db.Records().GetRecordCount();
    if (m_from < 1 || (m_from > count && count > 0))
        return context.UsageError(kName, "--from " + std::to_string(m_from) + ": the list shows " +
                                             Counted(count, "record", "records"));
    const int start = m_from - 1;
    const std::u16string needle = ToUpper(Utf8ToU16(m_text));

    std::ostream& out = context.Out();
    CRecordTexts texts(db);
    std::u16string value;
    std::string line;
    bool first = true;
    auto print = [&](int r) {
        line.clear();
        // Split has to come before Get or AppendRecord, which take their texts from the record
        // split last.
        texts.Split(db.Records().GetRecord(r));
        if (m_json) {
            line += first ? "[\n  {\"position\":" : ",\n  {\"position\":";
            line += std::to_string(r + 1) + ',';
            std::string record;
            CJsonDump::AppendRecord(record, db, texts, db.Records().GetRecord(r));
            // Appending from index 1 splices the position in as the first key: {"stored":…} at
            // index 2 becomes {"position":3,"stored":…}.
            line.append(record, 1);  // without its opening brace
        } else {
            line += std::to_string(r + 1);
            for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
                texts.Get(i, true, value);
                line += '\t';
                line += U16ToUtf8(FirstLine(value));
            }
            line += '\n';
        }
        first = false;
        out << line;
    };
    // From the start to the end, then from the top up to the start.
    for (int r = db.Finder().FindFrom(start, field, needle); r >= 0;
         r = db.Finder().FindFrom(r + 1, field, needle))
        print(r);
    // The second pass ends at start, so no record is printed twice. With hits at indexes 0, 2 and
    // 5, --from 3 gives start 2 and prints positions 3, 6 and 1.
    for (int r = db.Finder().FindFrom(0, field, needle); r >= 0 && r < start;
         r = db.Finder().FindFrom(r + 1, field, needle))
        print(r);
    // If first is still true nothing was printed, not even the opening bracket, so the whole empty
    // array is written here.
    if (m_json)
        out << (first ? "[]\n" : "\n]\n");
    return context.FinishOutput();
}

}  // namespace tabellan::cli
