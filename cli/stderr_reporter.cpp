/*
 * Counts each message and writes it to the stream behind the program name and the stored path.
 */
#include "stderr_reporter.h"

#include "cli_context.h"

namespace tabellan::cli {

CStderrReporter::CStderrReporter(std::ostream& err, std::string path)
    : m_err(err), m_path(std::move(path)) {}

void CStderrReporter::ShowMessage(const std::string& text) {
    ++m_count;
    m_err << CCliContext::kProgram << ": " << m_path << ": " << text << '\n';
}

}  // namespace tabellan::cli
