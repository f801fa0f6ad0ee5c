#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// add FILE --set NAME=VALUE ...: appends one record as the Edit Record
// dialog's New does: fields not given get a new record's defaults (a
// Sequence its next value, a Checkbox, Date or Time the default its options
// ask for), a Text field that capitalizes gets its first letter upper-cased,
// and every Sequence field's next value moves on by its increment. The
// records are then sorted by the stored keys and the database saved. Prints
// the new record's position in the list.
class CAddCommand : public CCommand {
public:
    CAddCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::vector<std::string> m_values;
};

}  // namespace tabellan::cli
