#pragma once

#include <string>

#include "command.h"

namespace tabellan::cli {

// find FILE TEXT [--field NAME] [--from N] [--json]: the records Find would
// stop at, in the order Find stops at them: from record N (default 1) to the
// last, then, as Find continues from the top, those before N. A record
// matches when TEXT occurs, ignoring case, in the first line of a cell as
// the list shows it (one field, or any field). One line a record: its
// position, a tab and its cells separated by tabs; with --json one array of
// {"position", "stored", "display"}.
class CFindCommand : public CCommand {
public:
    CFindCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::string m_text;
    std::string m_field;
    int m_from = 1;
    bool m_json = false;
};

}  // namespace tabellan::cli
