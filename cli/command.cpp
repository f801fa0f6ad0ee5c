/*
 * Registers the subcommand first, because AddOptions needs it to declare options on.
 */
#include "command.h"

#include <CLI/CLI.hpp>

namespace tabellan::cli {

CLI::App* CCommand::Attach(CLI::App& app) {
    CLI::App* command = app.add_subcommand(m_name, m_description);
    AddOptions(*command);
    return command;
}

}  // namespace tabellan::cli
