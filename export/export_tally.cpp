/*
 * Collects the outcome of an export one item at a time and turns the totals into English text.
 * Count, CountRemoval and Skip each raise a counter and, when something went wrong, keep a line
 * for it; Summary reads both without changing them. Records and removals have separate problem
 * lists, since a removal names an item whose record no longer exists.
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
        case EPutOutcome::kReplaced:
            ++m_updated;
            break;
        case EPutOutcome::kUnchanged:
            ++m_unchanged;
            break;
        case EPutOutcome::kRemoved:
            ++m_removed;
            break;
        // A conflict counts as a failure; the two differ only in the error text.
        case EPutOutcome::kConflict:
        case EPutOutcome::kFailed:
            ++m_failed;
            m_problems.push_back(record + ": " + result.Error());
            break;
    }
}

void CExportTally::CountRemoval(const CPutResult& result, const std::string& item) {
    // Removals reported here and through Count share one counter. Every other outcome, even
    // kUnchanged, means the item is still there and counts as not removed.
    if (result.outcome == EPutOutcome::kRemoved) {
        ++m_removed;
        return;
    }
    ++m_notRemoved;
    m_removalProblems.push_back(item + ": " + result.Error());
}

void CExportTally::Skip(const std::string& record, const std::string& reason) {
    ++m_skipped;
    // Skipped records join the failed ones in this list, so its length is the sum of both counts.
    m_problems.push_back(record + ": " + reason);
}

std::string CExportTally::Summary(const std::string& item, bool withProblems) const {
    const auto count = [](int n, const std::string& noun) {
        return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
    };
    std::string text = count(m_added, item) + " added";
    const auto part = [&](int n, const char* what) {
        if (n > 0)
            text += ", " + std::to_string(n) + " " + what;
    };
    part(m_updated, "updated");
    part(m_unchanged, "unchanged");
    part(m_removed, "removed");
    part(m_skipped, "skipped");
    text += ".";
    // Only "appointment" gets "an"; a new noun beginning with a vowel would need adding here.
    if (m_duplicates > 0)
        text += "\n" + count(m_duplicates, "record") + (m_duplicates == 1 ? " has" : " have") +
                " the same key values as an earlier record; each is " +
                (item == "appointment" ? "an " : "a ") + item + " of its own.";
    if (!withProblems)
        return text;
    const auto list = [&](const std::vector<std::string>& problems, const std::string& noun,
                          const char* what) {
        const int n = static_cast<int>(problems.size());
        if (n == 0)
            return;
        text += "\n" + count(n, noun) + " " + what + ":";
        for (int i = 0; i < n && i < kListedProblems; ++i)
            text += "\n" + problems[static_cast<size_t>(i)];
        if (n > kListedProblems)
            text += "\nand " + std::to_string(n - kListedProblems) + " more.";
    };
    list(m_problems, "record", "not exported");
    list(m_removalProblems, item, "not removed");
    return text;
}

std::string CExportTally::RecordName(const CTBLDatabase& db, int row) {
    // Rows count from 0 and the user's records from 1: row 2 is "record 3". A row out of range, or
    // a table without columns, keeps this bare name and no cell is read.
    std::string name = "record " + std::to_string(row + 1);
    if (row < 0 || row >= db.Records().GetRecordCount() || db.Columns().GetColumnCount() == 0)
        return name;
    std::u16string text = db.Values().GetDisplayText(row, 0);
    // Only the first line is kept, so that a name never breaks a problem line in two. A field that
    // begins with a line break becomes empty and adds no brackets.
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
