#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace tabellan::cli {

// export-contacts FILE --map PROPERTY=FIELD ... --to DEST [--user NAME]:
// makes a contact of each visible record, the mapped properties filled from
// the fields' display texts, in a vdir folder or a CardDAV address book.
// Contacts already there (the same UID) are left alone. Exit 0 when every
// record was exported, 1 when one failed (each is named on stderr).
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
    std::string m_to;
    std::string m_user;
};

}  // namespace tabellan::cli
