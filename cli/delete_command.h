#pragma once

#include <string>

#include "command.h"
#include "record_selector.h"

namespace tabellan::cli {

// delete FILE (--record N ... | --where COND ...): deletes the chosen
// records, as the Edit Record dialog's Delete does, and saves.
class CDeleteCommand : public CCommand {
public:
    CDeleteCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    CRecordSelector m_selector;
};

}  // namespace tabellan::cli
