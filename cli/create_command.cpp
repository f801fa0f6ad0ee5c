/*
 * Builds a new database in memory from the command line and saves it as the last step. The path
 * and the database name are settled first, then the --field texts are parsed, checked and appended
 * as columns in the order given. An error in a field ends the command before the save. Problems
 * with the path or the name are reported as file errors, wrong field definitions as usage errors.
 */
#include "create_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "field_definition.h"
#include "field_lookup.h"
#include "file_io.h"
#include "schema_rules.h"
#include "storable_text.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "create";

}  // namespace

CCreateCommand::CCreateCommand()
    : CCommand(kName, "Make a new, empty database with the given fields.") {}

void CCreateCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file to make (.pdb is added when missing)")
        ->required();
    // Without allow_extra_args(false) a --field would also take the plain words after it, and in
    // "--field NAME:TYPE stock" the file name would become a second field.
    command.add_option("--field", m_fields, "A field, in order; repeatable")
        ->required()
        ->allow_extra_args(false)
        ->option_text("NAME:TYPE[:OPTIONS]");
    command.footer(CFieldDefinition::Syntax());
}

int CCreateCommand::Run(CCliContext& context) {
    // The path rule of new databases: the suffix .pdb, in any case, once.
    std::string path = m_file;
    // Compares the last four bytes in upper case: "stock.PDB" stays as it is, "stock" becomes
    // "stock.pdb". A shorter path is compared whole, which also avoids a negative start.
    const std::u16string tail =
        ToUpper(Utf8ToU16(path.size() >= 4 ? std::string_view(path).substr(path.size() - 4)
                                           : std::string_view(path)));
    if (tail != u".PDB")
        path += ".pdb";

    CTBLDatabase db;
    db.File().SetPath(path);
    db.File().SetNameFromPath();
    const size_t slash = path.rfind('/');
    std::u16string typedName =
        Utf8ToU16(std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1));
    // The path ends in the suffix by now, in some case, so there are at least four characters to
    // cut: "/tmp/Stock.pdb" gives "Stock". A path without a slash is used from its start.
    typedName.resize(typedName.size() - 4);  // without ".pdb"
    if (const CStatus status = CheckDatabaseName(db.CodePage(), typedName); !status.IsOk())
        return context.FileError(path, status.Message());
    if (typedName.size() > kMaxNameLength)
        return context.FileError(path, "the database name \"" + U16ToUtf8(typedName) +
                                           "\" is longer than " + std::to_string(kMaxNameLength) +
                                           " characters");
    // Tested before the fields are read, so a path that cannot be used is reported ahead of
    // mistakes in the --field options.
    if (const CStatus status = CNewFileRule::IsPathAvailable(path); !status.IsOk())
        return context.FileError(path, status.Message());

    db.NewFile().InitNew(true);
    for (const std::string& text : m_fields) {
        CFieldDefinition definition;
        if (CStatus s = definition.Parse(text); !s.IsOk())
            return context.UsageError(kName, "--field " + s.Message());
        const std::u16string& name = definition.Name();
        if (Trim(name).empty())
            return context.UsageError(
                kName, "--field \"" + text + "\": The blank field must have a name.");
        if (const CStatus status = CheckFieldName(db.CodePage(), name); !status.IsOk())
            return context.UsageError(kName, "--field \"" + text + "\": " + status.Message());
        // A hit in either lookup refuses the name. Columns are appended one by one, so this also
        // finds a name repeated on the same command line.
        if (FindFieldByName(db, name) >= 0 || db.Columns().FindColumn(name) >= 0)
            return context.UsageError(kName, "--field \"" + text +
                                                 "\": the database has a field \"" +
                                                 U16ToUtf8(name) + "\" already");
        // Tested before the append: with kMaxColumns fields present, the next one is refused.
        if (db.Columns().GetColumnCount() >= CColumnList::kMaxColumns)
            return context.UsageError(
                kName,
                "a database holds at most " + std::to_string(CColumnList::kMaxColumns) + " fields");
        // The column is completed on its own and handed to the list only after its options were
        // accepted.
        auto column = std::make_unique<CTBLColumn>(name);
        if (CStatus s = definition.ApplyTo(*column, db.CodePage()); !s.IsOk())
            return context.UsageError(kName, "--field \"" + text + "\": " + s.Message());
        if (const CStatus status = db.Columns().AppendColumn(std::move(column)); !status.IsOk())
            return context.FileError(path, status.Message());
    }
    if (const CStatus status = db.File().Save(); !status.IsOk())
        return context.FileError(path, status.Message());
    return kExitOk;
}

}  // namespace tabellan::cli
