#pragma once

#include <string>
#include <vector>

#include "export/pim_store.h"

namespace tabellan {

class CTBLDatabase;

// What one export run did with its records: how many were added, were there
// already, failed or were skipped, and for each failed or skipped record a
// line naming it and saying why.
class CExportTally {
public:
    // How many problem lines the summary text lists before "and n more".
    static constexpr int kListedProblems = 10;

    void Count(const CPutResult& result, const std::string& record);
    void Skip(const std::string& record, const std::string& reason);

    int Added() const { return m_added; }
    int Present() const { return m_present; }
    int Failed() const { return m_failed; }
    int Skipped() const { return m_skipped; }
    bool AllExported() const { return m_failed == 0 && m_skipped == 0; }
    // "record 3 ("Smith"): why", one per failed or skipped record.
    const std::vector<std::string>& Problems() const { return m_problems; }

    // "2 contacts added, 1 already there." plus, when there were problems,
    // "1 record not exported: …" with the first kListedProblems of them.
    // `item` is the noun of one item ("contact", "appointment"). Without
    // `withProblems` only the first sentence.
    std::string Summary(const std::string& item, bool withProblems = true) const;

    // "record 3 ("Smith")": the visible position from 1 and the first line
    // of the record's first field (cut at 40 characters).
    static std::string RecordName(const CTBLDatabase& db, int row);

private:
    int m_added = 0;
    int m_present = 0;
    int m_failed = 0;
    int m_skipped = 0;
    std::vector<std::string> m_problems;
};

}  // namespace tabellan
