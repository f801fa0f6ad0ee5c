#pragma once

#include <string>
#include <string_view>

#include "sql_value.h"
#include "status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tabellan::cli {

// An SQLite database file opened for the export or the import, with
// prepared statements. Every call that can fail returns its status:
// kIoError with SQLite's message.
class CSqliteFile {
public:
    // A prepared statement; finalized with the object.
    class CStatement {
    public:
        CStatement() = default;
        ~CStatement();
        CStatement(const CStatement&) = delete;
        CStatement& operator=(const CStatement&) = delete;

        // Binds the value to parameter i (from 1). With `copy` false the
        // statement reads the text where it is: it must stay unchanged until
        // the next Step is done.
        void Bind(int i, const CSqlValue& value, bool copy = true);
        // Runs an insert or the next step of a query: Ok, with `row` true for
        // a row of a query; then Reset() for the next.
        CStatus Step(bool& row);
        void Reset();
        int ColumnCount() const;
        // The value of result column i (from 0).
        CSqlValue Column(int i) const;
        // The same into `value`, reusing its storage.
        void Column(int i, CSqlValue& value) const;
        // The kind of result column i, and its text where SQLite keeps it
        // (valid until the next Step or Reset): a text or BLOB as it is,
        // NULL empty. REQUIRES: the kind is kText or kNull.
        CSqlValue::EKind ColumnKind(int i) const;
        std::string_view ColumnText(int i) const;
        // True when the last step failed on a value longer than the limit.
        bool TooBig() const { return m_tooBig; }

    private:
        friend class CSqliteFile;
        sqlite3_stmt* m_stmt = nullptr;
        bool m_tooBig = false;
    };

    CSqliteFile() = default;
    virtual ~CSqliteFile();
    CSqliteFile(const CSqliteFile&) = delete;
    CSqliteFile& operator=(const CSqliteFile&) = delete;

    // Opens the file, read-only or for writing (creating it when missing).
    // With `maxValueBytes`, longer texts and BLOBs are refused when read.
    CStatus Open(const std::string& path, bool write, size_t maxValueBytes = 0);
    CStatus Exec(const std::string& sql);
    CStatus Prepare(const std::string& sql, CStatement& statement);
    // `exists` tells whether a table (or view) of this name exists.
    CStatus HasTable(std::string_view name, bool& exists);

    // "name" with inner quotes doubled: an identifier for any name.
    static std::string Quote(std::string_view name);

private:
    // SQLite's message for the last call that failed.
    CStatus Failed() const;

    sqlite3* m_db = nullptr;
};

}  // namespace tabellan::cli
