/*
 * Registers a command as a subcommand of the application and, unless only its name is wanted,
 * binds its options to members that parsing fills, so the command object must outlive the parsing.
 */
#include "command.h"

#include <CLI/CLI.hpp>

namespace tabellan::cli {

CLI::App* CCommand::Attach(CLI::App& app, bool options) {
    CLI::App* command = app.add_subcommand(m_name, m_description);
    if (!options)
        return command;
    AddOptions(*command);
    if (PrintsCounts())
        command->add_flag("-q,--quiet", m_quiet,
                          "Print no counts and no warnings; errors are still printed");
    return command;
}

}  // namespace tabellan::cli
