#pragma once

#include <memory>
#include <vector>

#include "command.h"

namespace tabellan::cli {

class CCliContext;

// The tool: the registry of subcommands, the parsing of the command line and
// the mapping of parse errors to exit statuses (--help and --version 0, any
// other parse error kExitUsage).
class CCliApp {
public:
    CCliApp();
    virtual ~CCliApp();
    CCliApp(const CCliApp&) = delete;
    CCliApp& operator=(const CCliApp&) = delete;

    // Parses argv and runs the chosen command; returns the exit status.
    int Run(int argc, char** argv, CCliContext& context);

private:
    std::vector<std::unique_ptr<CCommand>> m_commands;
};

}  // namespace tabellan::cli
