#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// info FILE: the database name, type and creator, the fields with their
// types, widths and options, the record counts, the filter conditions, the
// sort keys, the display options and whether a password and an info lock
// are set. One "Label: value" a line; fields, conditions and keys indented
// below their label. With --json the same facts as one JSON object.
class CInfoCommand : public CCommand {
public:
    CInfoCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    bool m_json = false;
};

}  // namespace tabellan::cli
