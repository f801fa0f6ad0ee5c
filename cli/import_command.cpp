/*
 * Builds a new database file from CSV text or from an SQLite table. Run first checks the options
 * and the output path, then splits into two paths that both fill the same CTBLDatabase and end
 * with Save. The SQLite path hands the typed field list to CSqliteImport. The CSV path reads the
 * header row, matches the --field types to its names and only then imports the rows. Each failure
 * returns before Save, so a half-filled database is not saved.
 */
#include "import_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>

#include "cli_context.h"
#include "csv_importer.h"
#include "field_lookup.h"
#include "file_io.h"
#include "file_messages.h"
#include "sqlite_import.h"
#include "tbl_database.h"
#include "text_stream.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "import";

// The delimiter option: one character, or "tab" / "\t" for a tab.
bool ReadDelimiter(const std::string& option, char16_t& delimiter) {
    if (option == "\\t" || option == "tab" || option == "TAB") {
        delimiter = u'\t';
        return true;
    }
    // The length is counted in UTF-16 units, so a character that needs a surrogate pair has size 2
    // and is refused, as is an empty option. A quote or a line break would clash with the CSV
    // syntax itself.
    const std::u16string d = Utf8ToU16(option);
    if (d.size() != 1 || d[0] == u'"' || d[0] == u'\r' || d[0] == u'\n' || d[0] == 0xFFFD)
        return false;
    delimiter = d[0];
    return true;
}

// The input's descriptor in `fd`: standard input for "-", else the file (a
// FIFO too: the input is read as a stream).
CStatus OpenInput(const std::string& path, int& fd) {
    if (path == "-") {
        fd = STDIN_FILENO;
        return CStatus::Ok();
    }
    // O_NOCTTY keeps a terminal device given as the path from becoming the controlling terminal of
    // the process.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return file_messages::OpenForReading(errno, path);
    struct stat st {};
    // Opening a directory read-only succeeds, so it has to be recognised after the open.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        // The caller's CInput owns this variable. Resetting it keeps the destructor from closing
        // the same descriptor a second time.
        fd = -1;
        return file_messages::NotRegular(path, true);
    }
    return CStatus::Ok();
}

// Closes the input's descriptor (not standard input) when the import ends.
struct CInput {
    // The value -1 means nothing is open. The test in the destructor skips both -1 and standard
    // input, which is 0.
    int fd = -1;
    ~CInput() {
        if (fd > STDIN_FILENO)
            ::close(fd);
    }
};

std::string TypeNameList() {
    std::string list;
    for (int t = 0; t < kFieldTypeCount; ++t) {
        if (t)
            list += ", ";
        list += FieldTypeName(t);
    }
    return list;
}

}  // namespace

CImportCommand::CImportCommand()
    : CCommand(kName,
               "Make a new database from a CSV file whose first row names the fields, or from a "
               "table of an SQLite database.") {}

void CImportCommand::AddOptions(CLI::App& command) {
    auto* csv = command.add_option("CSV", m_csv, "The CSV file to read (- for standard input)");
    auto* sqlite = command
                       .add_option("--sqlite", m_sqlite,
                                   "Read a table of this SQLite database instead of a CSV file")
                       ->option_text("IN.db");
    // Neither source is marked as required, because either one will do. The parser rejects both
    // together, and Run rejects the case where both are missing.
    csv->excludes(sqlite);
    command
        .add_option("--table", m_table,
                    "With --sqlite: the table to read (default: the name of the database made)")
        ->option_text("NAME");
    command.add_option("-o,--output", m_output, "The database file to make")
        ->required()
        ->option_text("FILE");
    // With allow_extra_args(false) each --field takes exactly one value. Otherwise the vector
    // option would go on collecting, and in "--field Age:Number in.csv" it would swallow the CSV
    // name.
    command
        .add_option("--field", m_fields,
                    "The type of a field (Text, Number, Sequence, Checkbox, Date, Time, List, "
                    "Phone, E-Mail, Web URL; case-insensitive); repeatable. Fields not named "
                    "are Text.")
        ->allow_extra_args(false)
        ->option_text("NAME:TYPE");
    command
        .add_option("--delimiter", m_delimiter,
                    "The character between values (\"tab\" for a tab; default ,)")
        ->capture_default_str()
        ->option_text("C");
    command
        .add_option("--encoding", m_encoding,
                    "The encoding of the CSV file, an iconv name (default UTF-8)")
        ->capture_default_str()
        ->option_text("ENC");
    command.add_flag("--force", m_force, "Replace FILE when it exists");
    command.footer(
        "Values are read as a user types them: Date accepts 12/31/2003, December 31, 2003 and "
        "2003-12-31; Time 9:05, 21:05 and 9:05 pm; Checkbox true/false, yes/no and 1/0; an "
        "empty Sequence value takes the next number. A List field's items are its distinct "
        "values in the order first met. A table written by export --sqlite comes back with its "
        "fields, their options and every stored text as they were; of any other table each "
        "column becomes a field typed by its declared type (INTEGER, REAL, NUMERIC: Number; "
        "DATE: Date; TIME: Time; BOOLEAN: Checkbox; others: Text) unless --field says "
        "otherwise.");
}

// The checks run from cheap to costly: option texts, then the output path, then the input. A wrong
// option is therefore reported before an input is opened or standard input is consumed.
int CImportCommand::Run(CCliContext& context) {
    if (m_csv.empty() && m_sqlite.empty())
        return context.UsageError(kName, "name a CSV file, or an SQLite database with --sqlite");
    if (!m_table.empty() && m_sqlite.empty())
        return context.UsageError(kName, "--table goes with --sqlite");
    char16_t delimiter = u',';
    if (!ReadDelimiter(m_delimiter, delimiter))
        return context.UsageError(kName,
                                  "--delimiter must be one character other than a quote "
                                  "or a line break (or \"tab\")");
    // This stream exists only to ask whether the encoding is known. It has -1 for a descriptor,
    // and the real stream is made once the input is open.
    if (!CTextStream(-1, m_encoding).IsKnown())
        return context.UsageError(kName, "unknown encoding \"" + m_encoding + "\"");

    // --field NAME:TYPE, split at the last ':' so that names may hold one.
    std::vector<std::pair<std::u16string, int>> typed;
    for (const std::string& fieldOption : m_fields) {
        // "Start:End:Time" gives the name "Start:End" and the type "Time". A colon at index 0
        // would leave an empty name and is refused; an empty type name is left to
        // FieldTypeFromName.
        const size_t colon = fieldOption.rfind(':');
        if (colon == std::string::npos || colon == 0)
            return context.UsageError(kName, "--field \"" + fieldOption + "\" is not NAME:TYPE");
        const std::string typeName = fieldOption.substr(colon + 1);
        const int type = FieldTypeFromName(typeName);
        if (type < 0)
            return context.UsageError(
                kName, "unknown field type \"" + typeName + "\"; the types are " + TypeNameList());
        typed.emplace_back(Utf8ToU16(fieldOption.substr(0, colon)), type);
    }

    // A database is saved by replacing a file, which standard output is not.
    if (m_output == "-")
        return context.UsageError(kName,
                                  "-o -: a database is written to a file, not to standard "
                                  "output; give the file's name");
    CTBLDatabase db;
    // The name has to be derived before the SQLite branch, which uses it as the table to read when
    // --table is not given.
    db.File().SetPath(m_output);
    db.File().SetNameFromPath();
    if (db.File().GetName().empty())
        return context.UsageError(
            kName, "the database file name \"" + m_output + "\" gives no database name");
    if (!m_force) {
        if (const CStatus status = CNewFileRule::IsPathAvailable(m_output); !status.IsOk())
            return context.FileError(m_output, status.Message());
    }
    // The file to be replaced is locked before any input is read, so a failed lock ends the
    // command before the import work is done.
    if (m_force) {
        if (const CStatus status = db.File().LockFile(m_output); !status.IsOk())
            return context.FileError(m_output, status.Message());
    }

    // This branch moves the typed list away and returns on every path, so the CSV code below still
    // finds the list intact when it runs.
    if (!m_sqlite.empty()) {
        db.NewFile().InitNew(!m_force);
        CSqliteImport importer(m_sqlite, m_table.empty() ? U16ToUtf8(db.File().GetName()) : m_table,
                               std::move(typed));
        // Read sets this flag to tell a mistake in the options from a problem with the input. The
        // first is reported as a usage error, the second as an error of the SQLite file.
        bool usage = false;
        if (CStatus read = importer.Read(db, usage); !read.IsOk())
            return usage ? context.UsageError(kName, read.Message())
                         : context.FileError(m_sqlite, read.Message());
        if (const CStatus status = db.File().Save(); !status.IsOk())
            return context.FileError(m_output, status.Message());
        return kExitOk;
    }
    // Declared before the stream and the importer, so it is destroyed after them and the
    // descriptor stays open as long as they exist.
    CInput input;
    if (CStatus opened = OpenInput(m_csv, input.fd); !opened.IsOk())
        return context.FileError(m_csv, opened.Message());
    CTextStream stream(input.fd, m_encoding);
    CCsvImporter importer(stream, delimiter, db);
    if (const CStatus status = importer.ReadFieldNames(); !status.IsOk())
        return context.FileError(m_csv, status.Message());
    // A reference into the importer, used until the types are settled. The header row must have
    // been read before the names are taken.
    const std::vector<std::u16string>& names = importer.FieldNames();
    if (const CStatus status = importer.CheckFieldNames(names); !status.IsOk())
        return context.FileError(m_csv, status.Message());

    // The types run parallel to the names, one entry for each column. A separate assigned list is
    // needed because kFieldText is also the default: after "Age:Text" the type alone would not
    // show that Age was already given, and a later "Age:Number" would silently win.
    std::vector<int> types(names.size(), kFieldText);
    std::vector<bool> assigned(names.size(), false);
    for (const auto& [name, type] : typed) {
        // The index, not the spelling, decides what counts as the same field, so two options that
        // resolve to one column are refused.
        const int i = FindName(names, name);
        if (i < 0)
            return context.UsageError(kName, "--field names \"" + U16ToUtf8(name) +
                                                 "\", which is not a field of the CSV file");
        if (assigned[static_cast<size_t>(i)])
            return context.UsageError(kName, "--field names \"" + U16ToUtf8(name) + "\" twice");
        assigned[static_cast<size_t>(i)] = true;
        types[static_cast<size_t>(i)] = type;
    }

    // The database is set up only after the header and all --field options have passed. Import
    // then takes one type for each header name, in column order.
    db.NewFile().InitNew(!m_force);
    if (const CStatus status = importer.Import(types); !status.IsOk())
        return context.FileError(m_csv, status.Message());
    if (const CStatus status = db.File().Save(); !status.IsOk())
        return context.FileError(m_output, status.Message());
    return kExitOk;
}

}  // namespace tabellan::cli
