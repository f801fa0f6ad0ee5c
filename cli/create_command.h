#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// create FILE --field NAME:TYPE[:OPTIONS] ...: a new database with the
// fields in the order given and no records, as the New command makes one.
// FILE gets the suffix .pdb when it has none; an existing file is never
// replaced.
class CCreateCommand : public CCommand {
public:
    // The Create Database dialog's limit for a database name.
    static constexpr size_t kMaxNameLength = 28;

    CCreateCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::vector<std::string> m_fields;
};

}  // namespace tabellan::cli
