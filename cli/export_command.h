#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// export FILE --pdf OUT.pdf [--landscape | --portrait]: the list printed as
// the window prints it (CPrintLayout, CPdfWriter).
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
    std::string m_pdf;
    bool m_landscape = false;
    bool m_portrait = false;
    std::string m_table;
    bool m_force = false;
};

}  // namespace tabellan::cli
