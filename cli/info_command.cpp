/*
 * Prints what a database says about itself, either as labelled lines or as one JSON object. Run
 * opens the file, then either writes the text form itself or dumps the object that Facts builds.
 * Both forms get their filter conditions from Words, which turns stored operator numbers and
 * values into the words a user types, so a change there shows in both. The database is only read
 * here and never saved.
 */
#include "info_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "condition_parser.h"
#include "database_opener.h"
#include "json_dump.h"
#include "tbl_database.h"
#include "utf.h"
#include "value_text.h"

namespace tabellan::cli {

namespace {

std::string Utf8(std::u16string_view text) {
    return U16ToUtf8(text);
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

// Tries one options class after another; the first that OptionsAs returns as non-null decides the
// text. A sequence gives for example "next 5, increment 2". A column with none of these classes
// gives an empty string, which Run takes as the sign to leave out the comma as well.
std::string Options(const CTBLColumn& column) {
    if (const auto* o = column.OptionsAs<CTextOptions>())
        return o->m_autoCapitalize ? "auto-capitalize" : "no auto-capitalize";
    if (const auto* o = column.OptionsAs<CSequenceOptions>())
        return "next " + std::to_string(o->m_nextValue) + ", increment " +
               std::to_string(o->m_increment);
    if (const auto* o = column.OptionsAs<CCheckboxOptions>())
        return o->m_defaultChecked ? "checked by default" : "unchecked by default";
    if (const auto* o = column.OptionsAs<CDateOptions>())
        return o->m_defaultCurrentDate ? "current date by default" : "no date by default";
    if (const auto* o = column.OptionsAs<CTimeOptions>())
        return o->m_defaultCurrentTime ? "current time by default" : "no time by default";
    if (const auto* o = column.OptionsAs<CListOptions>()) {
        std::string items = "items:";
        // The first item follows a space and the later ones a semicolon, as in "items: Red; Blue".
        for (size_t i = 0; i < o->m_items.size(); ++i)
            items += (i ? "; " : " ") + Utf8(o->m_items[i]);
        return o->m_items.empty() ? "no items" : items;
    }
    return {};
}

// A stored condition in the words filter --where reads: field, operator and
// value as a user types them.
struct CConditionWords {
    std::string field, op, value;
};

// The field type governs both the operator word and the form of the value, so it is looked up
// first. A condition on all fields has no column of its own and is treated as Text. A name that
// matches no column gives kFieldNone.
CConditionWords Words(const CTBLDatabase& db, const CFilterCondition& c) {
    const int type = c.allFields ? kFieldText : db.Columns().GetColumnTypeByName(c.fieldName);
    CConditionWords w;
    w.field = c.allFields ? Utf8(CConditionParser::kAllFields) : Utf8(c.fieldName);
    const auto words = CConditionParser::OperatorWords(type);
    // The operator number is an index into the words for this type. The sign is tested before the
    // cast, since a negative number would turn into a huge size_t. A number outside the list is
    // still shown, for example as "operator 42", instead of reading past the end.
    w.op = c.op >= 0 && static_cast<size_t>(c.op) < words.size()
               ? Utf8(words[static_cast<size_t>(c.op)])
               : "operator " + std::to_string(c.op);
    // The stored text is the answer for the types not handled below. Dates and times are put into
    // display form, with an empty value kept empty and not passed to DisplayText. Long dates
    // follow the setting of the database.
    w.value = Utf8(c.value);
    if (type == kFieldDate)
        w.value =
            c.value.empty() ? "" : Utf8(DisplayText(c.value, kFieldDate, db.Info().GetLongDates()));
    else if (type == kFieldTime)
        w.value = c.value.empty() ? "" : Utf8(DisplayText(c.value, kFieldTime, false));
    else if (type == kFieldCheckbox)
        w.value = !c.value.empty() && (c.value[0] == u'F' || c.value[0] == u'f') ? "false" : "true";
    return w;
}

// A stored condition as the user would write it again for filter --where.
std::string Condition(const CTBLDatabase& db, const CFilterCondition& c) {
    const CConditionWords w = Words(db, c);
    // A condition can outlive its field, so a missing one is marked: "Price" becomes "Price (no
    // such field)", and an empty name becomes "(no field)". An empty value adds no trailing space
    // after the operator.
    std::string field = w.field;
    if (!c.allFields && db.Columns().GetColumnTypeByName(c.fieldName) == kFieldNone)
        field = field.empty() ? "(no field)" : field + " (no such field)";
    return field + " " + w.op + (w.value.empty() ? "" : " " + w.value);
}

// The facts of the text form as one JSON object.
nlohmann::ordered_json Facts(const CTBLDatabase& db) {
    using nlohmann::ordered_json;
    // An ordered_json keeps its keys in the order they are inserted, so the order of the
    // statements below is the order in the output. The plain json type would sort them by name.
    ordered_json doc = ordered_json::object();
    doc["name"] = Utf8(db.File().GetName());
    doc["type"] = db.Info().GetTypeCode();
    doc["creator"] = db.Info().GetCreatorCode();
    ordered_json columns = ordered_json::array();
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
        columns.push_back(CJsonDump::Column(db, i));
    doc["columns"] = std::move(columns);
    doc["records"] = db.Records().GetRecordCount();
    doc["filteredOut"] = db.Records().GetFilteredOutCount();
    // The filter object is written even when there are no conditions; its array is then empty,
    // where the text form prints "none".
    ordered_json filter = ordered_json::object();
    filter["combine"] = db.Filter().GetCombineOr() ? "or" : "and";
    ordered_json conditions = ordered_json::array();
    for (int k = 0; k < db.Filter().GetFilterCount(); ++k) {
        const CFilterCondition& c = db.Filter().GetFilterCondition(k);
        const CConditionWords w = Words(db, c);
        ordered_json condition = ordered_json::object();
        condition["field"] = w.field;
        condition["allFields"] = c.allFields;
        // The JSON form leaves the field name as stored and reports a missing field through this
        // flag, whereas Condition adds the remark to the name. A condition on all fields counts as
        // existing.
        condition["fieldExists"] =
            c.allFields || db.Columns().GetColumnTypeByName(c.fieldName) != kFieldNone;
        condition["operator"] = w.op;
        condition["value"] = w.value;
        conditions.push_back(std::move(condition));
    }
    filter["conditions"] = std::move(conditions);
    doc["filter"] = std::move(filter);
    // The array keeps the order of the stored keys, and the text form numbers them in that same
    // order.
    ordered_json sort = ordered_json::array();
    for (int k = 0; k < db.Sort().GetSortKeyCount(); ++k) {
        ordered_json key = ordered_json::object();
        key["field"] = Utf8(db.Sort().GetSortKey(k).fieldName);
        key["descending"] = db.Sort().GetSortKey(k).descending;
        sort.push_back(std::move(key));
    }
    doc["sort"] = std::move(sort);
    doc["passwordSet"] = db.Passwords().HasPassword();
    // A lock hash of 0 stands for no lock, so only this yes or no is shown and not the hash.
    doc["infoLocked"] = db.Passwords().GetInfoLockHash() != 0;
    doc["longDates"] = db.Info().GetLongDates();
    doc["editOnSelect"] = db.Info().GetEditOnSelect();
    return doc;
}

}  // namespace

CInfoCommand::CInfoCommand()
    : CCommand("info",
               "Show the fields, record counts, filter, sort keys and locks of a "
               "database.") {}

void CInfoCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file (- reads it from standard input)")
        ->required();
    command.add_flag("--json", m_json, "The same facts as one JSON object");
}

int CInfoCommand::Run(CCliContext& context) {
    // The context takes over the unique_ptr, and this function works through the reference it
    // gives back.
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    const int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    std::ostream& out = context.Out();
    if (m_json) {
        // Indents by two spaces and leaves non-ASCII characters unescaped. The replace handler
        // puts U+FFFD in place of invalid UTF-8; the default handler would throw and no JSON would
        // be written.
        out << Facts(db).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << '\n';
        return context.FinishOutput();
    }
    out << "Name: " << Utf8(db.File().GetName()) << '\n'
        << "Type: " << db.Info().GetTypeCode() << '\n'
        << "Creator: " << db.Info().GetCreatorCode() << '\n'
        << "Fields: " << db.Columns().GetColumnCount() << '\n';
    // Indexes start at 0 and the printed numbers at 1. A text column at index 1 could read "  2.
    // City (Text, width 80, no auto-capitalize)".
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
        const CTBLColumn& column = *db.Columns().GetColumn(i);
        const std::string options = Options(column);
        out << "  " << (i + 1) << ". " << Utf8(column.GetName()) << " ("
            << FieldTypeName(column.GetType()) << ", width " << column.GetWidth()
            << (options.empty() ? "" : ", " + options) << ")\n";
    }
    out << "Records: " << db.Records().GetRecordCount() << '\n'
        << "Filtered out: " << db.Records().GetFilteredOutCount() << '\n';
    if (db.Filter().GetFilterCount() == 0) {
        out << "Filter: none\n";
    } else {
        out << "Filter: " << (db.Filter().GetCombineOr() ? "or (match any)" : "and (match all)")
            << '\n';
        for (int k = 0; k < db.Filter().GetFilterCount(); ++k)
            out << "  " << (k + 1) << ". " << Condition(db, db.Filter().GetFilterCondition(k))
                << '\n';
    }
    if (db.Sort().GetSortKeyCount() == 0) {
        out << "Sort: none\n";
    } else {
        out << "Sort:\n";
        for (int k = 0; k < db.Sort().GetSortKeyCount(); ++k) {
            const CSortKey& key = db.Sort().GetSortKey(k);
            out << "  " << (k + 1) << ". " << Utf8(key.fieldName)
                << (key.descending ? " descending" : " ascending") << '\n';
        }
    }
    out << "Password: " << (db.Passwords().HasPassword() ? "set" : "not set") << '\n'
        << "Info lock: " << (db.Passwords().GetInfoLockHash() != 0 ? "set" : "not set") << '\n'
        << "Long dates: " << OnOff(db.Info().GetLongDates()) << '\n'
        << "Edit on select: " << OnOff(db.Info().GetEditOnSelect()) << '\n';
    return context.FinishOutput();
}

}  // namespace tabellan::cli
