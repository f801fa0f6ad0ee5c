#pragma once

#include <vector>

#include "filter_condition.h"
#include "filter_evaluator.h"
#include "record_buffer.h"

namespace tabellan {

class CTBLDatabase;
struct CPreparedFilter;

// The database's stored filter (at most three conditions, joined by "and"
// or "or", applied to every record or to the visible ones only) and the
// moves it makes between the visible and the filtered-out list.
class CRecordFilter {
public:
    static constexpr int kMaxConditions = 3;

    // The database must outlive the filter (it owns it).
    explicit CRecordFilter(CTBLDatabase& db) : m_db(db) {}
    CRecordFilter(const CRecordFilter&) = delete;
    CRecordFilter& operator=(const CRecordFilter&) = delete;

    int GetFilterCount() const { return static_cast<int>(m_conditions.size()); }
    const CFilterCondition& GetFilterCondition(int i) const {
        return m_conditions[static_cast<size_t>(i)];
    }
    const std::vector<CFilterCondition>& Conditions() const { return m_conditions; }
    // At most three; extra ones are dropped.
    void SetFilterConditions(std::vector<CFilterCondition> conditions);
    bool GetCombineOr() const { return m_combineOr; }
    void SetCombineOr(bool combineOr) { m_combineOr = combineOr; }
    bool GetApplyOnFiltered() const { return m_applyOnFiltered; }
    void SetApplyOnFiltered(bool onFiltered) { m_applyOnFiltered = onFiltered; }
    // Moves the visible records that fail the conditions to the filtered-out
    // list (all records first, unless applying on filtered records); there
    // is no current record afterwards. No conditions: ShowAll.
    void ApplyFilter();
    // Brings every filtered-out record back after the visible ones.
    void ShowAll();
    // The positions of the visible records that meet the conditions (all of
    // them, or any with combineOr), tested as ApplyFilter tests them. The
    // stored filter and the record lists are not touched; no conditions
    // select nothing. At most three conditions; extra ones are dropped.
    std::vector<int> SelectRecords(const std::vector<CFilterCondition>& conditions,
                                   bool combineOr) const;
    // No conditions, "and", on all records.
    void Clear();

private:
    bool EvaluateConditions(const CRecordBuffer& record, const CPreparedFilter& filter) const;
    CPreparedFilter PrepareFilter(const std::vector<CFilterCondition>& conditions,
                                  bool combineOr) const;

    CTBLDatabase& m_db;
    std::vector<CFilterCondition> m_conditions;
    bool m_combineOr = false;
    bool m_applyOnFiltered = false;
};

}  // namespace tabellan
