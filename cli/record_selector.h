#pragma once

#include <string>
#include <vector>

#include "status.h"

namespace CLI {
class App;
}

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

// The records a command works on, chosen on the command line either by
// position (--record N, repeatable; 1 is the first record the list shows)
// or by up to three conditions (--where "FIELD OP VALUE", as filter reads
// them, with --any for OR), tested on the records the list shows.
class CRecordSelector {
public:
    CRecordSelector() = default;
    virtual ~CRecordSelector() = default;
    CRecordSelector(const CRecordSelector&) = delete;
    CRecordSelector& operator=(const CRecordSelector&) = delete;

    // Declares --record, --where and --any on the subcommand.
    void AddOptions(CLI::App& command);
    // The chosen positions (0-based, ascending, each once). kInvalidArgument
    // with the reason (UTF-8) when neither or both ways are used, a position
    // is out of range or a condition does not read.
    CStatus Select(const CTBLDatabase& db, std::vector<int>& positions) const;

private:
    std::vector<int> m_records;
    std::vector<std::string> m_conditions;
    bool m_any = false;
};

}  // namespace tabellan::cli
