// Schema change: a new column list, and every record rebuilt to match it.
#include <algorithm>

#include "tbl_database.h"
#include "value_conversion.h"
#include "value_text.h"

namespace tabellan {

namespace {

struct CMapping {
    const CTBLColumn* column = nullptr;
    int oldIndex = -1;  // -1: inserted
    int newType = kFieldText;
    CValueConversion conversion;
    bool copyBytes = false;  // the stored bytes stay as they are
    bool copyUnlessLf = false;
};

}  // namespace

CStatus CTBLDatabase::ChangeSchema(const std::vector<CSchemaColumn>& newColumns) {
    if (newColumns.size() > static_cast<size_t>(kMaxColumns))
        return {CStatus::ECode::kInvalidArgument, "A database can have at most 255 fields."};
    std::vector<bool> kept(m_columns.size(), false);
    for (const CSchemaColumn& c : newColumns) {
        if (c.keptIndex < -1 || c.keptIndex >= GetColumnCount())
            return {CStatus::ECode::kInvalidArgument,
                    "The new field list keeps a field that does not exist."};
        if (c.keptIndex >= 0) {
            if (kept[static_cast<size_t>(c.keptIndex)])
                return {CStatus::ECode::kInvalidArgument,
                        "The new field list keeps the same field twice."};
            kept[static_cast<size_t>(c.keptIndex)] = true;
        }
    }
    CWaitScope wait(*m_reporter);
    const bool longDates = GetLongDates();
    std::vector<CMapping> map;
    for (const CSchemaColumn& c : newColumns) {
        const CTBLColumn* column = &c.column;
        CMapping m;
        m.column = column;
        m.newType = column->GetType();
        m.oldIndex = c.keptIndex;
        if (m.oldIndex >= 0) {
            m.conversion = CValueConversion::ForColumn(
                *column, m_columns[static_cast<size_t>(m.oldIndex)]->GetType(), longDates);
            if (!m.conversion.ChangesType()) {
                m.copyBytes = m.newType == kFieldNumber || m.newType == kFieldSequence ||
                              m.newType == kFieldCheckbox || m.newType == kFieldDate ||
                              m.newType == kFieldTime || m.newType == kFieldEMail ||
                              m.newType == kFieldWebUrl;
                m.copyUnlessLf = m.newType == kFieldText || m.newType == kFieldList;
            }
        }
        map.push_back(m);
    }

    const CCodePage& cp = *m_codePage;
    std::vector<std::string_view> entries;
    std::vector<bool> present;
    std::u16string stored, shown, made;
    std::string encoded;
    CRecordBuilder builder(kRecordVisible, 1024);
    auto rebuild = [&](CRecordBuffer& record) {
        // Index the old entries once.
        SplitRecordEntries(record, GetColumnCount(), entries, present);
        for (size_t j = 0; j < map.size(); ++j) {
            const CMapping& m = map[j];
            const int index = static_cast<int>(j);
            if (m.oldIndex < 0) {
                builder.Add(index, m.newType == kFieldCheckbox ? "false" : "");
                continue;
            }
            const std::string_view bytes = entries[static_cast<size_t>(m.oldIndex)];
            if (m.copyBytes || (m.copyUnlessLf && bytes.find('\n') == std::string_view::npos)) {
                builder.AddTrusted(index, bytes);
                continue;
            }
            stored.clear();
            if (present[static_cast<size_t>(m.oldIndex)])
                cp.DecodeAppend(bytes, stored);
            shown = stored;
            ToDisplayText(shown, m.conversion.oldType, longDates);
            cp.EncodeInto(m.conversion.Convert(stored, shown, made), encoded);
            builder.Add(index, encoded);
        }
        builder.FinishInto(record, kRecordVisible);
    };
    for (CRecordBuffer& r : m_visible)
        rebuild(r);
    for (CRecordBuffer& r : m_filteredOut) {
        rebuild(r);
        r[0] = kRecordFilteredOut;
    }

    // The new list, made of copies of the caller's definitions.
    std::vector<std::unique_ptr<CTBLColumn>> columns;
    columns.reserve(map.size());
    for (const CMapping& m : map) {
        columns.push_back(std::make_unique<CTBLColumn>(*m.column));
        columns.back()->EndEdit();
        columns.back()->SetRemoved(false);
    }
    m_columns = std::move(columns);
    ++m_changes;
    m_current = std::min(m_current, GetRecordCount() - 1);
    return Save();
}

}  // namespace tabellan
