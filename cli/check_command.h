#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// check FILE: exit 0 for a database the program can open; otherwise exit 1
// with the reader's precise reason on standard error. Asks no password:
// the check reads no record text out.
class CCheckCommand : public CCommand {
public:
    CCheckCommand();
    int Run(CCliContext& context) override;

protected:
    bool PrintsCounts() const override { return true; }
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
};

}  // namespace tabellan::cli
