#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "exit_status.h"

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

class CPasswordSource;

// What a command works with besides its options: the output and error
// streams and the source of passwords. Errors are printed in one format:
// "tabellan-cli: FILE: message" for a file, "tabellan-cli COMMAND: message"
// for a wrong command line. The streams and the source are not owned and
// must outlive the context.
class CCliContext {
public:
    static constexpr const char* kProgram = "tabellan-cli";

    CCliContext(std::ostream& out, std::ostream& err, CPasswordSource& passwords);
    virtual ~CCliContext();
    CCliContext(const CCliContext&) = delete;
    CCliContext& operator=(const CCliContext&) = delete;

    std::ostream& Out() { return m_out; }
    std::ostream& Err() { return m_err; }
    CPasswordSource& Passwords() { return m_passwords; }

    // Prints "tabellan-cli: FILE: message" and returns the status.
    int FileError(std::string_view path, std::string_view message, int status = kExitInvalid);
    // Prints "tabellan-cli COMMAND: message" and the hint to --help;
    // returns kExitUsage.
    int UsageError(std::string_view command, std::string_view message);
    // Prints "tabellan-cli: warning: FILE: message", unless quiet.
    void Warning(std::string_view path, std::string_view message);
    // Quiet: warnings and counts (Report) are not printed; errors are.
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    bool Quiet() const { return m_quiet; }
    // Prints a line that tells what a command did ("3 contacts added."),
    // unless quiet.
    void Report(std::string_view line);
    // Flushes the output; kExitOk, or kExitInvalid after a message when the
    // output could not be written (a full disk, a closed pipe).
    int FinishOutput();
    // Keeps a database until the context ends, and returns it. The tool's
    // main ends the process without ending the context, so that a command
    // on a large database does not spend its last milliseconds freeing
    // every record: the system takes the memory back at once.
    CTBLDatabase& KeepUntilExit(std::unique_ptr<CTBLDatabase> db);

private:
    std::ostream& m_out;
    std::ostream& m_err;
    CPasswordSource& m_passwords;
    bool m_quiet = false;
    std::vector<std::unique_ptr<CTBLDatabase>> m_kept;
};

}  // namespace tabellan::cli
