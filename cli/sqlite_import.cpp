/*
 * Reads one table of a SQLite file into a database that has no columns yet. If a companion fields
 * table exists, it supplies names, order, types and widths, and a texts table may supply exact
 * stored texts; otherwise the fields are worked out from the table's declared columns. Columns are
 * added first, then the rows are read in a single pass that merges in the exact texts. Without the
 * fields table, Sequence numbering and List items are gathered during that pass and set at the
 * end.
 */
#include "sqlite_import.h"

#include <algorithm>

#include "csv_importer.h"
#include "field_lookup.h"
#include "file_io.h"
#include "number_text.h"
#include "record_buffer.h"
#include "sequence_rule.h"
#include "sql_value.h"
#include "sqlite_file.h"
#include "sqlite_layout.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "type_string.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

// Matches words anywhere in the declared type, ignoring ASCII case, and the first match wins. DATE
// is tested before TIME, so DATETIME becomes a Date field; VARCHAR(20) matches none and becomes
// Text.
int TypeOfDeclared(std::string declared) {
    for (char& c : declared)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    auto has = [&](const char* word) { return declared.find(word) != std::string::npos; };
    if (has("BOOL"))
        return kFieldCheckbox;
    if (has("DATE"))
        return kFieldDate;
    if (has("TIME"))
        return kFieldTime;
    if (has("INT") || has("REAL") || has("FLOA") || has("DOUB") || has("NUM") || has("DEC"))
        return kFieldNumber;
    return kFieldText;
}

// One field as read: its column in SQLite and its definition.
struct CSourceField {
    // The SQLite column to select, which may differ from the field's name when a fields table maps
    // one to the other.
    std::string column;
    std::u16string name;
    std::u16string typeString;  // empty: none given
    int type = kFieldText;
    int width = CTBLColumn::kDefaultWidth;
};

constexpr const char* kTooMuchData =
    "the records would take more than 128 MB, more than a database file can sensibly hold";

// Used for content the new database cannot take; Failure below is for a file or query that cannot
// be read.
CStatus Invalid(std::string message) {
    return {CStatus::ECode::kInvalidArgument, std::move(message)};
}

CStatus Failure(std::string message) {
    return {CStatus::ECode::kIoError, std::move(message)};
}

}  // namespace

CSqliteImport::CSqliteImport(std::string path, std::string table,
                             std::vector<std::pair<std::u16string, int>> types)
    : m_path(std::move(path)), m_table(std::move(table)), m_types(std::move(types)) {}

// Fills db step by step, so after an error it may already hold columns and some of the records and
// must not be used as a result. `usage` becomes true only when a requested type names an unknown
// field, which lets the caller tell a wrong command line from bad data.
CStatus CSqliteImport::Read(CTBLDatabase& db, bool& usage) {
    usage = false;
    // A regular file only, looked at without blocking: SQLite's own open
    // would wait for ever on a FIFO.
    if (CStatus status = CheckReadableFile(m_path); !status.IsOk())
        return status;
    CSqliteFile in;
    // No value longer than a whole database's records is read at all.
    if (CStatus s = in.Open(m_path, false, CCsvImporter::kMaxRecordBytes); !s.IsOk())
        return Failure("cannot read the SQLite database (" + s.Message() + ")");
    // The names of the companion tables are needed before the columns are known. A second layout
    // with the column names is built further down, and the marker is taken from that one.
    const CSqliteLayout names(m_table, {});
    bool hasTable = false, hasFields = false, hasTexts = false;
    CStatus found = in.HasTable(m_table, hasTable);
    if (found.IsOk())
        found = in.HasTable(names.FieldsTable(), hasFields);
    if (found.IsOk())
        found = in.HasTable(names.TextsTable(), hasTexts);
    if (!found.IsOk())
        return found;
    if (!hasTable)
        return {CStatus::ECode::kNotFound, "there is no table \"" + m_table + "\""};

    // The table's own columns, and the fields.
    std::vector<std::string> tableColumns;
    std::vector<std::string> declared;
    CSqliteFile::CStatement s;
    bool row = false;
    if (CStatus prepared = in.Prepare("SELECT name, type FROM pragma_table_info(?1)", s);
        !prepared.IsOk())
        return prepared;
    s.Bind(1, CSqlValue::Text(m_table));
    // A step that fails part-way (a damaged file) fails the import rather
    // than ending the list early.
    CStatus stepped;
    while ((stepped = s.Step(row)).IsOk() && row) {
        tableColumns.push_back(s.Column(0).text);
        declared.push_back(s.Column(1).text);
    }
    if (!stepped.IsOk())
        return Failure("cannot read the SQLite database (" + stepped.Message() + ")");
    std::vector<CSourceField> fields;
    if (hasFields) {
        if (CStatus prepared =
                in.Prepare("SELECT name, \"column\", type_string, width FROM " +
                               CSqliteFile::Quote(names.FieldsTable()) + " ORDER BY position",
                           s);
            !prepared.IsOk())
            return Failure(names.FieldsTable() + ": " + prepared.Message());
        // The order of these rows becomes the order of the fields, and with it the numbers the
        // texts table refers to.
        while ((stepped = s.Step(row)).IsOk() && row) {
            CSourceField f;
            f.name = Utf8ToU16(s.Column(0).text);
            f.column = s.Column(1).text;
            f.typeString = Utf8ToU16(s.Column(2).text);
            const CSqlValue width = s.Column(3);
            // A width that is no integer or lies outside 1 to 99999 leaves the default in place.
            if (width.kind == CSqlValue::kInteger && width.integer > 0 && width.integer < 100000)
                f.width = static_cast<int>(width.integer);
            fields.push_back(std::move(f));
        }
        if (!stepped.IsOk())
            return Failure(names.FieldsTable() + ": " + stepped.Message());
    } else {
        for (size_t i = 0; i < tableColumns.size(); ++i) {
            CSourceField f;
            f.column = tableColumns[i];
            f.name = Utf8ToU16(tableColumns[i]);
            f.type = TypeOfDeclared(declared[i]);
            fields.push_back(std::move(f));
        }
    }
    std::vector<std::string> columnNames;
    for (const CSourceField& f : fields)
        columnNames.push_back(f.column);
    const CSqliteLayout layout(m_table, columnNames);
    // The marker column tells visible rows from filtered-out ones. It is looked for only along
    // with a fields table; in any other table a column of that name is ordinary data.
    const bool hasMarker =
        hasFields && std::any_of(tableColumns.begin(), tableColumns.end(), [&](const auto& c) {
            return CSqliteLayout::SameName(c, layout.Marker());
        });

    // The columns of the new database.
    if (fields.empty())
        return Invalid("Please define at least one column.");
    if (fields.size() > static_cast<size_t>(CColumnList::kMaxColumns))
        return Invalid(std::to_string(fields.size()) + " fields; a database holds at most " +
                       std::to_string(CColumnList::kMaxColumns));
    const CCodePage& cp = db.CodePage();
    std::vector<CTBLColumn> columns;
    std::vector<std::u16string> fieldNames;
    for (const CSourceField& f : fields) {
        const std::string where = "the field \"" + U16ToUtf8(f.name) + "\": ";
        if (Trim(f.name).empty())
            return Invalid(where + "The blank field must have a name.");
        if (const CStatus storable = cp.CheckStorable(f.name); !storable.IsOk())
            return Invalid(where + storable.Message());
        CTBLColumn column(f.name);
        // With a fields table f.type is still Text at this point; the type string is applied after
        // it so that its definition is not overwritten.
        column.SetType(f.type);
        if (!f.typeString.empty())
            ApplyTypeString(column, f.typeString);
        column.SetWidth(f.width);
        columns.push_back(std::move(column));
        fieldNames.push_back(f.name);
    }
    // Requested types come after the declared ones and the type strings, so they win. They are
    // matched by field name, not by SQLite column.
    for (const auto& [name, type] : m_types) {
        const int i = FindName(fieldNames, name);
        if (i < 0) {
            usage = true;
            return Invalid("--field names \"" + U16ToUtf8(name) +
                           "\", which is not a column of \"" + m_table + "\"");
        }
        columns[static_cast<size_t>(i)].SetType(type);
    }
    // Numbering of Sequence fields and List items, kept here while the
    // records are read and given to the columns after them.
    std::vector<CSequenceOptions> sequences(columns.size());
    // Columns that are no Sequence get a default entry too, so that the list can be indexed by
    // field number.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (const auto* seq = columns[i].OptionsAs<CSequenceOptions>())
            sequences[i] = *seq;
        if (CStatus status = db.Columns().AppendColumn(columns[i]); !status.IsOk())
            return status;
    }

    // Stored texts kept word for word, by record and field, in the order the
    // rows come (by rowid); where a key is met twice the last one holds.
    struct CKept {
        int64_t record;
        int field;
        std::string text;
    };
    std::vector<CKept> exact;
    if (hasFields && hasTexts) {
        if (CStatus prepared = in.Prepare(
                "SELECT record, field, text FROM " + CSqliteFile::Quote(names.TextsTable()), s);
            !prepared.IsOk())
            return Failure(names.TextsTable() + ": " + prepared.Message());
        while ((stepped = s.Step(row)).IsOk() && row)
            exact.push_back(
                {s.Column(0).integer, static_cast<int>(s.Column(1).integer), s.Column(2).text});
        if (!stepped.IsOk())
            return Failure(names.TextsTable() + ": " + stepped.Message());
        auto before = [](const CKept& a, const CKept& b) {
            return a.record != b.record ? a.record < b.record : a.field < b.field;
        };
        // The stable sort keeps texts with the same key in row order. Reversing puts the last one
        // first, where std::unique keeps it, and the second reverse restores ascending order. With
        // "a" and then "b" for record 5, field 2, only "b" remains.
        std::stable_sort(exact.begin(), exact.end(), before);
        auto same = [](const CKept& a, const CKept& b) {
            return a.record == b.record && a.field == b.field;
        };
        std::reverse(exact.begin(), exact.end());
        exact.erase(std::unique(exact.begin(), exact.end(), same), exact.end());
        std::reverse(exact.begin(), exact.end());
    }

    const int n = db.Columns().GetColumnCount();
    // Result column 0 is the rowid, 1 to n are the fields and n + 1 is the marker. Without a
    // marker column the constant 1 stands in its place, which makes each row visible.
    std::string select = "SELECT rowid";
    for (const CSourceField& f : fields)
        select += ", " + CSqliteFile::Quote(f.column);
    select += hasMarker ? ", " + CSqliteFile::Quote(layout.Marker()) : std::string(", 1");
    select += " FROM " + CSqliteFile::Quote(m_table);
    // The exact texts are sorted by record and walked forward only, so the rows must come in rowid
    // order too.
    if (hasFields)
        select += " ORDER BY rowid";
    else
        select.replace(0, 12, "SELECT 0");  // views and WITHOUT ROWID tables have no rowid
    if (CStatus prepared = in.Prepare(select, s); !prepared.IsOk())
        return prepared;
    // Types are read back from the database once, so that the loop over the cells need not look
    // them up.
    std::vector<int> types(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        types[static_cast<size_t>(i)] = db.Columns().GetColumn(i)->GetType();
    std::vector<std::vector<std::u16string>> items(static_cast<size_t>(n));
    // The position in the exact texts; it moves only forward, together with the rows and fields.
    auto next = exact.cbegin();
    CSqlValue v;
    CSqlValue marker;
    std::u16string value;
    std::string bytes;
    // A size hint for the builder, renewed after each row from the record just built plus some
    // room.
    size_t recordSize = 64;
    size_t dataBytes = 0;
    int64_t number = 0;
    while (true) {
        // The failing row has not been counted yet, hence the + 1.
        if (CStatus stepped = s.Step(row); !stepped.IsOk())
            return Failure("row " + std::to_string(number + 1) + ": " +
                           (s.TooBig() ? std::string(kTooMuchData) : stepped.Message()));
        if (!row)
            break;
        ++number;
        auto place = [&] { return "row " + std::to_string(number); };
        if (!db.Records().CanAddRecords(1))
            return {CStatus::ECode::kDatabaseFull, place() + ": " + msg::kDatabaseFull};
        s.Column(0, v);
        const int64_t rowid = v.integer;
        // Passes over texts whose record is not in the table, as well as those left from the
        // previous row with a field number above n.
        while (next != exact.cend() && next->record < rowid)
            ++next;
        CRecordBuilder record(kRecordVisible, recordSize);
        for (int i = 0; i < n; ++i) {
            const auto f = static_cast<size_t>(i);
            const int type = types[f];
            auto at = [&] { return place() + ", column \"" + fields[f].column + "\""; };
            const CKept* kept = nullptr;
            // Field numbers in the texts table start at 1. A text for field 3 waits while i is 0
            // and 1 and is used at i = 2; numbers below 1 are skipped here.
            while (next != exact.cend() && next->record == rowid && next->field < i + 1)
                ++next;
            // An exact text takes the place of the cell's own value. The pointer stays valid
            // because the list no longer changes.
            if (next != exact.cend() && next->record == rowid && next->field == i + 1)
                kept = &*next++;
            const CSqlValue::EKind kind = kept ? CSqlValue::kText : s.ColumnKind(i + 1);
            // The short way for texts that need no conversion. List values of a table without a
            // fields table are kept out of it, because their items have to be collected below; a
            // number in a text column also goes the long way, through FromSql.
            if (kept || (CSqlValueMapper::IsPlainText(type) &&
                         (kind == CSqlValue::kText || kind == CSqlValue::kNull) &&
                         (hasFields || type != kFieldList))) {
                // A text as it is (NULL: empty), straight into the code page.
                const std::string_view text = kept ? kept->text : s.ColumnText(i + 1);
                if (!cp.EncodeUtf8Into(text, bytes)) {
                    // Decoded only on this failure path, to word the message.
                    Utf8ToU16Into(text, value);
                    return Invalid(at() + ": " + cp.CheckStorable(value).Message());
                }
                record.AddTrusted(i, bytes);  // encoded texts hold no 0x00 or 0xFF
                continue;
            }
            s.Column(i + 1, v);
            if (CStatus why = CSqlValueMapper::FromSql(type, v, value); !why.IsOk())
                return Invalid(at() + ": " + why.Message() + ": \"" + v.text + "\"");
            // With a fields table the numbering and items come from the type strings, so nothing
            // is gathered from the rows.
            if (!hasFields) {
                if (type == kFieldSequence) {
                    CSequenceOptions& seq = sequences[f];
                    // The number is taken before the sequence moves on. Advance runs for every row
                    // and does not see the value: if the next number is 3, a row holding 9 keeps 9
                    // and still uses up the 3.
                    if (value.empty())
                        value = FormatInt(seq.m_nextValue);
                    if (const CStatus moved = CSequenceRule::Advance(seq); !moved.IsOk())
                        return {moved.Code(), at() + ": " + moved.Message()};
                }
                if (type == kFieldList && !value.empty()) {
                    if (value.find(u';') != std::u16string::npos)
                        return Invalid(at() + ": a List item cannot contain \";\"");
                    auto& list = items[f];
                    // Items keep the order in which they first appear. The comparison is exact, so
                    // "Red" and "red" become two items.
                    if (std::find(list.begin(), list.end(), value) == list.end())
                        list.push_back(value);
                }
            }
            if (!cp.CanEncode(value))
                return Invalid(at() + ": " + cp.CheckStorable(value).Message());
            cp.EncodeInto(value, bytes);
            record.AddTrusted(i, bytes);
        }
        s.Column(n + 1, marker);
        // Only an integer 0 hides a record; NULL, a text or another number leaves it visible.
        const bool hidden = marker.kind == CSqlValue::kInteger && marker.integer == 0;
        CRecordBuffer buffer = record.Finish();
        // Both sizes are read before the buffer is moved into the database below.
        recordSize = buffer.size() + 32;
        dataBytes += buffer.size();
        // The limit applies to the sum of the built records and is tested before this one is
        // added.
        if (dataBytes > CCsvImporter::kMaxRecordBytes)
            return {CStatus::ECode::kDatabaseFull, place() + ": " + kTooMuchData};
        const CStatus added = hidden ? db.Changes().AddFilteredOutRecord(std::move(buffer))
                                     : db.Changes().AddRecord(std::move(buffer));
        if (!added.IsOk())
            return {added.Code(), place() + ": " + added.Message()};
    }
    // Set only now because the next number and the list of items are known once the last row has
    // been read.
    if (!hasFields) {
        for (int i = 0; i < n; ++i) {
            CStatus status;
            if (db.Columns().GetColumn(i)->GetType() == kFieldSequence) {
                status = db.Columns().SetColumnOptions(i, sequences[static_cast<size_t>(i)]);
            } else if (db.Columns().GetColumn(i)->GetType() == kFieldList) {
                CListOptions list;
                list.m_items = std::move(items[static_cast<size_t>(i)]);
                status = db.Columns().SetColumnOptions(i, list);
            }
            if (!status.IsOk())
                return status;
        }
    }
    return CStatus::Ok();
}

}  // namespace tabellan::cli
