/*
 * Reads rows from a CCsvReader and turns them into stored record bytes, either for a new set of
 * fields (Import) or for the fields a database already has (Append). Import goes through
 * ReadFieldNames, then optionally GuessTypes and Preview, whose rows wait in m_held until NextRow
 * hands them out ahead of the reader. Import, Append and Preview fill the same per-field vectors,
 * indexed by slot, before StoreValue converts a value. Sequence numbers and List items grow in
 * those vectors and reach the columns after the rows are in. Import adds records as it reads,
 * while Append collects them first.
 */
#include "csv_importer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "code_page.h"
#include "csv_text_memo.h"
#include "number_text.h"
#include "schema_rules.h"
#include "sequence_rule.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"
#include "value_reader.h"
#include "value_text.h"

namespace tabellan {

namespace {

using ECode = CStatus::ECode;

CStatus Invalid(std::string message) {
    return {ECode::kInvalidArgument, std::move(message)};
}

std::string LinePrefix(int line) {
    return "line " + std::to_string(line) + ": ";
}

// A place in the CSV text for messages: "line 4, column 2 (Born)".
std::string Place(int line, size_t column, const std::u16string& field) {
    std::string place = "line " + std::to_string(line) + ", column " + std::to_string(column + 1);
    if (!field.empty())
        place += " (" + U16ToUtf8(field) + ")";
    return place;
}

// The length is tested first, so a text shorter than the start is refused without a comparison;
// after that just the leading part is put in upper case, not the whole value.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view start) {
    return text.size() >= start.size() && ToUpper(text.substr(0, start.size())) == ToUpper(start);
}

// The types a value may be of, as bits by type code.
unsigned PossibleTypes(std::u16string_view value) {
    // A result of 0 means that the value fits none of the types tested here, which GuessTypes
    // turns into Text. Several bits may be set for one value; the choice between them is made
    // later, over the whole column.
    unsigned types = 0;
    auto add = [&types](int type) { types |= 1u << type; };
    if (CValueReader::IsNumberText(value, false))
        add(kFieldNumber);
    const std::u16string upper = ToUpper(value);
    if (upper == u"TRUE" || upper == u"FALSE" || upper == u"YES" || upper == u"NO")
        add(kFieldCheckbox);
    int64_t days = 0;
    if (CValueReader::ReadDate(value, days) == CValueReader::EResult::kValue)
        add(kFieldDate);
    int seconds = 0;
    if (CValueReader::ReadTime(value, seconds) == CValueReader::EResult::kValue)
        add(kFieldTime);
    const size_t at = value.find(u'@');
    if (at != std::u16string_view::npos && at > 0 &&
        value.find(u'.', at) != std::u16string_view::npos &&
        value.find_first_of(u" \t,;<>") == std::u16string_view::npos)
        add(kFieldEMail);
    if ((StartsWithNoCase(value, u"http://") || StartsWithNoCase(value, u"https://")) &&
        value.find_first_of(u" \t") == std::u16string_view::npos)
        add(kFieldWebUrl);
    return types;
}

// True when the bytes are UTF-8; a sequence cut short by the end counts.
bool IsUtf8(std::string_view bytes) {
    // Walks from lead byte to lead byte. A lead above 0xF4 would pass the end of Unicode, and 0x80
    // to 0xC1 are either continuation bytes or leads of overlong forms, so they are refused in the
    // lead position.
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        size_t length = 1;
        if (b > 0xF4)
            return false;
        if (b >= 0xF0)
            length = 4;
        else if (b >= 0xE0)
            length = 3;
        else if (b >= 0xC2 && b < 0xE0)
            length = 2;
        else if (b >= 0x80)
            return false;
        for (size_t k = 1; k < length; ++k) {
            // The caller passes the beginning of a file, which may end inside a character. With E2
            // 82 as the last two bytes the length is 3 and k = 2 meets the end, so the text still
            // counts as UTF-8.
            if (i + k >= bytes.size())
                return true;
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// Adds a record's size in the file (about) to `dataBytes`; refused past
// kMaxRecordBytes.
CStatus CountRecordBytes(const std::vector<std::string>& values, int line, size_t& dataBytes) {
    // The total runs on over all the records of one import, because the caller passes the same
    // variable for each row. Each value costs its text plus an index byte and a closing zero: "ab"
    // and an empty value add 2 + 4 + 2 = 8. A total of exactly kMaxRecordBytes still passes.
    dataBytes += 2;
    for (const std::string& value : values)
        dataBytes += value.size() + 2;
    if (dataBytes > CCsvImporter::kMaxRecordBytes)
        return {ECode::kDatabaseFull, LinePrefix(line) +
                                          "the records would take more than 128 MB, more "
                                          "than a database file can sensibly hold"};
    return {};
}

}  // namespace

void CCsvImporter::GuessFormat(std::string_view start, const std::string& fallback,
                               std::string& encoding, char16_t& delimiter) {
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        encoding = "UTF-16";
    else
        encoding = IsUtf8(start) ? "UTF-8" : fallback;
    // The first row, outside quotes (UTF-16's zero bytes do not matter).
    size_t counts[3] = {};
    constexpr char kDelimiters[] = {',', ';', '\t'};
    bool quoted = false;
    for (char c : start) {
        // A doubled quote inside a quoted value flips the state twice and so leaves it as it was.
        // A line break inside quotes does not end the first row.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\r' || c == '\n'))
            break;
        for (size_t d = 0; d < 3; ++d)
            counts[d] += !quoted && c == kDelimiters[d];
    }
    // The comparison is strict, so a tie goes to the earlier entry and a row without delimiters
    // gives the comma. For "a;b;c,d" the counts are 1, 2 and 0, and the semicolon wins.
    size_t best = 0;
    for (size_t d = 1; d < 3; ++d) {
        if (counts[d] > counts[best])
            best = d;
    }
    delimiter = static_cast<char16_t>(kDelimiters[best]);
}

CCsvImporter::CCsvImporter(CTextStream& source, char16_t delimiter, CTBLDatabase& db)
    : m_db(db), m_reader(source, delimiter) {}

CCsvImporter::CCsvImporter(std::u16string_view text, char16_t delimiter, CTBLDatabase& db)
    : m_db(db), m_reader(U16ToUtf8(text), delimiter) {}

CStatus CCsvImporter::ReadFieldNames(bool header) {
    std::vector<std::string_view> row;
    // Next returns false both at the end of the text and on a read error; Failed tells the two
    // apart, so that a damaged file is not reported as an empty one.
    if (!m_reader.Next(row)) {
        return Invalid(m_reader.Failed() ? m_reader.Status().Message()
                                         : "the file is empty; its first row must name the fields");
    }
    m_names.clear();
    for (size_t i = 0; i < row.size(); ++i)
        m_names.push_back(header ? Utf8ToU16(row[i]) : Utf8ToU16("Field " + std::to_string(i + 1)));
    if (!header) {
        // The row is the first record, held for Import.
        m_held.push_back({m_reader.Line(), std::vector<std::string>(row.begin(), row.end())});
    }
    if (m_names.size() > static_cast<size_t>(CColumnList::kMaxColumns))
        return {ECode::kDatabaseFull, "line 1: " + std::to_string(m_names.size()) +
                                          " fields; a database holds at most " +
                                          std::to_string(CColumnList::kMaxColumns)};
    return {};
}

CStatus CCsvImporter::CheckFieldNames(const std::vector<std::u16string>& names) const {
    if (names.size() != m_names.size())
        return Invalid(
            "line 1: " + Counted(static_cast<int64_t>(m_names.size()), "field", "fields") +
            ", but " + Counted(static_cast<int64_t>(names.size()), "name", "names"));
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string place = Place(1, i, {});
        if (names[i].empty())
            return Invalid(place + ": the field has no name");
        // Searches just the names before this one, so the message points at the second use: for T,
        // Born, T it names column 3. The comparison is exact, and names that differ in case count
        // as different here.
        const auto here = names.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(names.begin(), here, names[i]) != here)
            return Invalid(place + ": the field name \"" + U16ToUtf8(names[i]) +
                           "\" is used twice");
        if (CStatus storable = m_db.CodePage().CheckStorable(names[i]); !storable.IsOk())
            return Invalid(place + ": " + storable.Message());
    }
    return {};
}

bool CCsvImporter::ReadRow(std::vector<std::string_view>& row, int& line) {
    while (m_reader.Next(row)) {
        // A blank line arrives as a row with one empty value. In a file with a single field, a row
        // whose value is empty looks the same and is skipped too.
        if (row.size() == 1 && row[0].empty())
            continue;  // a blank line
        line = m_reader.Line();
        return true;
    }
    return false;
}

bool CCsvImporter::NextRow(std::vector<std::string_view>& row, int& line) {
    if (m_held.empty())
        return ReadRow(row, line);
    // The views put into row point into the strings of this held row. Moving it to m_current
    // before the pop keeps them alive until the next call; popping first would destroy the text
    // they refer to.
    m_current = std::move(m_held.front());
    m_held.pop_front();
    row.assign(m_current.values.begin(), m_current.values.end());
    line = m_current.line;
    return true;
}

std::vector<int> CCsvImporter::GuessTypes() {
    const size_t n = m_names.size();
    // All bits start set, and each value given clears the types it cannot be. A column of empty
    // values would therefore keep them all, which is why given is tracked beside it.
    std::vector<unsigned> possible(n, ~0u);
    std::vector<bool> given(n, false);
    // The characters of the rows looked at (UTF-16 units).
    size_t chars = 0;
    std::u16string wide;
    auto look = [&](const auto& row) {
        for (size_t i = 0; i < row.size(); ++i) {
            Utf8ToU16Into(row[i], wide);
            chars += wide.size();
            // Values beyond the named fields count towards the character limit but have no field
            // to guess for. The row length itself is checked by Preview and Import.
            if (i >= n)
                continue;
            const std::u16string value = Trim(wide);
            if (value.empty())
                continue;
            given[i] = true;
            possible[i] &= PossibleTypes(value);
        }
    };
    for (const CHeldRow& held : m_held)
        look(held.values);
    // A first row held as a record takes part in the guess but not in the character limit, which
    // covers the rows read from here on. It does count as one of the kGuessRows held rows.
    chars = 0;
    std::vector<std::string_view> row;
    int line = 0;
    // ReadRow must stay last in this condition: it takes a row out of the reader, and a row read
    // after a limit was reached would be lost to Import. The character limit is tested between
    // rows, so the last row may run past it.
    while (m_held.size() < kGuessRows && chars < kGuessChars && ReadRow(row, line)) {
        look(row);
        m_held.push_back({line, std::vector<std::string>(row.begin(), row.end())});
    }
    // A fault of the text met here is Import's to report, at its place.
    constexpr int kOrder[] = {kFieldNumber, kFieldCheckbox, kFieldDate,
                              kFieldTime,   kFieldEMail,    kFieldWebUrl};
    std::vector<int> types(n, kFieldText);
    for (size_t i = 0; i < n; ++i) {
        if (!given[i])
            continue;
        // The order settles columns where more than one bit is left. A column with "12" and "yes"
        // loses Checkbox through the first value and Number through the second; when no listed bit
        // survives, the type stays Text.
        for (int type : kOrder) {
            if (possible[i] & (1u << type)) {
                types[i] = type;
                break;
            }
        }
    }
    return types;
}

CStatus CCsvImporter::StoreValue(size_t i, int line, std::string_view typed, std::string& bytes) {
    const CCodePage& codePage = m_db.CodePage();
    const int type = m_types[i];
    // Type codes outside the known range are stored as typed as well, so they do not reach the
    // conversion rules below.
    if (type == kFieldText || type == kFieldEMail || type == kFieldWebUrl || type < 0 ||
        type >= kFieldTypeCount) {
        // Stored as typed: straight from UTF-8 into the code page.
        if (codePage.EncodeUtf8Into(typed, bytes))
            return {};
        // The encoder is tried first and the text is converted to UTF-16 and checked just on
        // failure, to get the message. Values that fit the code page do not pay for that.
        return Invalid(Place(line, i, m_fields[i]) + ": " +
                       codePage.CheckStorable(Utf8ToU16(typed)).Message());
    }
    // Checkbox and Time values repeat: each distinct one is read once.
    CCsvTextMemo* memo = nullptr;
    if (type == kFieldCheckbox || type == kFieldTime) {
        memo = &m_memos[i];
        // A kept form has already passed every check below, so a repeat can return at once. This
        // works because the result for these two types depends on the typed text alone.
        if (const std::string* kept = memo->Find(typed)) {
            bytes = *kept;
            return {};
        }
    }
    Utf8ToU16Into(typed, m_typed16);
    std::u16string& stored = m_stored16;
    if (CStatus s = CValueReader::ToStored(type, m_typed16, stored); !s.IsOk())
        return Invalid(Place(line, i, m_fields[i]) + ": " + s.Message() + ": \"" +
                       std::string(typed) + "\"");
    if (type == kFieldSequence) {
        // An empty value takes the next number; a given one moves the next
        // number past it, so that numbers only grow.
        CSequenceOptions& seq = m_sequences[i];
        // With the next number at 5, an empty value is stored as 5 and taken is 5. A given 3 makes
        // taken max(3, 4) = 4, so a low number cannot pull the numbering back, while a given 9
        // moves it on. The 64-bit type keeps the subtraction from overflowing.
        int64_t taken = seq.m_nextValue;
        if (stored.empty())
            stored = FormatInt(taken);
        else
            taken = std::max<int64_t>(ParseLeadingInt(stored), int64_t{seq.m_nextValue} - 1);
        // The code of MovePast is passed on rather than replaced by kInvalidArgument, so the
        // caller can still tell the kinds of failure apart.
        if (CStatus moved = CSequenceRule::MovePast(seq, taken); !moved.IsOk())
            return {moved.Code(), Place(line, i, m_fields[i]) + ": " + moved.Message()};
    }
    if (type == kFieldList && !stored.empty()) {
        // An item this import added passed the check then; the field's own
        // items are checked as any value.
        std::vector<std::u16string>& items = m_items[i];
        // The position tells where an item came from. With two own items, a match at index 1 is
        // checked again, while one at index 2 was added by this import and is not. Under Import
        // m_ownItems is 0, so any item found skips the check.
        const auto found = std::find(items.begin(), items.end(), stored);
        if (found == items.end() ||
            found - items.begin() < static_cast<std::ptrdiff_t>(m_ownItems[i])) {
            if (CStatus status = CheckListItem(codePage, stored); !status.IsOk())
                return Invalid(Place(line, i, m_fields[i]) + ": " + status.Message());
            // Added after the check, so a refused item does not enter the list, and at the end, so
            // the items keep the order in which they were first met.
            if (found == items.end())
                items.push_back(stored);
        }
    }
    if (CStatus storable = codePage.CheckStorable(stored); !storable.IsOk())
        return Invalid(Place(line, i, m_fields[i]) + ": " + storable.Message());
    codePage.EncodeInto(stored, bytes);
    // Reached after all checks have passed, so a faulty value is not kept and gives its message,
    // with its own line, each time it occurs.
    if (memo)
        memo->Keep(typed, bytes);
    return {};
}

void CCsvImporter::PrepareMemos() {
    // Forms kept under earlier types must go: Preview may have read a column as Checkbox that
    // Import then reads as Time. m_types has to be set before this call, as the tables are matched
    // to it by position.
    m_memos.clear();
    for (const int type : m_types)
        m_memos.emplace_back(type == kFieldCheckbox || type == kFieldTime ? 2048 : 1);
}

CRecordBuffer CCsvImporter::BuildRecord(const std::vector<std::string>& stored) {
    // [category] 00 ([index] [text] 00)* FF, written at once. The stored
    // bytes hold neither 0x00 nor 0xFF: the code page encodes no character
    // to them.
    size_t size = 3;
    // The 3 stands for the category, its zero and the end byte; each value adds its index and
    // closing zero. For "ab" and an empty value that is 3 + 4 + 2 = 9 bytes. The writes below fill
    // exactly this size, so a change to the layout must change the sum too.
    for (const std::string& value : stored)
        size += value.size() + 2;
    CRecordBuffer record;
    record.resize(size);
    uint8_t* p = record.data();
    *p++ = kRecordVisible;
    *p++ = 0;
    // The position in stored becomes the field index, held in one byte, so the caller must pass
    // the values in the order of the database's fields. An empty value still gets an entry.
    for (size_t i = 0; i < stored.size(); ++i) {
        *p++ = static_cast<uint8_t>(i);
        std::memcpy(p, stored[i].data(), stored[i].size());
        p += stored[i].size();
        *p++ = 0;
    }
    *p = kRecordEnd;
    return record;
}

std::vector<std::vector<CCsvImporter::CPreviewCell>> CCsvImporter::Preview(
    const std::vector<int>& types, size_t rows) {
    // Sets up the same working state as Import, but from default options and without touching the
    // database. The rows are read in place from m_held and not taken out, so Import still finds
    // them all.
    const size_t n = m_names.size();
    m_fields = m_names;
    m_types = types;
    m_types.resize(n, kFieldText);
    m_sequences.assign(n, CSequenceOptions());
    m_items.assign(n, {});
    m_ownItems.assign(n, 0);
    PrepareMemos();
    std::vector<std::vector<CPreviewCell>> preview;
    std::string stored;
    for (const CHeldRow& held : m_held) {
        if (preview.size() >= rows)
            break;
        std::vector<CPreviewCell>& cells = preview.emplace_back(held.values.size());
        for (size_t i = 0; i < held.values.size() && i < n; ++i) {
            // Unlike Import, a value that cannot be stored does not end the work: its cell takes
            // the message and the next value is tried. The numbering and the List items carry on
            // from row to row.
            if (const CStatus status = StoreValue(i, held.line, held.values[i], stored);
                !status.IsOk()) {
                cells[i].problem = status.Message();
                continue;
            }
            cells[i].shown = m_db.CodePage().Decode(stored);
            ToDisplayText(cells[i].shown, m_types[i], false);
        }
        // Values past the last field have no type to be stored in and are shown as they were
        // typed.
        for (size_t i = n; i < held.values.size(); ++i)
            cells[i].shown = Utf8ToU16(held.values[i]);
        // Set after the values, so this message replaces any problem the first cell already has:
        // Import checks the length of a row before it looks at the values.
        if (held.values.size() != n && !cells.empty())
            cells[0].problem =
                LinePrefix(held.line) +
                Counted(static_cast<int64_t>(held.values.size()), "value", "values") +
                ", but the first row names " + Counted(static_cast<int64_t>(n), "field", "fields");
    }
    // The working state is dropped so that Preview can be called again with other types, starting
    // its numbering and its lists afresh.
    m_fields.clear();
    m_types.clear();
    m_sequences.clear();
    m_items.clear();
    m_ownItems.clear();
    return preview;
}

CStatus CCsvImporter::Import(const std::vector<std::u16string>& names,
                             const std::vector<int>& types) {
    if (CStatus status = CheckFieldNames(names); !status.IsOk())
        return status;
    if (types.size() != names.size())
        return Invalid("a type is needed for each of the " + std::to_string(names.size()) +
                       " fields");
    const size_t n = names.size();
    m_fields = names;
    m_types = types;
    m_sequences.assign(n, CSequenceOptions());
    m_items.assign(n, {});
    m_ownItems.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        CTBLColumn column(names[i]);
        column.SetType(types[i]);
        // The numbering runs on a copy of the new column's options; the column itself gets the
        // result after the last row.
        if (const auto* seq = column.OptionsAs<CSequenceOptions>())
            m_sequences[i] = *seq;
        if (CStatus status = m_db.Columns().AppendColumn(std::move(column)); !status.IsOk())
            return status;
    }

    PrepareMemos();
    std::vector<std::string_view> row;
    std::vector<std::string> stored(n);
    int line = 0;
    size_t dataBytes = 0;  // the records' size in the file, about
    while (NextRow(row, line)) {
        if (row.size() != n)
            return Invalid(
                LinePrefix(line) + Counted(static_cast<int64_t>(row.size()), "value", "values") +
                ", but the first row names " + Counted(static_cast<int64_t>(n), "field", "fields"));
        // Asking for one is enough, since the earlier rows are already in the database. A failure
        // from here on leaves those rows and the fields in it.
        if (!m_db.Records().CanAddRecords(1))
            return {ECode::kDatabaseFull, LinePrefix(line) + msg::kDatabaseFull};
        for (size_t i = 0; i < n; ++i) {
            if (CStatus status = StoreValue(i, line, row[i], stored[i]); !status.IsOk())
                return status;
        }
        if (CStatus status = CountRecordBytes(stored, line, dataBytes); !status.IsOk())
            return status;
        if (CStatus status = m_db.Changes().AddRecord(BuildRecord(stored)); !status.IsOk())
            return {status.Code(), LinePrefix(line) + status.Message()};
        ++m_records;
    }
    // The loop also ends when the reader fails, so without this test a text broken off halfway
    // would pass as a complete import.
    if (m_reader.Failed())
        return Invalid(m_reader.Status().Message());

    // Done last, because the next number and the full set of items are known just when all rows
    // have been stored.
    for (size_t i = 0; i < n; ++i) {
        CStatus status;
        if (types[i] == kFieldSequence) {
            status = m_db.Columns().SetColumnOptions(static_cast<int>(i), m_sequences[i]);
        } else if (types[i] == kFieldList) {
            CListOptions list;
            list.m_items = std::move(m_items[i]);
            status = m_db.Columns().SetColumnOptions(static_cast<int>(i), list);
        }
        if (!status.IsOk())
            return status;
    }
    return {};
}

CStatus CCsvImporter::Append() {
    const int fieldCount = m_db.Columns().GetColumnCount();
    if (fieldCount == 0)
        return Invalid("the database has no fields to hold the values");
    std::vector<std::string_view> first;
    if (!m_reader.Next(first))
        return Invalid(m_reader.Failed() ? m_reader.Status().Message() : "there is nothing to add");
    m_names.clear();
    for (const std::string_view name : first)
        m_names.push_back(Utf8ToU16(name));
    // The columns' fields: by name when the first row names fields, else in order.
    std::vector<int> fields;
    m_hadHeader = true;
    // For fields Name and Born, a first row "Born,Name" gives fields 1 and 0. "Name,Name" fails on
    // the second value, since a field may be filled by one column at most, and the row is then
    // taken as data.
    for (const std::u16string& name : m_names) {
        const int f = m_db.Columns().FindColumn(name);
        if (f < 0 || std::find(fields.begin(), fields.end(), f) != fields.end()) {
            m_hadHeader = false;
            break;
        }
        fields.push_back(f);
    }
    if (!m_hadHeader) {
        if (m_names.size() > static_cast<size_t>(fieldCount))
            return Invalid("line 1: " + std::to_string(m_names.size()) +
                           " values, but the database has " + std::to_string(fieldCount) +
                           (fieldCount == 1 ? " field" : " fields"));
        // The search may have matched some values before it failed; those matches are dropped
        // before the columns are paired with the fields in order.
        fields.clear();
        for (size_t i = 0; i < m_names.size(); ++i)
            fields.push_back(static_cast<int>(i));
        // The values are copied because the views in first do not outlast the next read. Held this
        // way, the row comes back from NextRow as the first record with its own line number.
        m_held.push_front({m_reader.Line(), std::vector<std::string>(first.begin(), first.end())});
    }
    // Taken before the extra slots are added, as row lengths are compared with this count. With
    // fields Id (Sequence), Name and Born and a header of just Name, fields becomes 1, 0: one
    // column but two slots.
    const size_t columns = fields.size();
    // Unfilled Sequence fields are numbered as if given empty: extra slots
    // after the columns.
    for (int f = 0; f < fieldCount; ++f) {
        if (m_db.Columns().GetColumn(f)->GetType() == kFieldSequence &&
            std::find(fields.begin(), fields.end(), f) == fields.end())
            fields.push_back(f);
    }
    const size_t slots = fields.size();
    m_fields.clear();
    m_types.clear();
    m_sequences.assign(slots, CSequenceOptions());
    m_items.assign(slots, {});
    m_ownItems.assign(slots, 0);
    for (size_t i = 0; i < slots; ++i) {
        const CTBLColumn& column = *m_db.Columns().GetColumn(fields[i]);
        m_fields.push_back(column.GetName());
        m_types.push_back(column.GetType());
        if (const auto* seq = column.OptionsAs<CSequenceOptions>())
            m_sequences[i] = *seq;
        if (const auto* list = column.OptionsAs<CListOptions>())
            m_items[i] = list->m_items;
        // Marks the border between the field's items and those the rows add, which StoreValue uses
        // to decide what to check again.
        m_ownItems[i] = m_items[i].size();
    }

    PrepareMemos();
    std::vector<std::string> defaults(static_cast<size_t>(fieldCount));
    for (int f = 0; f < fieldCount; ++f)
        defaults[static_cast<size_t>(f)] =
            m_db.CodePage().Encode(m_db.Columns().GetColumn(f)->NewRecordValue());
    std::vector<CRecordBuffer> records;
    std::vector<std::string_view> row;
    const std::string_view empty;
    int line = 0;
    size_t dataBytes = 0;
    while (NextRow(row, line)) {
        if (row.size() != columns)
            return Invalid(LinePrefix(line) + std::to_string(row.size()) +
                           (row.size() == 1 ? " value" : " values") + ", but the first row has " +
                           std::to_string(columns));
        // The records wait in a vector and the database does not count them yet, so the question
        // covers them as well: with 10 waiting it asks for 11.
        if (!m_db.Records().CanAddRecords(static_cast<int>(records.size()) + 1))
            return {ECode::kDatabaseFull, LinePrefix(line) + msg::kDatabaseFull};
        // Starting from the defaults gives a field without a slot its new-record value; the slots
        // then overwrite theirs.
        std::vector<std::string> values = defaults;
        for (size_t i = 0; i < slots; ++i) {
            // Slots past the columns are the unfilled Sequence fields; the empty text makes
            // StoreValue give them the next number. fields[i] puts the result at the field's own
            // place, whatever the order of the columns.
            if (CStatus status = StoreValue(i, line, i < columns ? row[i] : empty,
                                            values[static_cast<size_t>(fields[i])]);
                !status.IsOk())
                return status;
        }
        if (CStatus status = CountRecordBytes(values, line, dataBytes); !status.IsOk())
            return status;
        records.push_back(BuildRecord(values));
    }
    if (m_reader.Failed())
        return Invalid(m_reader.Status().Message());

    // Every row can be stored: now the database changes.
    for (CRecordBuffer& record : records) {
        if (CStatus status = m_db.Changes().AddRecord(std::move(record)); !status.IsOk())
            return status;  // cannot happen: the limits were checked above
        ++m_records;
    }
    for (size_t i = 0; i < slots; ++i) {
        const int f = fields[i];
        CStatus status;
        if (m_types[i] == kFieldSequence) {
            const int32_t next = m_sequences[i].m_nextValue;
            // Edits the options in place so that the other settings of an existing field stay;
            // Import sets whole options instead, as its columns are new.
            status = m_db.Columns().EditColumnOptions<CSequenceOptions>(
                f, [next](CSequenceOptions& seq) { seq.m_nextValue = next; });
        } else if (m_types[i] == kFieldList) {
            std::vector<std::u16string> items = std::move(m_items[i]);
            status = m_db.Columns().EditColumnOptions<CListOptions>(
                f, [&items](CListOptions& list) { list.m_items = std::move(items); });
        }
        if (!status.IsOk())
            return status;
    }
    return {};
}

}  // namespace tabellan
