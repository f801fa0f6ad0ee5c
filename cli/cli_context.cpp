/*
 * Prints a command's reports on the output stream and its errors and warnings on the error stream.
 * FileError and UsageError hand back an exit status, so a command can print and leave in one
 * return statement.
 */
#include "cli_context.h"

#include "tbl_database.h"

namespace tabellan::cli {

CCliContext::CCliContext(std::ostream& out, std::ostream& err, CPasswordSource& passwords)
    : m_out(out), m_err(err), m_passwords(passwords) {}

CCliContext::~CCliContext() = default;

// The reference stays valid when more databases are kept: a growing vector moves the pointers, not
// the databases.
CTBLDatabase& CCliContext::KeepUntilExit(std::unique_ptr<CTBLDatabase> db) {
    m_kept.push_back(std::move(db));
    return *m_kept.back();
}

int CCliContext::FileError(std::string_view path, std::string_view message, int status) {
    m_err << kProgram << ": " << path << ": " << message << '\n';
    return status;
}

int CCliContext::UsageError(std::string_view command, std::string_view message) {
    m_err << kProgram << ' ' << command << ": " << message << '\n'
          << "Run with --help for more information.\n";
    return kExitUsage;
}

void CCliContext::Warning(std::string_view path, std::string_view message) {
    if (!m_quiet)
        m_err << kProgram << ": warning: " << path << ": " << message << '\n';
}

void CCliContext::Report(std::string_view line) {
    if (!m_quiet)
        m_out << line << '\n';
}

int CCliContext::FinishOutput() {
    // Buffered text may fail only when it is written out, so the state is tested after the flush.
    m_out.flush();
    if (m_out.good())
        return kExitOk;
    m_err << kProgram << ": cannot write to standard output\n";
    return kExitInvalid;
}

}  // namespace tabellan::cli
