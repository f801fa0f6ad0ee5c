// Schema change: a new column list, and every record rebuilt to match it.
#include <algorithm>

#include "calendar.h"
#include "number_text.h"
#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

namespace {

struct CMapping {
    CTBLColumn* column = nullptr;
    int oldIndex = -1;  // -1: inserted
    int oldType = kFieldText;
    int newType = kFieldText;
    int dateOrder = kOrderMDY;
    bool copyBytes = false;  // the stored bytes stay as they are
    bool copyUnlessLf = false;
};

bool IsDateOrTime(int type) {
    return type == kFieldDate || type == kFieldTime;
}

// The stored value of a kept column after a type change, from its old
// stored and display texts: one of them, or a text made in `made`.
const std::u16string& Convert(const CMapping& m, const std::u16string& stored,
                              const std::u16string& shown, int currentYear, std::u16string& made) {
    auto make = [&made](std::u16string_view text) -> const std::u16string& {
        made.assign(text);
        return made;
    };
    switch (m.newType) {
        case kFieldText:
            return shown;
        case kFieldNumber:
        case kFieldSequence:
            if (m.oldType == kFieldCheckbox)
                return make(shown == u"true" ? u"1" : u"0");
            return IsDateOrTime(m.oldType) ? stored : shown;
        case kFieldCheckbox:
            if (m.oldType == kFieldCheckbox)
                return stored;
            return IsDateOrTime(m.oldType) ? make(u"false") : shown;
        case kFieldDate:
            if (m.oldType == kFieldText || m.oldType == kFieldList) {
                const auto day = ParseDateText(shown, m.dateOrder, currentYear);
                return make(day ? FormatInt(*day) : std::u16string());
            }
            return IsDateOrTime(m.oldType) ? stored : shown;
        case kFieldTime:
            if (m.oldType == kFieldText || m.oldType == kFieldList) {
                if (shown.empty())
                    return make(u"");
                const auto seconds = ReadTimeOfDay(shown);
                return make(seconds ? FormatInt(*seconds) : std::u16string());
            }
            return IsDateOrTime(m.oldType) ? stored : shown;
        default:
            return shown;
    }
}

}  // namespace

void CTBLDatabase::ChangeSchema(const std::vector<CTBLColumn*>& newColumns) {
    CWaitScope wait(*m_reporter);
    const bool longDates = GetLongDates();
    const int currentYear = CurrentYear();
    std::vector<CMapping> map;
    for (CTBLColumn* column : newColumns) {
        if (!column || map.size() >= static_cast<size_t>(kMaxColumns))
            continue;
        CMapping m;
        m.column = column;
        m.newType = column->GetType();
        for (size_t p = 0; p < m_columns.size(); ++p) {
            if (m_columns[p].get() == column)
                m.oldIndex = static_cast<int>(p);
        }
        if (m.oldIndex >= 0) {
            m.oldType = column->GetSavedOptions() ? column->GetSavedType() : column->GetType();
            if (m.newType == m.oldType) {
                m.copyBytes = m.newType == kFieldNumber || m.newType == kFieldSequence ||
                              m.newType == kFieldCheckbox || m.newType == kFieldDate ||
                              m.newType == kFieldTime || m.newType == kFieldEMail ||
                              m.newType == kFieldWebUrl;
                m.copyUnlessLf = m.newType == kFieldText || m.newType == kFieldList;
            }
        }
        if (const auto* date = column->OptionsAs<CDateOptions>())
            m.dateOrder = date->m_convertFromOrder;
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
            ToDisplayText(shown, m.oldType, longDates);
            cp.EncodeInto(Convert(m, stored, shown, currentYear, made), encoded);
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

    // The new list: kept columns move over, new ones are adopted, the rest
    // is destroyed with the old list.
    std::vector<std::unique_ptr<CTBLColumn>> columns;
    columns.reserve(map.size());
    for (const CMapping& m : map) {
        if (m.oldIndex >= 0)
            columns.push_back(std::move(m_columns[static_cast<size_t>(m.oldIndex)]));
        else
            columns.emplace_back(m.column);
        columns.back()->EndEdit();
        columns.back()->SetRemoved(false);
    }
    m_columns = std::move(columns);
    m_current = std::min(m_current, GetRecordCount() - 1);
    Save();
}

}  // namespace tabellan
