#include "export_command.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "calendar.h"
#include "cli_context.h"
#include "database_opener.h"
#include "file_io.h"
#include "file_messages.h"
#include "pdf_writer.h"
#include "print_layout.h"
#include "record_buffer.h"
#include "record_texts.h"
#include "sql_value.h"
#include "sqlite_file.h"
#include "sqlite_layout.h"
#include "tbl_database.h"
#include "type_string.h"
#include "utf.h"
#include "value_text.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "export";

CStatus Failure(std::string message) {
    return {CStatus::ECode::kIoError, std::move(message)};
}

// A new empty file ".NAME.XXXXXX" in the folder of `path`, with the
// permissions a new file gets (0666 less the umask), named in `made`.
// `lock` gets a descriptor of it that holds its lock while it is written:
// leftovers of exports that ended before they were done hold none and are
// removed here first.
CStatus MakeFileBeside(const std::string& path, std::string& made, int& lock) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    RemoveLeftoverTemporaries(folder.empty() ? "." : folder, base);
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + "." + base + ".";
        for (int k = 0; k < 6; ++k)
            name += kLetters[random() % (sizeof(kLetters) - 1)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            lock = fd;
            made = std::move(name);
            return CStatus::Ok();
        }
        if (errno != EEXIST)
            break;
    }
    return Failure(std::string("cannot make the file (") + std::strerror(errno) + ")");
}

// Syncs the finished file and gives it the name `path`: in place of the
// file `replacing` describes, when given, and only while the name is still
// that file's; otherwise never over a file that appeared there meanwhile.
// Then syncs the folder.
CStatus Publish(const std::string& temporary, const std::string& path,
                const struct stat* replacing) {
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        CStatus failed =
            Failure(std::string("cannot write the file (") + std::strerror(errno) + ")");
        if (fd >= 0)
            ::close(fd);
        return failed;
    }
    ::close(fd);
    int rc = 0;
    if (replacing) {
        struct stat now {};
        if (::lstat(path.c_str(), &now) != 0 || now.st_dev != replacing->st_dev ||
            now.st_ino != replacing->st_ino)
            return {CStatus::ECode::kChangedOnDisk,
                    "the file was replaced by another program meanwhile; nothing was written"};
        rc = ::rename(temporary.c_str(), path.c_str());
    } else {
        rc = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    }
    if (rc != 0 && !replacing && (errno == EINVAL || errno == ENOSYS)) {
        // The file system lacks RENAME_NOREPLACE: link() never replaces.
        rc = ::link(temporary.c_str(), path.c_str());
        if (rc == 0)
            ::unlink(temporary.c_str());
    }
    if (rc != 0) {
        if (errno == EEXIST)
            return {CStatus::ECode::kExists,
                    "the file was made by another program meanwhile; nothing was written"};
        return Failure(std::string("cannot name the file (") + std::strerror(errno) + ")");
    }
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return CStatus::Ok();
}

// The first column of the first row of a query (NULL when there is none).
CStatus QueryValue(CSqliteFile& file, const std::string& sql, CSqlValue& value) {
    CSqliteFile::CStatement query;
    bool row = false;
    CStatus status = file.Prepare(sql, query);
    if (status.IsOk())
        status = query.Step(row);
    if (status.IsOk())
        value = row ? query.Column(0) : CSqlValue();
    return status;
}

// What a database file keeps in its header and a new file is given first.
struct CFileSettings {
    int64_t pageSize = 0;
    int64_t autoVacuum = 0;
    int64_t userVersion = 0;
    int64_t applicationId = 0;
    std::string encoding;
};

// Whether the export may write a new file in place of the whole existing
// one, `file`, locked for that with an exclusive transaction: the file
// holds nothing but the tables the export replaces (with --force) and what
// belongs to them, it is a plain file with one name that this process owns,
// and it keeps no write-ahead log. The new file is then what changing the
// tables in place would give, written without a journal and without
// overwriting the old tables' pages first (secure deletion would make the
// journal keep every one of them). Fails only when SQLite fails.
CStatus MayReplaceWhole(CSqliteFile& file, const CSqliteLayout& layout, const struct stat& st,
                        bool force, CFileSettings& settings, bool& whole) {
    whole = false;
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid())
        return CStatus::Ok();
    if (CStatus s = file.Exec("BEGIN EXCLUSIVE"); !s.IsOk())
        return s;
    CSqlValue v;
    if (CStatus s = QueryValue(file, "PRAGMA journal_mode", v); !s.IsOk())
        return s;
    if (!CSqliteLayout::SameName(v.text, "delete") &&
        !CSqliteLayout::SameName(v.text, "truncate") && !CSqliteLayout::SameName(v.text, "persist"))
        return file.Exec("COMMIT");
    CSqliteFile::CStatement objects;
    if (CStatus s = file.Prepare("SELECT type, tbl_name FROM sqlite_schema", objects); !s.IsOk())
        return s;
    bool row = false;
    bool ours = true;
    bool any = false;
    CStatus stepped;
    while (ours && (stepped = objects.Step(row)).IsOk() && row) {
        const CSqlValue type = objects.Column(0);
        const CSqlValue table = objects.Column(1);
        any = true;
        ours = type.text != "view" && (CSqliteLayout::SameName(table.text, layout.Table()) ||
                                       CSqliteLayout::SameName(table.text, layout.FieldsTable()) ||
                                       CSqliteLayout::SameName(table.text, layout.TextsTable()));
    }
    if (!stepped.IsOk())
        return stepped;
    if (!ours || (any && !force))
        return file.Exec("COMMIT");
    const std::pair<const char*, int64_t*> numbers[] = {
        {"PRAGMA page_size", &settings.pageSize},
        {"PRAGMA auto_vacuum", &settings.autoVacuum},
        {"PRAGMA user_version", &settings.userVersion},
        {"PRAGMA application_id", &settings.applicationId}};
    for (const auto& [sql, out] : numbers) {
        if (CStatus s = QueryValue(file, sql, v); !s.IsOk())
            return s;
        *out = v.integer;
    }
    if (CStatus s = QueryValue(file, "PRAGMA encoding", v); !s.IsOk())
        return s;
    settings.encoding = v.text;
    whole = true;
    return CStatus::Ok();
}

// Opens a new file for writing without a journal, with the settings given.
CStatus OpenNew(CSqliteFile& file, const std::string& path, const CFileSettings* settings) {
    if (CStatus s = file.Open(path, true); !s.IsOk())
        return s;
    std::vector<std::string> pragmas = {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"};
    if (settings) {
        pragmas.push_back("PRAGMA page_size = " + std::to_string(settings->pageSize));
        pragmas.push_back("PRAGMA auto_vacuum = " + std::to_string(settings->autoVacuum));
        pragmas.push_back("PRAGMA encoding = '" + settings->encoding + "'");
        pragmas.push_back("PRAGMA user_version = " + std::to_string(settings->userVersion));
        pragmas.push_back("PRAGMA application_id = " + std::to_string(settings->applicationId));
    }
    for (const std::string& pragma : pragmas) {
        if (CStatus s = file.Exec(pragma); !s.IsOk())
            return s;
    }
    return CStatus::Ok();
}

// Writes the tables; fails with SQLite's reason or our own.
CStatus WriteTables(CSqliteFile& out, const CTBLDatabase& db, const CSqliteLayout& layout,
                    bool force) {
    const int n = db.Columns().GetColumnCount();
    const std::string table = CSqliteFile::Quote(layout.Table());
    for (const std::string& name : {layout.Table(), layout.FieldsTable(), layout.TextsTable()}) {
        bool exists = false;
        if (CStatus s = out.HasTable(name, exists); !s.IsOk())
            return s;
        if (exists && !force)
            return {CStatus::ECode::kExists,
                    "the table \"" + name + "\" exists already; --force replaces it"};
    }
    // A cache that holds the whole change: pages spilled before the commit
    // would cost a sync of the journal each.
    for (const char* sql : {"PRAGMA cache_size = -262144", "BEGIN IMMEDIATE"}) {
        if (CStatus s = out.Exec(sql); !s.IsOk())
            return s;
    }
    for (const std::string& name : {layout.Table(), layout.FieldsTable(), layout.TextsTable()}) {
        if (CStatus s = out.Exec("DROP TABLE IF EXISTS " + CSqliteFile::Quote(name)); !s.IsOk())
            return s;
    }

    // Number fields are INTEGER when every value is whole.
    std::vector<int> types(static_cast<size_t>(n));
    std::vector<bool> whole(static_cast<size_t>(n), true);
    CRecordTexts texts(db);
    std::u16string value;
    for (int i = 0; i < n; ++i)
        types[static_cast<size_t>(i)] = db.Columns().GetColumn(i)->GetType();
    // The Number fields not yet known to hold a value that is not whole,
    // each read on its own: there are few, and most are decided early.
    std::vector<int> open;
    for (int i = 0; i < n; ++i) {
        if (types[static_cast<size_t>(i)] == kFieldNumber)
            open.push_back(i);
    }
    std::string_view bytes;
    auto scan = [&](const CRecordBuffer& record) {
        for (size_t k = 0; k < open.size();) {
            value.clear();
            if (FindRecordEntry(record, open[k], bytes))
                db.CodePage().DecodeAppend(bytes, value);
            if (CSqlValueMapper::IsWholeOrNoNumber(value)) {
                ++k;
            } else {
                whole[static_cast<size_t>(open[k])] = false;
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    };
    for (int r = 0; r < db.Records().GetRecordCount() && !open.empty(); ++r)
        scan(db.Records().GetRecord(r));
    for (int r = 0; r < db.Records().GetFilteredOutCount() && !open.empty(); ++r)
        scan(db.Records().GetFilteredOutRecord(r));

    std::string create = "CREATE TABLE " + table + " (";
    std::string insert = "INSERT INTO " + table + " (rowid";
    std::string params = "?1";
    for (int i = 0; i < n; ++i) {
        const std::string column = CSqliteFile::Quote(layout.Columns()[static_cast<size_t>(i)]);
        create += column + ' ' +
                  CSqlValueMapper::ColumnType(types[static_cast<size_t>(i)],
                                              whole[static_cast<size_t>(i)]) +
                  ", ";
        insert += ", " + column;
        params += ", ?" + std::to_string(i + 2);
    }
    create += CSqliteFile::Quote(layout.Marker()) + " INTEGER NOT NULL)";
    insert += ", " + CSqliteFile::Quote(layout.Marker()) + ") VALUES (" + params + ", ?" +
              std::to_string(n + 2) + ")";
    for (const std::string& sql :
         {create, "CREATE TABLE " + CSqliteFile::Quote(layout.FieldsTable()) +
                      " (position INTEGER PRIMARY KEY, name TEXT NOT NULL, \"column\" TEXT NOT "
                      "NULL, type TEXT NOT NULL, width INTEGER NOT NULL, type_string TEXT NOT "
                      "NULL)"}) {
        if (CStatus s = out.Exec(sql); !s.IsOk())
            return s;
    }

    CSqliteFile::CStatement fields;
    if (CStatus s = out.Prepare("INSERT INTO " + CSqliteFile::Quote(layout.FieldsTable()) +
                                    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                fields);
        !s.IsOk())
        return s;
    bool row = false;
    for (int i = 0; i < n; ++i) {
        const CTBLColumn& column = *db.Columns().GetColumn(i);
        fields.Bind(1, CSqlValue::Integer(i + 1));
        fields.Bind(2, CSqlValue::Text(U16ToUtf8(column.GetName())));
        fields.Bind(3, CSqlValue::Text(layout.Columns()[static_cast<size_t>(i)]));
        fields.Bind(4, CSqlValue::Text(FieldTypeName(column.GetType())));
        fields.Bind(5, CSqlValue::Integer(column.GetWidth()));
        fields.Bind(6, CSqlValue::Text(U16ToUtf8(MakeTypeString(column))));
        if (CStatus s = fields.Step(row); !s.IsOk())
            return s;
        fields.Reset();
    }

    struct CExact {
        int64_t record;
        int field;
        std::string text;
    };
    std::vector<CExact> exact;
    CSqliteFile::CStatement rows;
    if (CStatus s = out.Prepare(insert, rows); !s.IsOk())
        return s;
    const CCodePage& cp = db.CodePage();
    // The values of one record, bound without a copy: each stays as it is
    // until the record's row is written.
    std::vector<CSqlValue> cells(static_cast<size_t>(n));
    CSqlValue rowid = CSqlValue::Integer(0);
    CSqlValue visibleMark = CSqlValue::Integer(0);
    std::u16string back;
    auto write = [&](const CRecordBuffer& record, bool visible) {
        ++rowid.integer;
        texts.Split(record);
        rows.Bind(1, rowid);
        for (int i = 0; i < n; ++i) {
            const auto f = static_cast<size_t>(i);
            CSqlValue& cell = cells[f];
            if (CSqlValueMapper::IsPlainText(types[f])) {
                // Stored texts are their own SQLite text.
                cell.kind = CSqlValue::kText;
                cp.DecodeUtf8Into(texts.Bytes(i), cell.text);
            } else {
                texts.Get(i, false, value);
                cell = CSqlValueMapper::ToSql(types[f], whole[f], value);
                if (!CSqlValueMapper::FromSql(types[f], cell, back).IsOk() || back != value)
                    exact.push_back({rowid.integer, i + 1, U16ToUtf8(value)});
            }
            rows.Bind(i + 2, cell, false);
        }
        visibleMark.integer = visible ? 1 : 0;
        rows.Bind(n + 2, visibleMark);
        CStatus stepped = rows.Step(row);
        rows.Reset();
        return stepped;
    };
    for (int r = 0; r < db.Records().GetRecordCount(); ++r) {
        if (CStatus s = write(db.Records().GetRecord(r), true); !s.IsOk())
            return s;
    }
    for (int r = 0; r < db.Records().GetFilteredOutCount(); ++r) {
        if (CStatus s = write(db.Records().GetFilteredOutRecord(r), false); !s.IsOk())
            return s;
    }

    if (!exact.empty()) {
        const std::string texts_table = CSqliteFile::Quote(layout.TextsTable());
        CSqliteFile::CStatement add;
        CStatus s = out.Exec("CREATE TABLE " + texts_table +
                             " (record INTEGER NOT NULL, field INTEGER NOT NULL, text TEXT NOT "
                             "NULL, PRIMARY KEY (record, field))");
        if (s.IsOk())
            s = out.Prepare("INSERT INTO " + texts_table + " VALUES (?1, ?2, ?3)", add);
        if (!s.IsOk())
            return s;
        for (const CExact& e : exact) {
            add.Bind(1, CSqlValue::Integer(e.record));
            add.Bind(2, CSqlValue::Integer(e.field));
            add.Bind(3, CSqlValue::Text(e.text));
            if (CStatus s = add.Step(row); !s.IsOk())
                return s;
            add.Reset();
        }
    }
    return out.Exec("COMMIT");
}

}  // namespace

CExportCommand::CExportCommand()
    : CCommand(kName, "Write the records and fields into an SQLite database.") {}

void CExportCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    auto* sqlite =
        command
            .add_option("--sqlite", m_sqlite, "The SQLite database to write (made when missing)")
            ->option_text("OUT.db");
    auto* pdf = command
                    .add_option("--pdf", m_pdf,
                                "The PDF to write: the list as the window prints it (every "
                                "visible record in the stored order, the columns that fit)")
                    ->option_text("OUT.pdf");
    sqlite->excludes(pdf);
    pdf->excludes(sqlite);
    auto* landscape = command.add_flag("--landscape", m_landscape, "PDF pages in landscape");
    auto* portrait = command.add_flag("--portrait", m_portrait,
                                      "PDF pages in portrait (default: portrait when the columns "
                                      "fit its width)");
    landscape->excludes(portrait);
    landscape->needs(pdf);
    portrait->needs(pdf);
    command.add_option("--table", m_table, "The table to make (default: the database name)")
        ->option_text("NAME");
    command.add_flag("--force", m_force, "Replace tables of the same names");
    command.footer(
        "The table has a column per field, typed by the field type: Number INTEGER when every "
        "value is whole, else REAL; Sequence INTEGER; Checkbox INTEGER 1 or 0; Date TEXT "
        "YYYY-MM-DD; Time TEXT HH:MM:SS; the others TEXT; empty Number, Date and Time values "
        "are NULL. The column \"visible\" is 0 for the records the filter hides. NAME_fields "
        "holds the field definitions, NAME_texts the stored texts that the typed values do not "
        "give back word for word (12.50 in a Number field), so that import --sqlite gives back "
        "the same records and fields.");
}

int CExportCommand::Run(CCliContext& context) {
    if (m_sqlite.empty() && m_pdf.empty())
        return context.UsageError(kName, "name what to write: --sqlite OUT.db or --pdf OUT.pdf");
    CTBLDatabase db;
    const int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    if (!m_pdf.empty()) {
        const auto orientation = m_landscape  ? CPrintLayout::EOrientation::kLandscape
                                 : m_portrait ? CPrintLayout::EOrientation::kPortrait
                                              : CPrintLayout::EOrientation::kAuto;
        const CPrintDocument doc = CPrintLayout::LayoutAll(
            db, orientation, FormatDate(TodayDays1904(), db.Info().GetLongDates()));
        if (const CStatus written = CPdfWriter::WriteFile(doc, m_pdf); !written.IsOk())
            return context.FileError(m_pdf, written.Message());
        return kExitOk;
    }
    const std::string table = m_table.empty() ? U16ToUtf8(db.File().GetName()) : m_table;
    if (table.empty())
        return context.UsageError(kName, "--table: the table needs a name");
    if (CSqliteLayout::SameName(table.substr(0, 7), "sqlite_"))
        return context.UsageError(kName, "--table: names beginning with sqlite_ belong to SQLite");
    std::vector<std::string> names;
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
        names.push_back(U16ToUtf8(db.Columns().GetColumn(i)->GetName()));
    const CSqliteLayout layout(table, names);

    // An existing file is changed in one transaction, or, when it holds
    // nothing else than the tables replaced, written anew as a new file is.
    // A new file is written beside its name without a journal, synced, and
    // only then named, so that no half-written database ever stands under
    // the name.
    struct stat st;
    CSqliteFile old;
    CFileSettings settings;
    // Only a regular file is written (SQLite would make NAME-journal beside
    // a device, and wait for ever on a FIFO).
    if (stat(m_sqlite.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return context.FileError(
            m_sqlite, file_messages::NotRegular(m_sqlite, S_ISDIR(st.st_mode)).Message());
    const bool existed = lstat(m_sqlite.c_str(), &st) == 0;
    if (existed) {
        bool whole = false;
        CStatus opened = old.Open(m_sqlite, true);
        if (opened.IsOk())
            opened = MayReplaceWhole(old, layout, st, m_force, settings, whole);
        if (!opened.IsOk())
            return context.FileError(m_sqlite, opened.Message());
        if (!whole) {
            if (CStatus s = WriteTables(old, db, layout, m_force); !s.IsOk())
                return context.FileError(m_sqlite, s.Message());
            return kExitOk;
        }
    }
    int lock = -1;
    std::string temporary;
    if (CStatus s = MakeFileBeside(m_sqlite, temporary, lock); !s.IsOk())
        return context.FileError(m_sqlite, s.Message());
    struct CCloser {
        int fd;
        ~CCloser() { ::close(fd); }  // the lock goes with it
    } closer{lock};
    CStatus written;
    {
        CSqliteFile out;
        written = OpenNew(out, temporary, existed ? &settings : nullptr);
        if (written.IsOk())
            written = WriteTables(out, db, layout, m_force);
    }
    if (written.IsOk() && existed) {
        // The new file takes the old one's permissions and group; where it
        // cannot have that group the tables are changed in place after all.
        struct stat made {};
        if (::chmod(temporary.c_str(), st.st_mode & 07777) != 0 ||
            ::stat(temporary.c_str(), &made) != 0 ||
            (made.st_gid != st.st_gid &&
             ::chown(temporary.c_str(), static_cast<uid_t>(-1), st.st_gid) != 0)) {
            unlink(temporary.c_str());
            CStatus inPlace = old.Exec("COMMIT");
            if (inPlace.IsOk())
                inPlace = WriteTables(old, db, layout, m_force);
            if (!inPlace.IsOk())
                return context.FileError(m_sqlite, inPlace.Message());
            return kExitOk;
        }
    }
    if (written.IsOk())
        written = Publish(temporary, m_sqlite, existed ? &st : nullptr);
    if (written.IsOk())
        return kExitOk;
    unlink(temporary.c_str());
    return context.FileError(m_sqlite, written.Message());
}

}  // namespace tabellan::cli
