#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// dump FILE [--json | --csv | --tsv] [--all]: prints the records. CSV (the
// default) and TSV give a header row of field names and one row of display
// texts per visible record, with --all the filtered-out records after them;
// JSON gives the whole database (CJsonDump).
class CDumpCommand : public CCommand {
public:
    CDumpCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    bool m_json = false;
    bool m_csv = false;
    bool m_tsv = false;
    bool m_all = false;
};

}  // namespace tabellan::cli
