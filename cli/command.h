#pragma once

#include <string>

namespace CLI {
class App;
}

namespace tabellan::cli {

class CCliContext;

// One subcommand of tabellan-cli. A command declares its options on the
// subcommand that Attach() makes, and Run() does the work once the command
// line has been parsed into its members.
class CCommand {
public:
    virtual ~CCommand() = default;
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    // Adds the subcommand to the application; the subcommand lives as long
    // as the application. Without `options` it has its name and description
    // only, enough for the list of commands, not for running it.
    CLI::App* Attach(CLI::App& app, bool options = true);
    // True for a command whose options include options of the program
    // itself: it is always attached with its options.
    virtual bool AddsProgramOptions() const { return false; }
    // Runs the command; returns its exit status (EExitStatus).
    virtual int Run(CCliContext& context) = 0;

    const std::string& Name() const { return m_name; }
    // True when --quiet was given (commands that print counts).
    bool Quiet() const { return m_quiet; }

protected:
    CCommand(std::string name, std::string description)
        : m_name(std::move(name)), m_description(std::move(description)) {}
    virtual void AddOptions(CLI::App& command) = 0;
    // True for a command that prints counts or warnings a script may not
    // want: it gets the option -q/--quiet.
    virtual bool PrintsCounts() const { return false; }

private:
    bool m_quiet = false;
    std::string m_name;
    std::string m_description;
};

}  // namespace tabellan::cli
