/*
 * Builds the command line from a list of command objects, parses the arguments and runs the one
 * command they select. Run first attaches every command to a CLI::App, then looks for a mistyped
 * first word, and only then parses, so that a wrong command name gets a suggestion before the
 * parser can reject it. Parser results are mapped to the program's own exit statuses.
 */
#include "cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <vector>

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

namespace {

// The fewest single-character insertions, deletions and substitutions
// that turn `a` into `b`.
size_t EditDistance(const std::string& a, const std::string& b) {
    // One row of the usual distance table is enough, as each row depends only on the one before.
    // It starts as the cost of building each prefix of b from nothing. For "ad" and "add" it goes
    // from 0 1 2 3 to 1 0 1 2 and then 2 1 0 1, and the last cell gives 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs it as its diagonal.
            const size_t above = row[j];
            // The three candidates are dropping a character of a, inserting one of b, and pairing
            // the two, which costs 1 only when they differ.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

CCliApp::CCliApp() {
    // The order matters for suggestions: when two names are equally near to a mistyped word, the
    // one added first is offered.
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
    // Only a command the arguments name gets its options: setting up every
    // command's options would be most of a short run's work. A command no
    // argument names cannot be the one parsed, and the list of commands
    // (--help) shows their names and descriptions alone.
    std::vector<std::pair<CCommand*, CLI::App*>> attached;
    for (auto& command : m_commands) {
        // The start is capped with min so that an argc of 0 gives an empty range. Any argument
        // counts, even a file that happens to be called like a command; that only sets up options
        // that go unused.
        const bool named = std::any_of(argv + std::min(argc, 1), argv + argc,
                                       [&](const char* arg) { return command->Name() == arg; });
        // Commands that add options to the program itself get them set up even when not named,
        // since those options belong to the parent as well.
        attached.emplace_back(command.get(),
                              command->Attach(app, named || command->AddsProgramOptions()));
    }

    // A first word that names no subcommand: say which, and the nearest.
    if (argc > 1 && argv[1][0] != '-') {
        // A first argument that begins with '-' is an option and is left to the parser.
        const std::string word = argv[1];
        const CCommand* nearest = nullptr;
        size_t best = SIZE_MAX;
        for (const auto& command : m_commands) {
            // An exact match sets the distance to 0, which also keeps the message below from being
            // printed.
            if (command->Name() == word) {
                best = 0;
                break;
            }
            // The strict comparison keeps the earlier command on a tie. "chek" is at distance 1
            // from "check".
            if (const size_t d = EditDistance(word, command->Name()); d < best) {
                best = d;
                nearest = command.get();
            }
        }
        if (best > 0 && nearest) {
            context.Err() << CCliContext::kProgram << ": unknown subcommand \"" << word
                          << "\"; the nearest is \"" << nearest->Name()
                          << "\"\nRun with --help for the list of subcommands.\n";
            return kExitUsage;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, with exit code 0. app.exit prints the text
        // or the error and returns the code; every code other than 0 becomes kExitUsage.
        const int status = app.exit(e, context.Out(), context.Err());
        return status == 0 ? kExitOk : kExitUsage;
    }
    for (auto& [command, sub] : attached) {
        if (sub->parsed()) {
            // Set before Run so that the context knows the choice while the command is writing.
            context.SetQuiet(command->Quiet());
            return command->Run(context);
        }
    }
    // A fallback for when no command was parsed; the parser already demands exactly one.
    return kExitUsage;
}

}  // namespace tabellan::cli
