#pragma once

#include <string>
#include <vector>

#include "command.h"
#include "net_options.h"

namespace tabellan::cli {

// export-calendar FILE --date FIELD [--start FIELD] [--end FIELD]
// [--notes FIELD ...] [--subject FIELD] [--yearly] [--key FIELD ...]
// [--prune] --to DEST [--user NAME]: keeps an appointment of each visible
// record in a vdir folder or a CalDAV calendar: on the record's date, all
// day unless a time field is given, with the database's name (or the
// --subject field's text) as subject, the --notes fields ("Name: text", one
// a line) as notes, every year again with --yearly. A record's appointment
// is found again by its --key fields (default: the date and the subject's
// field), added, updated or left as it is; --prune removes the ones whose
// record is gone. A record whose date does not read is skipped. Exit 0 when
// every record was exported, 1 when one failed or was skipped (each is
// named on stderr).
class CExportCalendarCommand : public CCommand {
public:
    CExportCalendarCommand();
    int Run(CCliContext& context) override;

protected:
    bool PrintsCounts() const override { return true; }
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::string m_date;
    std::string m_start;
    std::string m_end;
    std::vector<std::string> m_notes;
    std::string m_subject;
    bool m_yearly = false;
    std::vector<std::string> m_keys;
    bool m_prune = false;
    std::string m_to;
    std::string m_user;
    CNetOptions m_net;
};

}  // namespace tabellan::cli
