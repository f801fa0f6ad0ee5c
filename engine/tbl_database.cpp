/*
 * Empties, captures and rebuilds the whole in-memory database by driving its parts in turn.
 * TakeSnapshot copies the settings and counts, ReleaseRecords moves the records out in one list,
 * and Restore puts both back. Take the snapshot before releasing the records, because releasing
 * resets the counts and the cursor that it stores.
 */
#include "tbl_database.h"

#include <algorithm>

namespace tabellan {

CTBLDatabase::CTBLDatabase(std::shared_ptr<const CCodePage> codePage)
    : m_codePage(codePage ? std::move(codePage) : CCodePage::Default()) {
    // Called from the body, when the parts declared after m_newFile are constructed too.
    m_newFile.InitNew(false);
}

CTBLDatabase::~CTBLDatabase() = default;

void CTBLDatabase::SetCodePage(std::shared_ptr<const CCodePage> codePage) {
    if (codePage)
        m_codePage = std::move(codePage);
}

void CTBLDatabase::Clear() {
    m_columns.Clear();
    m_records.Clear();
    m_cursor.SetCurrentIndex(0);
    m_sort.SetSortKeys({});
    m_filter.Clear();
    m_passwords.SetInfoLockHash(0);
    m_info.Clear();
    m_file.Clear();
}

CDatabaseSnapshot CTBLDatabase::TakeSnapshot() const {
    CDatabaseSnapshot s;
    s.header = m_info.Header();
    s.appInfo = m_info.AppInfo();
    s.columns.reserve(static_cast<size_t>(m_columns.GetColumnCount()));
    for (int i = 0; i < m_columns.GetColumnCount(); ++i)
        s.columns.push_back(*m_columns.GetColumn(i));
    s.conditions = m_filter.Conditions();
    s.combineOr = m_filter.GetCombineOr();
    s.applyOnFiltered = m_filter.GetApplyOnFiltered();
    s.sortKeys = m_sort.Keys();
    s.infoText = m_info.GetInfoText();
    s.infoLockHash = m_passwords.GetInfoLockHash();
    s.current = m_cursor.GetCurrentIndex();
    // This count is the split point by which Restore divides the single record list again.
    s.visible = m_records.GetRecordCount();
    s.total = m_records.GetTotalRecordCount();
    return s;
}

std::vector<CRecordBuffer> CTBLDatabase::ReleaseRecords() {
    std::vector<CRecordBuffer>& visible = m_records.Visible();
    std::vector<CRecordBuffer>& filteredOut = m_records.FilteredOut();
    std::vector<CRecordBuffer> records;
    records.reserve(visible.size() + filteredOut.size());
    for (CRecordBuffer& r : visible)
        records.push_back(std::move(r));
    for (CRecordBuffer& r : filteredOut)
        records.push_back(std::move(r));
    // The lists still hold moved-from buffers here; clearing drops them.
    m_records.Clear();
    m_cursor.SetCurrentIndex(-1);
    return records;
}

void CTBLDatabase::Restore(const CDatabaseSnapshot& s, std::vector<CRecordBuffer> records) {
    // Clamped to the records given: with 5 records, a visible count of 3 splits them 3 and 2, 9
    // gives 5 and 0, and -1 gives 0 and 5. The subtraction below therefore cannot wrap.
    const size_t count = std::min(records.size(), static_cast<size_t>(std::max(0, s.visible)));
    std::vector<CRecordBuffer>& visible = m_records.Visible();
    std::vector<CRecordBuffer>& filteredOut = m_records.FilteredOut();
    // The records to restore are a by-value parameter, so emptying the store does not touch them.
    m_records.Clear();
    visible.reserve(count);
    filteredOut.reserve(records.size() - count);
    for (size_t k = 0; k < records.size(); ++k) {
        if (k < count)
            visible.push_back(std::move(records[k]));
        else
            filteredOut.push_back(std::move(records[k]));
    }
    m_info.HeaderBytes() = s.header;
    m_info.AppInfoBytes() = s.appInfo;
    m_info.SetInfoText(s.infoText);
    std::vector<std::unique_ptr<CTBLColumn>> columns;
    columns.reserve(s.columns.size());
    for (const CTBLColumn& column : s.columns)
        columns.push_back(std::make_unique<CTBLColumn>(column));
    m_columns.ReplaceColumns(std::move(columns));
    m_filter.SetFilterConditions(s.conditions);
    m_filter.SetCombineOr(s.combineOr);
    m_filter.SetApplyOnFiltered(s.applyOnFiltered);
    m_sort.SetSortKeys(s.sortKeys);
    m_passwords.SetInfoLockHash(s.infoLockHash);
    // Must follow the refill above, as it compares with the new count: with 3 visible records an
    // index of 2 is kept and 3 becomes -1.
    m_cursor.SetCurrentIndex(s.current < m_records.GetRecordCount() ? s.current : -1);
}

}  // namespace tabellan
