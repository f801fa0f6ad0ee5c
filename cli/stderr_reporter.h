#pragma once

#include <ostream>
#include <string>

#include "reporter.h"

namespace tabellan::cli {

// Prints the engine's messages (a refused save, a full database) to the
// error stream as "tabellan-cli: FILE: message". The stream must outlive
// the reporter.
class CStderrReporter : public IReporter {
public:
    CStderrReporter(std::ostream& err, std::string path);
    void ShowMessage(const std::string& text) override;
    // Messages shown so far.
    int Count() const { return m_count; }

private:
    std::ostream& m_err;
    std::string m_path;
    int m_count = 0;
};

}  // namespace tabellan::cli
