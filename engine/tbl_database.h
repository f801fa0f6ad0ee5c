#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "code_page.h"
#include "column_list.h"
#include "database_file.h"
#include "database_info.h"
#include "database_snapshot.h"
#include "file_messages.h"
#include "new_file_rule.h"
#include "password_lock.h"
#include "record_buffer.h"
#include "record_changes.h"
#include "record_cursor.h"
#include "record_filter.h"
#include "record_finder.h"
#include "record_store.h"
#include "reporter.h"
#include "schema_changer.h"
#include "sort_keys.h"
#include "value_formatter.h"

namespace tabellan {

// Messages of the engine's statuses that callers and tests compare with.
namespace msg {
inline constexpr const char* kNameExists = file_messages::kNameExists;
inline constexpr const char* kCannotOpenForWriting = file_messages::kCannotOpenForWriting;
inline constexpr const char* kWriteFailed = file_messages::kWriteFailed;
inline constexpr const char* kDatabaseFull =
    "The database is full: it can hold at most 32763 records.";
inline constexpr const char* kNoName = "You must provide a database name before continuing.";
inline constexpr const char* kNameHasSlash = "A database name cannot contain the character \"/\".";
inline constexpr const char* kInvalidDatabase = "Invalid database file.";
}  // namespace msg

// The in-memory database. It owns the parts that each do one job and hands
// them out:
//   File()      its file: load and save, path, lock, identity, damaged records;
//   NewFile()   the new-file rule: defaults, path, name check, creation;
//   Info()      header, app-info block, options and info text;
//   Passwords() the database's password and the info text's lock;
//   Columns()   the column list;  Schema()  a new column list, records rebuilt;
//   Records()   the visible and the filtered-out records;
//   Cursor()    the current record;  Values()  values as stored and shown;
//   Changes()   record changes one at a time;
//   Filter()    the stored filter;  Finder()  find;  Sort()  sort keys and sort.
// Every command that changes the file ends with File().Save().
//
// Every call that reads or changes the file, or changes the database in a
// way that can be refused, returns a CStatus; the engine shows nothing
// itself (the caller shows the status' message, once).
//
// Not thread-safe: one thread at a time.
class CTBLDatabase {
public:
    // Uses the default code page (Windows-1252) unless one is given.
    explicit CTBLDatabase(std::shared_ptr<const CCodePage> codePage = nullptr);
    virtual ~CTBLDatabase();
    CTBLDatabase(const CTBLDatabase&) = delete;
    CTBLDatabase& operator=(const CTBLDatabase&) = delete;

    // --- Environment -----------------------------------------------------
    // The reporter of the wait indication around long operations; not
    // owned, must outlive the database. Null restores the built-in one,
    // which does nothing.
    void SetReporter(IReporter* reporter) { m_reporter = reporter ? reporter : &m_quiet; }
    IReporter& Reporter() const { return *m_reporter; }
    // REQUIRES: not null. Takes effect for the next load or save.
    void SetCodePage(std::shared_ptr<const CCodePage> codePage);
    const CCodePage& CodePage() const { return *m_codePage; }

    // --- The parts -------------------------------------------------------
    CDatabaseFile& File() { return m_file; }
    const CDatabaseFile& File() const { return m_file; }
    CNewFileRule& NewFile() { return m_newFile; }
    const CNewFileRule& NewFile() const { return m_newFile; }
    CDatabaseInfo& Info() { return m_info; }
    const CDatabaseInfo& Info() const { return m_info; }
    CPasswordLock& Passwords() { return m_passwords; }
    const CPasswordLock& Passwords() const { return m_passwords; }
    CColumnList& Columns() { return m_columns; }
    const CColumnList& Columns() const { return m_columns; }
    CSchemaChanger& Schema() { return m_schema; }
    CRecordStore& Records() { return m_records; }
    const CRecordStore& Records() const { return m_records; }
    CRecordCursor& Cursor() { return m_cursor; }
    const CRecordCursor& Cursor() const { return m_cursor; }
    const CValueFormatter& Values() const { return m_values; }
    CRecordChanges& Changes() { return m_changes; }
    const CRecordChanges& Changes() const { return m_changes; }
    CRecordFilter& Filter() { return m_filter; }
    const CRecordFilter& Filter() const { return m_filter; }
    const CRecordFinder& Finder() const { return m_finder; }
    CSortKeys& Sort() { return m_sort; }
    const CSortKeys& Sort() const { return m_sort; }

    // Empties the database: no columns, records, filter, sort keys, info
    // text or locks; header and app-info zero; the file's identity and
    // damaged records forgotten (its path and name stay).
    void Clear();
    // Counts the changes to the records and columns (adds, replacements
    // that change a record, deletes, duplicates, column changes), so that a
    // caller can tell whether a command changed anything to save.
    uint64_t ChangeCount() const { return m_changeCount; }
    // Counts one more change (the parts call it).
    void NoteChange() { ++m_changeCount; }

    // --- Snapshot --------------------------------------------------------
    // Everything the database saves but its records, with the cursor and the
    // record counts.
    CDatabaseSnapshot TakeSnapshot() const;
    // Moves every record out, the visible ones first, then the filtered-out
    // ones; both lists are empty afterwards and there is no current record.
    std::vector<CRecordBuffer> ReleaseRecords();
    // Makes the snapshot's settings the database's and `records` its records:
    // the first snapshot.visible ones visible, the rest filtered out (their
    // category bytes are left as they are). The cursor is the snapshot's when
    // it names a visible record, else there is none. The file's path,
    // identity, lock and damage state are not touched.
    void Restore(const CDatabaseSnapshot& snapshot, std::vector<CRecordBuffer> records);

private:
    std::shared_ptr<const CCodePage> m_codePage;
    CRecordingReporter m_quiet;
    IReporter* m_reporter = &m_quiet;
    uint64_t m_changeCount = 0;

    CDatabaseInfo m_info;
    CRecordStore m_records;
    CRecordCursor m_cursor{m_records};
    CColumnList m_columns{*this};
    CDatabaseFile m_file{*this};
    CNewFileRule m_newFile{*this};
    CPasswordLock m_passwords{*this};
    CSchemaChanger m_schema{*this};
    CValueFormatter m_values{*this};
    CRecordChanges m_changes{*this};
    CRecordFilter m_filter{*this};
    CRecordFinder m_finder{*this};
    CSortKeys m_sort{*this};
};

}  // namespace tabellan
