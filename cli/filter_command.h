#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// filter FILE --where "FIELD OP VALUE" [--where …] [--any] [--on-filtered]:
// stores up to three conditions, applies the filter, re-sorts by the stored
// keys and saves. show-all brings the records back (CShowAllCommand).
class CFilterCommand : public CCommand {
public:
    CFilterCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::vector<std::string> m_conditions;
    bool m_any = false;
    bool m_onFiltered = false;
};

}  // namespace tabellan::cli
