#include "dump_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "csv_writer.h"
#include "database_opener.h"
#include "json_dump.h"
#include "record_texts.h"
#include "tbl_database.h"

namespace tabellan::cli {

CDumpCommand::CDumpCommand() : CCommand("dump", "Print the records of a database.") {}

void CDumpCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    auto* json = command.add_flag("--json", m_json, "The whole database as one JSON object");
    auto* csv = command.add_flag("--csv", m_csv, "Comma-separated values (the default)");
    auto* tsv = command.add_flag("--tsv", m_tsv, "Tab-separated values");
    json->excludes(csv)->excludes(tsv);
    csv->excludes(tsv);
    command.add_flag("--all", m_all,
                     "CSV and TSV: the filtered-out records too, after the visible ones");
}

int CDumpCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    const int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    std::ostream& out = context.Out();
    if (m_json) {
        CJsonDump::Write(out, db);
        return context.FinishOutput();
    }
    CCsvWriter writer(out, m_tsv ? '\t' : ',');
    const int n = db.GetColumnCount();
    std::vector<std::u16string> row(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        row[static_cast<size_t>(i)] = db.GetColumn(i)->GetName();
    writer.WriteRow(row);
    CRecordTexts texts(db);
    auto writeRecord = [&](const CRecordBuffer& record) {
        texts.Split(record);
        for (int i = 0; i < n; ++i)
            texts.Get(i, true, row[static_cast<size_t>(i)]);
        writer.WriteRow(row);
    };
    for (int r = 0; r < db.GetRecordCount(); ++r)
        writeRecord(db.GetRecord(r));
    if (m_all) {
        for (int r = 0; r < db.GetFilteredOutCount(); ++r)
            writeRecord(db.GetFilteredOutRecord(r));
    }
    return context.FinishOutput();
}

}  // namespace tabellan::cli
