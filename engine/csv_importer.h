#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "csv_text_memo.h"
#include "field_options.h"
#include "record_buffer.h"
#include "status.h"

namespace tabellan {

class CTBLDatabase;
class CTextStream;

// Turns CSV rows into a new database, the same way for the command line and
// the window: the first row names the fields; each later row becomes a
// record whose values are read as a user types them (CValueReader), in the
// field types the caller chose. An empty Sequence value takes the next
// number and a given one moves the next number past it; a List field's
// items are its distinct values in the order first met. Blank lines are
// skipped. A row with another number of values than the first row, a value
// that is not one of its type, a character the database's code page cannot
// hold, more records than the format holds or more record data than
// kMaxRecordBytes stop the import with a message that names the line (and
// the column); the caller then writes nothing.
//
// The text is read as the rows need it: apart from the rows GuessTypes looks
// at, only the current row is held. The importer adds to the database but
// never saves it.
//
// Messages are the user's (UTF-8): "line 4, column 2 (Born): not a date
// (…): "31/12/2003"". Codes: kDatabaseFull for the limits, kInvalidArgument
// for every fault of the text.
class CCsvImporter {
public:
    // The most record data an import makes: far below the format's 4 GB of
    // offsets, and what a handheld database can sensibly hold.
    static constexpr size_t kMaxRecordBytes = 128u << 20;
    // The rows GuessTypes reads ahead at most, and the characters they may
    // hold together.
    static constexpr size_t kGuessRows = 200;
    static constexpr size_t kGuessChars = 1 << 20;

    // The encoding and delimiter a CSV file seems to be written in, from its
    // first bytes: UTF-16 when it starts with a byte order mark for it;
    // UTF-8 when the bytes are UTF-8 (a sequence cut at the end of `start`
    // allowed); otherwise `fallback` (the database's code page). The
    // delimiter: of ',', ';' and tab the one the first row holds most often
    // outside quotes; ',' when it holds none.
    static void GuessFormat(std::string_view start, const std::string& fallback,
                            std::string& encoding, char16_t& delimiter);

    // Reads from `source` into `db`. Both must outlive the importer. `db` is
    // a new database without fields: its path, name, code page and InitNew
    // are the caller's.
    CCsvImporter(CTextStream& source, char16_t delimiter, CTBLDatabase& db);
    // Reads the given text (tests, pasted text).
    CCsvImporter(std::u16string_view text, char16_t delimiter, CTBLDatabase& db);
    virtual ~CCsvImporter() = default;
    CCsvImporter(const CCsvImporter&) = delete;
    CCsvImporter& operator=(const CCsvImporter&) = delete;

    // Reads the first row, the field names. Not ok when the text cannot be
    // read, is empty, or names more fields than a database holds. The names
    // themselves are checked by CheckFieldNames. Without `header` the first
    // row is the first record, and the fields are named "Field 1",
    // "Field 2" … for its values.
    CStatus ReadFieldNames(bool header = true);
    const std::vector<std::u16string>& FieldNames() const { return m_names; }
    // Ok when the names can name the fields of the database: one for each
    // value of the first row, none empty, none twice, each storable in the
    // code page. The message names the first faulty one: "line 1, column 3:
    // the field name "T" is used twice".
    CStatus CheckFieldNames(const std::vector<std::u16string>& names) const;

    // A type for each field from the values of the first rows (at most
    // kGuessRows): Number when every value given is a number, Checkbox for
    // true/false and yes/no, Date, Time, E-Mail for addresses, Web URL for
    // http(s) addresses, otherwise (and for a field without values) Text.
    // The rows read stay held for Import. REQUIRES: ReadFieldNames ok.
    std::vector<int> GuessTypes();

    // One value of the rows Preview shows: its text as the list will show it
    // once stored, or why it cannot be stored (the message Import would
    // give for it).
    struct CPreviewCell {
        std::u16string shown;
        std::string problem;
    };
    // The first `rows` rows GuessTypes holds (at most kGuessRows), each value
    // stored as Import would store it in the given types (an empty Sequence
    // numbered, …) and shown as the list shows it. A row with another number
    // of values than the fields has the problem on its first cell. Reads
    // nothing more and changes nothing Import uses. REQUIRES: GuessTypes
    // called; one type per field.
    std::vector<std::vector<CPreviewCell>> Preview(const std::vector<int>& types, size_t rows);

    // Adds the fields (names checked by CheckFieldNames, one type each) and a
    // record for each remaining row, then the Sequence and List options the
    // rows gave. REQUIRES: ReadFieldNames ok; called once.
    CStatus Import(const std::vector<std::u16string>& names, const std::vector<int>& types);
    // The same with the names of the first row.
    CStatus Import(const std::vector<int>& types) { return Import(m_names, types); }

    // Adds the rows as records of the database's own fields (a paste) by
    // the rules of Import: values read as typed, an empty Sequence value
    // numbered, List values not among the field's items added to them, the
    // code page and the limits checked. When every value of the first row is
    // the name of a field (each field at most once), the first row is a
    // header and says which field each column fills; otherwise the columns
    // fill the fields in order and the first row is a record too. Every row
    // holds as many values as the first; there may be fewer columns than
    // fields, never more. A field no column fills takes a new record's value
    // (CTBLColumn::NewRecordValue). Nothing is added unless every row can
    // be: on failure `db` is as it was. The records are added visible, in
    // the order of the rows. REQUIRES: nothing read yet; called once.
    CStatus Append();
    // After Append: whether the first row was taken as a header.
    bool HadHeader() const { return m_hadHeader; }

    // The records Import or Append added.
    int RecordCount() const { return m_records; }

private:
    // A row read ahead (UTF-8 values).
    struct CHeldRow {
        int line;
        std::vector<std::string> values;
    };

    // The next row that is not a blank line, held rows first; its values
    // (UTF-8) stay valid until the next call. False at the end or on the
    // reader's error.
    bool NextRow(std::vector<std::string_view>& row, int& line);
    bool ReadRow(std::vector<std::string_view>& row, int& line);
    // The stored form of one value (UTF-8) of field i by the field's rules,
    // in the database's code page.
    CStatus StoreValue(size_t i, int line, std::string_view typed, std::string& stored);
    // A table of kept stored forms for each field of m_types (StoreValue).
    void PrepareMemos();
    // A record of the stored values, in the order of the fields.
    static CRecordBuffer BuildRecord(const std::vector<std::string>& stored);

    CTBLDatabase& m_db;
    CCsvReader m_reader;
    std::vector<std::u16string> m_names;
    std::deque<CHeldRow> m_held;
    CHeldRow m_current;  // the held row NextRow gave last
    // Scratch texts of StoreValue, kept from value to value.
    std::u16string m_typed16;
    std::u16string m_stored16;
    // While Import runs: the fields' names and types, the Sequence numbers
    // and the List items met so far.
    std::vector<std::u16string> m_fields;
    std::vector<int> m_types;
    std::vector<CSequenceOptions> m_sequences;
    std::vector<std::vector<std::u16string>> m_items;
    // How many of m_items are the field's own (Append), checked as values.
    std::vector<size_t> m_ownItems;
    // The stored forms of the Checkbox and Time values met, by field.
    std::vector<CCsvTextMemo> m_memos;
    int m_records = 0;
    bool m_hadHeader = false;
};

}  // namespace tabellan
