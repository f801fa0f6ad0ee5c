/*
 * Wraps a SQLite connection and its prepared statements so that handles are released by
 * destructors and errors come back as CStatus. The usual path is Open, Prepare into a CStatement,
 * Bind, Step until no row is left, and the column readers in between. A CStatement can be prepared
 * again for another query, which ends the earlier one.
 */
#include "sqlite_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

namespace tabellan::cli {

CSqliteFile::CStatement::~CStatement() {
    // Does nothing for a statement that was never prepared, as SQLite accepts a null pointer here.
    sqlite3_finalize(m_stmt);
}

void CSqliteFile::CStatement::Bind(int i, const CSqlValue& value, bool copy) {
    switch (value.kind) {
        case CSqlValue::kInteger:
            sqlite3_bind_int64(m_stmt, i, value.integer);
            break;
        case CSqlValue::kReal:
            sqlite3_bind_double(m_stmt, i, value.real);
            break;
        case CSqlValue::kText:
            // SQLITE_TRANSIENT makes SQLite take its own copy at once, which callers that bind a
            // temporary value depend on. The length is passed, so the text needs no terminator.
            sqlite3_bind_text(m_stmt, i, value.text.data(), static_cast<int>(value.text.size()),
                              copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
            break;
        default:
            sqlite3_bind_null(m_stmt, i);
    }
}

CStatus CSqliteFile::CStatement::Step(bool& row) {
    const int rc = sqlite3_step(m_stmt);
    row = rc == SQLITE_ROW;
    // Open turns on extended result codes; the low byte holds the primary code, which is what must
    // be compared.
    m_tooBig = (rc & 0xFF) == SQLITE_TOOBIG;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return CStatus::Ok();
    return {CStatus::ECode::kIoError, sqlite3_errmsg(sqlite3_db_handle(m_stmt))};
}

void CSqliteFile::CStatement::Reset() {
    // A reset alone keeps the bound values, so they are cleared too; a parameter not bound again
    // is then NULL rather than the previous row's value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int CSqliteFile::CStatement::ColumnCount() const {
    return sqlite3_column_count(m_stmt);
}

CSqlValue CSqliteFile::CStatement::Column(int i) const {
    CSqlValue v;
    Column(i, v);
    return v;
}

// Sets only the number that belongs to the kind; for a text, integer and real may still hold
// values from an earlier call. Read the member that `kind` names.
void CSqliteFile::CStatement::Column(int i, CSqlValue& v) const {
    v.text.clear();
    switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            v.kind = CSqlValue::kInteger;
            v.integer = sqlite3_column_int64(m_stmt, i);
            break;
        case SQLITE_FLOAT:
            v.kind = CSqlValue::kReal;
            v.real = sqlite3_column_double(m_stmt, i);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            v.kind = CSqlValue::kText;
            // The text must be fetched before its size: this call may convert the value, and
            // sqlite3_column_bytes then gives the length of the UTF-8 result. Taking the length
            // from there also keeps embedded zero bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
            if (text)
                v.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, i)));
            break;
        }
        default:
            v.kind = CSqlValue::kNull;
            v.integer = 0;
            v.real = 0;
            break;
    }
}

// Ask for the kind before fetching the text, since SQLite leaves a column's type undefined after a
// conversion.
CSqlValue::EKind CSqliteFile::CStatement::ColumnKind(int i) const {
    switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            return CSqlValue::kInteger;
        case SQLITE_FLOAT:
            return CSqlValue::kReal;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            return CSqlValue::kText;
        default:
            return CSqlValue::kNull;
    }
}

std::string_view CSqliteFile::CStatement::ColumnText(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    if (!text)
        return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, i))};
}

CSqliteFile::~CSqliteFile() {
    // Unlike sqlite3_close, this may run while statements are still open; SQLite then frees the
    // connection with the last of them.
    sqlite3_close_v2(m_db);
}

CStatus CSqliteFile::Failed() const {
    // The handle is null only when SQLite could not allocate it, and then there is no connection
    // to ask for a message.
    return {CStatus::ECode::kIoError, m_db ? sqlite3_errmsg(m_db) : "out of memory"};
}

CStatus CSqliteFile::Open(const std::string& path, bool write, size_t maxValueBytes) {
    // One thread uses the connection: SQLite need not lock for every call.
    const int flags = (write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOMUTEX;
    // A failed open usually still yields a handle. It holds the message for Failed, and the
    // destructor closes it.
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
        return Failed();
    sqlite3_extended_result_codes(m_db, 1);
    if (maxValueBytes > 0)
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH,
                      static_cast<int>(std::min<size_t>(maxValueBytes, INT32_MAX)));
    // A file that is no SQLite database fails here rather than at the first query.
    return Exec("SELECT count(*) FROM sqlite_schema");
}

CStatus CSqliteFile::Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return CStatus::Ok();
    CStatus failed(CStatus::ECode::kIoError, message ? message : sqlite3_errmsg(m_db));
    // sqlite3_exec allocates the message, so it is released here, once the status has been made
    // from it.
    sqlite3_free(message);
    return failed;
}

CStatus CSqliteFile::Prepare(const std::string& sql, CStatement& statement) {
    // Ends whatever query the object held, so one CStatement can serve several queries in turn.
    sqlite3_finalize(statement.m_stmt);
    statement.m_stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement.m_stmt,
                           nullptr) != SQLITE_OK)
        return Failed();
    return CStatus::Ok();
}

// Compares without regard to ASCII case, as SQLite itself does for table names.
CStatus CSqliteFile::HasTable(std::string_view name, bool& exists) {
    CStatement s;
    if (CStatus prepared =
            Prepare("SELECT 1 FROM sqlite_schema WHERE type IN ('table','view') AND name = ?1 "
                    "COLLATE NOCASE",
                    s);
        !prepared.IsOk())
        return prepared;
    s.Bind(1, CSqlValue::Text(std::string(name)));
    if (!s.Step(exists).IsOk())
        return Failed();
    return CStatus::Ok();
}

// The name a"b becomes "a""b", quotes included.
std::string CSqliteFile::Quote(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

}  // namespace tabellan::cli
