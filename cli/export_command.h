#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// export FILE --sqlite OUT.db [--table NAME] [--force]: writes the records
// and the field definitions into an SQLite database (see CSqliteLayout and
// CSqlValueMapper), in one transaction. OUT.db is made when missing; tables
// of the same names are replaced only with --force.
class CExportCommand : public CCommand {
public:
    CExportCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::string m_sqlite;
    std::string m_table;
    bool m_force = false;
};

}  // namespace tabellan::cli
