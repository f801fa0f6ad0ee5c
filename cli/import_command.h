#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// import CSV -o FILE [--field NAME:TYPE]... [--delimiter C] [--encoding ENC]
// [--force]: makes a new database from a CSV file whose first row names the
// fields; import --sqlite IN.db [--table NAME] -o FILE from a table of an
// SQLite database instead (CSqliteImport). Values go in as a user would type them; a bad value
// names its line and column and nothing is written. An existing FILE is kept unless
// --force.
class CImportCommand : public CCommand {
public:
    CImportCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_csv;
    std::string m_sqlite;
    std::string m_table;
    std::string m_output;
    std::vector<std::string> m_fields;
    std::string m_delimiter = ",";
    std::string m_encoding = "UTF-8";
    bool m_force = false;
};

}  // namespace tabellan::cli
