/*
 * Writes an open database as one JSON document. Write takes the small parts from Settings as an
 * ordered tree, prints them key by key and puts the two record lists in after the columns. The
 * records never become a tree: AppendRecord builds each one as text in a line buffer that
 * WriteRecords uses again for the next. Record texts are escaped by AppendString, while keys and
 * settings are escaped by the JSON library through Dumped.
 */
#include "json_dump.h"

#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

using nlohmann::ordered_json;

namespace {

std::string Utf8(std::u16string_view text) {
    return U16ToUtf8(text);
}

}  // namespace

void CJsonDump::AppendString(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Plain characters are copied in runs rather than one by one; everything before run is already
    // in out.
    size_t run = 0;  // start of the characters not yet appended
    for (size_t i = 0; i < utf8.size(); ++i) {
        // As unsigned char, the bytes of a multi-byte UTF-8 sequence are 0x80 or more and pass the
        // test below unchanged; as a signed char they would be negative and look like control
        // characters.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        // Appends the plain run before this character and starts the next one after it: for a"b
        // the quote is at i = 1, so one character goes out and run becomes 2.
        out.append(utf8, run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    // If the last character was escaped, run equals the size, a position append accepts, and
    // nothing is added.
    out.append(utf8, run, utf8.size() - run);
    out += '"';
}

void CJsonDump::AppendRecord(std::string& out, const CTBLDatabase& db, CRecordTexts& texts,
                             const CRecordBuffer& record) {
    std::u16string value;
    // One split serves both passes below, so the record is not taken apart again for the display
    // texts.
    texts.Split(record);
    // The first pass opens the object and writes the stored texts, the second the display texts.
    // Both go over all columns, absent fields included, so the two arrays have equal length and
    // index i is column i in each.
    for (const bool formatted : {false, true}) {
        out += formatted ? ",\"display\":[" : "{\"stored\":[";
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
            if (i)
                out += ',';
            texts.Get(i, formatted, value);
            AppendString(out, Utf8(value));
        }
        out += ']';
    }
    out += '}';
}

ordered_json CJsonDump::Options(const CTBLDatabase& db, int i) {
    const CTBLColumn& column = *db.Columns().GetColumn(i);
    // Begins as an object, so that a column matching none of the cases below gives {} and not
    // null.
    ordered_json options = ordered_json::object();
    if (const auto* o = column.OptionsAs<CTextOptions>()) {
        options["autoCapitalize"] = o->m_autoCapitalize != 0;
    } else if (const auto* o = column.OptionsAs<CSequenceOptions>()) {
        options["next"] = o->m_nextValue;
        options["increment"] = o->m_increment;
    } else if (const auto* o = column.OptionsAs<CCheckboxOptions>()) {
        options["defaultChecked"] = o->m_defaultChecked != 0;
    } else if (const auto* o = column.OptionsAs<CDateOptions>()) {
        options["defaultCurrentDate"] = o->m_defaultCurrentDate != 0;
    } else if (const auto* o = column.OptionsAs<CTimeOptions>()) {
        options["defaultCurrentTime"] = o->m_defaultCurrentTime != 0;
    } else if (const auto* o = column.OptionsAs<CListOptions>()) {
        ordered_json items = ordered_json::array();
        for (const auto& item : o->m_items)
            items.push_back(Utf8(item));
        options["items"] = std::move(items);
    }
    return options;
}

ordered_json CJsonDump::Column(const CTBLDatabase& db, int i) {
    const CTBLColumn& column = *db.Columns().GetColumn(i);
    ordered_json out = ordered_json::object();
    out["name"] = Utf8(column.GetName());
    out["type"] = FieldTypeName(column.GetType());
    out["width"] = column.GetWidth();
    out["options"] = Options(db, i);
    return out;
}

ordered_json CJsonDump::Settings(const CTBLDatabase& db) {
    // The order of insertion here is the order in the output. Write looks for the key "columns" to
    // place the record lists, so renaming that key would drop them without an error.
    ordered_json doc = ordered_json::object();
    doc["name"] = Utf8(db.File().GetName());

    ordered_json columns = ordered_json::array();
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
        columns.push_back(Column(db, i));
    doc["columns"] = std::move(columns);

    ordered_json filter = ordered_json::object();
    filter["combine"] = db.Filter().GetCombineOr() ? "or" : "and";
    ordered_json conditions = ordered_json::array();
    for (int k = 0; k < db.Filter().GetFilterCount(); ++k) {
        const CFilterCondition& c = db.Filter().GetFilterCondition(k);
        ordered_json condition = ordered_json::object();
        condition["field"] = Utf8(c.fieldName);
        condition["allFields"] = c.allFields;
        condition["operator"] = c.op;
        condition["value"] = Utf8(c.value);
        conditions.push_back(std::move(condition));
    }
    filter["conditions"] = std::move(conditions);
    doc["filter"] = std::move(filter);

    ordered_json sort = ordered_json::array();
    for (int k = 0; k < db.Sort().GetSortKeyCount(); ++k) {
        const CSortKey& key = db.Sort().GetSortKey(k);
        ordered_json entry = ordered_json::object();
        entry["field"] = Utf8(key.fieldName);
        entry["descending"] = key.descending;
        sort.push_back(std::move(entry));
    }
    doc["sort"] = std::move(sort);

    doc["passwordSet"] = db.Passwords().HasPassword();
    ordered_json info = ordered_json::object();
    info["text"] = Utf8(db.Info().GetInfoText());
    // A lock hash of 0 stands for an info text that is not locked.
    info["locked"] = db.Passwords().GetInfoLockHash() != 0;
    doc["info"] = std::move(info);
    doc["longDates"] = db.Info().GetLongDates();
    doc["editOnSelect"] = db.Info().GetEditOnSelect();
    return doc;
}

namespace {

std::string Dumped(const ordered_json& j) {
    // Compact, with characters beyond ASCII left as they are. Bytes that are not valid UTF-8
    // become the replacement character; the library's default would throw and cut the document off
    // halfway.
    return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// The indentation is that of a list at the top level: records four spaces in, the closing bracket
// two.
void WriteRecords(std::ostream& out, const CTBLDatabase& db, bool filteredOut) {
    const int n = filteredOut ? db.Records().GetFilteredOutCount() : db.Records().GetRecordCount();
    if (n == 0) {
        out << "[]";
        return;
    }
    out << "[\n";
    std::string line;
    CRecordTexts texts(db);
    for (int r = 0; r < n; ++r) {
        const CRecordBuffer& record =
            filteredOut ? db.Records().GetFilteredOutRecord(r) : db.Records().GetRecord(r);
        line.assign("    ");
        CJsonDump::AppendRecord(line, db, texts, record);
        // JSON allows no comma after the last element, so with n = 3 the records r = 0 and 1 get
        // one and r = 2 does not.
        line += r + 1 < n ? ",\n" : "\n";
        out << line;
    }
    out << "  ]";
}

}  // namespace

void CJsonDump::Write(std::ostream& out, const CTBLDatabase& db) {
    // Kept in a variable because items() refers to the object for the whole loop.
    const ordered_json settings = Settings(db);
    out << "{\n";
    bool first = true;
    for (const auto& [key, value] : settings.items()) {
        out << (first ? "" : ",\n") << "  " << Dumped(key) << ": " << Dumped(value);
        first = false;
        if (key == "columns") {
            out << ",\n  \"records\": ";
            WriteRecords(out, db, false);
            out << ",\n  \"filteredOut\": ";
            WriteRecords(out, db, true);
        }
    }
    out << "\n}\n";
}

}  // namespace tabellan::cli
