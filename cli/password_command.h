#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// password FILE: sets, changes or removes the database password. Reads the
// old password (at a terminal only when one is set), the new one and the
// new one again; the old one must match, the two new ones must be equal,
// and an empty new password removes the password.
class CPasswordCommand : public CCommand {
public:
    CPasswordCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
};

}  // namespace tabellan::cli
