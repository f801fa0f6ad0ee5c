#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// sort FILE --by FIELD[:desc] [--by …]: stores up to three sort keys, sorts
// the visible records by them and saves the database.
class CSortCommand : public CCommand {
public:
    CSortCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::vector<std::string> m_keys;
};

}  // namespace tabellan::cli
