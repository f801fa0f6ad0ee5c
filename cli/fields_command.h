#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// fields FILE (--add NAME:TYPE[:OPTIONS] [--at N] | --rename OLD=NEW |
// --remove NAME | --type NAME:TYPE[:OPTIONS] | --move NAME --to N) ...:
// changes the field list as the Field Definitions editor does, each change
// in the order given and on the result of the ones before, then makes every
// record follow in one schema change (values move with their fields,
// removed fields lose theirs, changed types convert their values) and
// saves. Positions count from 1.
class CFieldsCommand : public CCommand {
public:
    CFieldsCommand();
    int Run(CCliContext& context) override;

protected:
    bool PrintsCounts() const override { return true; }
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::vector<std::string> m_add, m_rename, m_remove, m_type, m_move;
    std::vector<int> m_at, m_to;
    CLI::App* m_command = nullptr;
};

}  // namespace tabellan::cli
