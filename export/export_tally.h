#pragma once

#include <string>
#include <vector>

#include "export/pim_store.h"

namespace tabellan {

class CTBLDatabase;

// What one export run did with its records: how many items were added,
// updated, left unchanged and removed, how many records were skipped or
// failed, and for each of those a line naming it and saying why.
class CExportTally {
public:
    // How many problem lines the summary text lists before "and n more".
    static constexpr int kListedProblems = 10;

    void Count(const CPutResult& result, const std::string& record);
    // A removal of the item `item` ("contact 1a2b…") whose record is gone.
    void CountRemoval(const CPutResult& result, const std::string& item);
    void Skip(const std::string& record, const std::string& reason);
    // Records that had the key values of an earlier one (each still an
    // item of its own).
    void SetDuplicates(int records) { m_duplicates = records; }

    int Added() const { return m_added; }
    int Updated() const { return m_updated; }
    int Unchanged() const { return m_unchanged; }
    int Removed() const { return m_removed; }
    int Failed() const { return m_failed; }
    int Skipped() const { return m_skipped; }
    int NotRemoved() const { return m_notRemoved; }
    int Duplicates() const { return m_duplicates; }
    bool AllExported() const { return m_failed == 0 && m_skipped == 0 && m_notRemoved == 0; }
    // "record 3 ("Smith"): why", one per failed or skipped record.
    const std::vector<std::string>& Problems() const { return m_problems; }
    // "contact 1a2b…: why", one per item that should have gone and did not.
    const std::vector<std::string>& RemovalProblems() const { return m_removalProblems; }

    // "2 contacts added, 1 updated, 3 unchanged, 1 removed, 1 skipped."
    // (only "added" when it is 0), the note on records with equal key
    // values, and, when there were problems, "1 record not exported: …"
    // and "1 contact not removed: …" with the first kListedProblems of each. `item` is the noun of
    // one item
    // ("contact", "appointment"). Without `withProblems` the problem lines
    // are left out.
    std::string Summary(const std::string& item, bool withProblems = true) const;

    // "record 3 ("Smith")": the visible position from 1 and the first line
    // of the record's first field (cut at 40 characters).
    static std::string RecordName(const CTBLDatabase& db, int row);

private:
    int m_added = 0;
    int m_updated = 0;
    int m_unchanged = 0;
    int m_removed = 0;
    int m_failed = 0;
    int m_skipped = 0;
    int m_duplicates = 0;
    int m_notRemoved = 0;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_removalProblems;
};

}  // namespace tabellan
