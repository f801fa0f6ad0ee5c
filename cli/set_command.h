#pragma once

#include <string>
#include <vector>

#include "command.h"
#include "record_selector.h"

namespace tabellan::cli {

// set FILE (--record N ... | --where COND ...) --set NAME=VALUE ...: gives
// the chosen records the values, as the Edit Record dialog stores an edited
// record (values as typed, the other fields unchanged), then sorts by the
// stored keys and saves.
class CSetCommand : public CCommand {
public:
    CSetCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    CRecordSelector m_selector;
    std::vector<std::string> m_values;
};

}  // namespace tabellan::cli
