#pragma once

#include <string>
#include <vector>

#include "command.h"
#include "net_options.h"

namespace tabellan::cli {

// export-contacts FILE --map PROPERTY=FIELD ... [--key FIELD ...] [--prune]
// --to DEST [--user NAME]: keeps a contact of each visible record, the
// mapped properties filled from the fields' display texts, in a vdir folder
// or a CardDAV address book. A record's contact is found again by its --key
// fields (default: the fields of the mapped names), added, updated or left
// as it is; --prune removes the contacts whose record is gone. Exit 0 when
// every record was exported, 1 when one failed (each is named on stderr).
class CExportContactsCommand : public CCommand {
public:
    CExportContactsCommand();
    int Run(CCliContext& context) override;

protected:
    bool PrintsCounts() const override { return true; }
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::vector<std::string> m_maps;
    std::vector<std::string> m_keys;
    bool m_prune = false;
    std::string m_to;
    std::string m_user;
    CNetOptions m_net;
};

}  // namespace tabellan::cli
