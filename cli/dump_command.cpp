/*
 * Prints the records of one database file on the context's output as CSV, TSV or JSON.
 */
#include "dump_command.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "cli_context.h"
#include "csv_exporter.h"
#include "database_opener.h"
#include "json_dump.h"
#include "tbl_database.h"

namespace tabellan::cli {

CDumpCommand::CDumpCommand() : CCommand("dump", "Print the records of a database.") {}

void CDumpCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file (- reads it from standard input)")
        ->required();
    auto* json = command.add_flag("--json", m_json, "The whole database as one JSON object");
    auto* csv = command.add_flag("--csv", m_csv, "Comma-separated values (the default)");
    auto* tsv = command.add_flag("--tsv", m_tsv, "Tab-separated values");
    // CLI11 records an exclusion on both options, so these three calls cover each pair of formats.
    json->excludes(csv)->excludes(tsv);
    csv->excludes(tsv);
    command.add_flag("--all", m_all,
                     "CSV and TSV: the filtered-out records too, after the visible ones");
}

int CDumpCommand::Run(CCliContext& context) {
    // The context is handed the database, and Run works through the reference it gives back.
    CTBLDatabase& db = context.KeepUntilExit(std::make_unique<CTBLDatabase>());
    const int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    std::ostream& out = context.Out();
    // JSON takes no account of --all, which is passed only to the CSV and TSV writer.
    if (m_json) {
        CJsonDump::Write(out, db);
        return context.FinishOutput();
    }
    // With no format flag m_tsv is false and the comma is chosen, the same as with --csv.
    CCsvExporter::Write(out, db, m_tsv ? '\t' : ',', m_all);
    return context.FinishOutput();
}

}  // namespace tabellan::cli
