/*
 * Keeps the score of an export run and words it for the user. Count and Skip raise one counter per
 * record, and a failed or skipped record also leaves a line in m_problems, so the length of that
 * list equals failed plus skipped. Summary builds its text from the counters and that list.
 */
#include "export/export_tally.h"

#include "tbl_database.h"
#include "utf.h"

namespace tabellan {

void CExportTally::Count(const CPutResult& result, const std::string& record) {
    switch (result.outcome) {
        case EPutOutcome::kAdded:
            ++m_added;
            break;
        case EPutOutcome::kPresent:
            // Not a problem: an item that is there already leaves AllExported() true.
            ++m_present;
            break;
        case EPutOutcome::kFailed:
            ++m_failed;
            m_problems.push_back(record + ": " + result.error);
            break;
    }
}

void CExportTally::Skip(const std::string& record, const std::string& reason) {
    ++m_skipped;
    m_problems.push_back(record + ": " + reason);
}

std::string CExportTally::Summary(const std::string& item, bool withProblems) const {
    // Zero takes the plural: "0 contacts added".
    std::string text = std::to_string(m_added) + " " + item + (m_added == 1 ? "" : "s") + " added";
    if (m_present > 0)
        text += ", " + std::to_string(m_present) + " already there";
    text += ".";
    const int problems = static_cast<int>(m_problems.size());
    if (problems == 0 || !withProblems)
        return text;
    text += "\n" + std::to_string(problems) + (problems == 1 ? " record" : " records") +
            " not exported:";
    // With 12 problems this lists ten lines, and the line after the loop says "and 2 more."
    for (int i = 0; i < problems && i < kListedProblems; ++i)
        text += "\n" + m_problems[static_cast<size_t>(i)];
    if (problems > kListedProblems)
        text += "\nand " + std::to_string(problems - kListedProblems) + " more.";
    return text;
}

std::string CExportTally::RecordName(const CTBLDatabase& db, int row) {
    std::string name = "record " + std::to_string(row + 1);
    // Without a cell to read, the number alone must do: row 2 gives "record 3".
    if (row < 0 || row >= db.GetRecordCount() || db.GetColumnCount() == 0)
        return name;
    std::u16string text = db.GetDisplayText(row, 0);
    const size_t line = text.find_first_of(u"\r\n");
    if (line != std::u16string::npos)
        text.resize(line);
    if (text.size() > 40)
        text = text.substr(0, 40) + u"…";
    if (!text.empty())
        name += " (\"" + U16ToUtf8(text) + "\")";
    return name;
}

}  // namespace tabellan
