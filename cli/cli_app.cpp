#include "cli_app.h"

#include <CLI/CLI.hpp>

#include "add_command.h"
#include "catalogue_command.h"
#include "check_command.h"
#include "cli_context.h"
#include "create_command.h"
#include "delete_command.h"
#include "dump_command.h"
#include "exit_status.h"
#include "export_calendar_command.h"
#include "export_command.h"
#include "export_contacts_command.h"
#include "fields_command.h"
#include "filter_command.h"
#include "find_command.h"
#include "import_command.h"
#include "info_command.h"
#include "info_text_command.h"
#include "password_command.h"
#include "set_command.h"
#include "show_all_command.h"
#include "sort_command.h"
#include "tabellan_version.h"

namespace tabellan::cli {

CCliApp::CCliApp() {
    m_commands.push_back(std::make_unique<CInfoCommand>());
    m_commands.push_back(std::make_unique<CDumpCommand>());
    m_commands.push_back(std::make_unique<CImportCommand>());
    m_commands.push_back(std::make_unique<CCheckCommand>());
    m_commands.push_back(std::make_unique<CSortCommand>());
    m_commands.push_back(std::make_unique<CFilterCommand>());
    m_commands.push_back(std::make_unique<CShowAllCommand>());
    m_commands.push_back(std::make_unique<CPasswordCommand>());
    m_commands.push_back(std::make_unique<CFindCommand>());
    m_commands.push_back(std::make_unique<CCreateCommand>());
    m_commands.push_back(std::make_unique<CAddCommand>());
    m_commands.push_back(std::make_unique<CSetCommand>());
    m_commands.push_back(std::make_unique<CDeleteCommand>());
    m_commands.push_back(std::make_unique<CFieldsCommand>());
    m_commands.push_back(std::make_unique<CInfoTextCommand>());
    m_commands.push_back(std::make_unique<CExportCommand>());
    m_commands.push_back(std::make_unique<CExportContactsCommand>());
    m_commands.push_back(std::make_unique<CExportCalendarCommand>());
    m_commands.push_back(std::make_unique<CCatalogueCommand>());
}

CCliApp::~CCliApp() = default;

int CCliApp::Run(int argc, char** argv, CCliContext& context) {
    CLI::App app(
        "Creates, reads, changes, checks, imports, exports, sorts and filters Tabellan databases "
        "(.pdb).",
        CCliContext::kProgram);
    app.set_version_flag("--version", std::string(CCliContext::kProgram) + " " TABELLAN_VERSION);
    app.require_subcommand(1, 1);
    app.footer(
        "Exit status: 0 success, 1 invalid database or bad input, 2 usage error, 3 password "
        "refused.\nPasswords are typed at the terminal without echo, or read one a line from "
        "standard input when it is not a terminal.");
    std::vector<std::pair<CCommand*, CLI::App*>> attached;
    for (auto& command : m_commands)
        attached.emplace_back(command.get(), command->Attach(app));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e, context.Out(), context.Err());
        return status == 0 ? kExitOk : kExitUsage;
    }
    for (auto& [command, sub] : attached) {
        if (sub->parsed())
            return command->Run(context);
    }
    return kExitUsage;
}

}  // namespace tabellan::cli
