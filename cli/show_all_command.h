#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// show-all FILE: as the Show All command: no filter in effect, every
// filtered-out record back after the visible ones, a re-sort by the stored
// keys, and a save.
class CShowAllCommand : public CCommand {
public:
    CShowAllCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
};

}  // namespace tabellan::cli
