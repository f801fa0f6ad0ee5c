#include "database_codec.h"

#include <algorithm>
#include <cstring>

#include "number_text.h"
#include "pdb_reader.h"
#include "pdb_writer.h"
#include "tbl_database.h"
#include "type_string.h"

namespace tabellan {

using namespace pdb;

int CDatabaseCodec::Read(const CPdbReader& reader, CByteBlock& block) {
    CDatabaseInfo& info = m_db.Info();
    info.HeaderBytes() = reader.Header();
    if (reader.HasAppInfo())
        info.AppInfoBytes() = reader.AppInfo();
    int damaged = reader.SkippedRecords();

    const CCodePage& cp = m_db.CodePage();
    std::vector<std::unique_ptr<CTBLColumn>> columns;
    columns.reserve(reader.Fields().size());
    for (const auto& field : reader.Fields()) {
        auto column = std::make_unique<CTBLColumn>(cp.Decode(field.name));
        ApplyTypeString(*column, cp.Decode(field.type));
        column->SetWidth(field.width);
        columns.push_back(std::move(column));
    }
    CColumnList& list = m_db.Columns();
    list.ReplaceColumns(std::move(columns));
    info.SetInfoText(cp.Decode(reader.InfoText()));
    m_db.Passwords().SetInfoLockHash(reader.InfoLockHash());

    const bool current = info.GetSettingsVersion() >= kSettingsVersion;
    std::vector<CFilterCondition> conditions;
    bool combineOr = false;
    std::vector<CSortKey> keys;
    if (current) {
        const uint8_t* appInfo = info.AppInfo().data();
        for (int k = 0; k < CRecordFilter::kMaxConditions; ++k) {
            const uint8_t* slot = appInfo + kAiFilterSlots + k * kFilterSlotSize;
            const auto selector = static_cast<int8_t>(slot[kFilterSelector]);
            if (selector == 0)
                continue;
            CFilterCondition c;
            c.allFields = selector == 1;
            if (!c.allFields) {
                if (const CTBLColumn* col = list.GetColumn(selector - 2))
                    c.fieldName = col->GetName();
            }
            const auto* text = reinterpret_cast<const char*>(slot);
            c.value = cp.Decode(std::string_view(text, strnlen(text, kFilterTextSize)));
            c.op = slot[kFilterOperator] & 0x0F;
            if (k == 0 && (slot[kFilterOperator] & 0xF0) != 0)
                combineOr = true;
            conditions.push_back(std::move(c));
        }
        for (int k = 0; k < CSortKeys::kMaxSortKeys; ++k) {
            const uint8_t* slot = appInfo + kAiSortSlots + k * kSortSlotSize;
            const auto index = static_cast<int8_t>(slot[0]);
            const CTBLColumn* col = index == -1 ? nullptr : list.GetColumn(index);
            if (!col)
                continue;
            keys.push_back({col->GetName(), slot[1] != 0});
        }
    }
    CRecordFilter& filter = m_db.Filter();
    filter.Clear();
    filter.SetFilterConditions(std::move(conditions));
    filter.SetCombineOr(combineOr);
    m_db.Sort().SetSortKeys(std::move(keys));

    damaged += ReadRecords(reader, block, current);
    m_db.Cursor().SetCurrentIndex(-1);
    return damaged;
}

[[gnu::flatten]] int CDatabaseCodec::ReadRecords(const CPdbReader& reader, CByteBlock& block,
                                                 bool current) {
    // Every record that reads as it is becomes a view of the block: the
    // prefix's last byte takes its category, so that the category and the
    // body lie side by side as a buffer holds them. The block gets one
    // reference per record at once; those no view took are given back.
    struct CReferences {
        CByteBlock& block;
        size_t unused;
        ~CReferences() { CByteBlock::Release(&block, unused); }
    } references{block, reader.DataRecordCount()};
    block.Retain(references.unused);
    uint8_t* const bytes = block.Data();
    std::vector<CRecordBuffer>& visible = m_db.Records().Visible();
    std::vector<CRecordBuffer>& filteredOut = m_db.Records().FilteredOut();
    visible.reserve(reader.DataRecordCount());
    int cutShort = 0;
    reader.ForEachDataRecord([&](const CPdbReader::CDataRecord& rec) {
        const uint8_t category = current ? rec.category : kRecordVisible;
        std::vector<CRecordBuffer>& list = category == kRecordFilteredOut ? filteredOut : visible;
        const auto* body = reinterpret_cast<const uint8_t*>(rec.body.data());
        const size_t size = rec.body.size();
        if (!rec.terminated) {
            // Cut short: what is there is not the record as written.
            ++cutShort;
            return;
        }
        if (size >= 2 && body[0] == 0 && RecordEntriesClosed(body - 1, size)) {
            // The record's prefix precedes its body (the reader skips any
            // body that does not fit after one), so the byte is the record's.
            uint8_t* start = bytes + (body - bytes) - 1;
            *start = category;
            --references.unused;  // the view's, also when the list cannot take it
            list.emplace_back(CRecordBuffer::kAdoptView, block, start, size + 1);
            return;
        }
        // The rest get own storage: the category byte, then the body with
        // its lead byte zero and exactly one 0xFF, at the end.
        CRecordBuffer buffer;
        buffer.reserve(size + 16);  // room for a column or two more
        buffer.push_back(category);
        if (size == 0 || body[0] == kRecordEnd) {
            buffer.push_back(0);
        } else {
            buffer.insert(buffer.end(), body, body + size);
            buffer[1] = 0;
            buffer.pop_back();  // the 0xFF, appended below
            CloseRecordEntries(buffer);
        }
        buffer.push_back(kRecordEnd);
        list.push_back(std::move(buffer));
    });
    return cutShort;
}

void CDatabaseCodec::WriteSlots() {
    const CCodePage& cp = m_db.CodePage();
    const CColumnList& columns = m_db.Columns();
    const CRecordFilter& filter = m_db.Filter();
    const CSortKeys& sort = m_db.Sort();
    uint8_t* appInfo = m_db.Info().AppInfoBytes().data();
    Put16(appInfo + kAiSettingsVersion, kSettingsVersion);
    for (int k = 0; k < CRecordFilter::kMaxConditions; ++k) {
        uint8_t* slot = appInfo + kAiFilterSlots + k * kFilterSlotSize;
        std::memset(slot, 0, kFilterSlotSize);
        if (k >= filter.GetFilterCount())
            continue;
        const CFilterCondition& c = filter.GetFilterCondition(k);
        int selector = 1;
        if (!c.allFields) {
            const int col = columns.FindColumn(c.fieldName);
            selector = col >= 0 && col + 2 <= 255 ? col + 2 : 1;
        }
        slot[kFilterSelector] = static_cast<uint8_t>(selector);
        // The slot holds 39 bytes and a zero; a longer text is cut.
        const std::string text = cp.EncodeCut(c.value, kFilterMaxTextBytes);
        std::memcpy(slot, text.data(), text.size());
        uint8_t op = static_cast<uint8_t>(c.op & 0x0F);
        if (k == 0 && filter.GetCombineOr())
            op |= 0x80;
        slot[kFilterOperator] = op;
    }
    for (int k = 0; k < CSortKeys::kMaxSortKeys; ++k) {
        uint8_t* slot = appInfo + kAiSortSlots + k * kSortSlotSize;
        if (k < sort.GetSortKeyCount()) {
            const CSortKey& key = sort.GetSortKey(k);
            const int col = columns.FindColumn(key.fieldName);
            if (col >= 0 && col < 128) {
                slot[0] = static_cast<uint8_t>(col);
                slot[1] = key.descending ? 1 : 0;
            }
            // A key naming no column keeps the slot's previous bytes.
        } else {
            slot[0] = 0xFF;
            slot[1] = 0;
        }
    }
}

CStatus CDatabaseCodec::Write(CByteSink& sink) {
    WriteSlots();
    const CCodePage& cp = m_db.CodePage();
    const CColumnList& columns = m_db.Columns();
    const size_t count = static_cast<size_t>(columns.GetColumnCount());
    const size_t defs = std::max<size_t>(kDefinitionEntries, count);
    std::vector<std::string> types(defs, "T"), labels(defs), lengths(defs, "80"),
        prefs(kDefinitionEntries);
    for (size_t i = 0; i < count; ++i) {
        const CTBLColumn& column = *columns.GetColumn(static_cast<int>(i));
        types[i] = cp.Encode(MakeTypeString(column));
        labels[i] = cp.Encode(column.GetName());
        lengths[i] = FormatIntBytes(column.GetWidth());
    }
    prefs[0] = cp.Encode(m_db.Info().GetInfoText());
    prefs[1] = FormatIntBytes(m_db.Passwords().GetInfoLockHash());
    const std::string definitions[4] = {
        CPdbWriter::DefinitionBody(types), CPdbWriter::DefinitionBody(labels),
        CPdbWriter::DefinitionBody(lengths), CPdbWriter::DefinitionBody(prefs)};

    const CRecordStore& store = m_db.Records();
    std::vector<CPdbWriter::CRecord> records;
    records.reserve(4 + static_cast<size_t>(store.GetTotalRecordCount()));
    records.push_back({kCatFieldTypes, definitions[0]});
    records.push_back({kCatFieldLabels, definitions[1]});
    records.push_back({kCatFieldLengths, definitions[2]});
    records.push_back({kCatPreferences, definitions[3]});
    // The body of a buffer is everything after its category byte; the list
    // a record is in gives its category.
    auto body = [](const CRecordBuffer& r) {
        return std::string_view(reinterpret_cast<const char*>(r.data()) + 1, r.size() - 1);
    };
    for (int i = 0; i < store.GetRecordCount(); ++i)
        records.push_back({kCatDataVisible, body(store.GetRecord(i))});
    for (int i = 0; i < store.GetFilteredOutCount(); ++i)
        records.push_back({kCatDataFilteredOut, body(store.GetFilteredOutRecord(i))});
    return CPdbWriter::Write(sink, m_db.Info().HeaderBytes(), m_db.Info().AppInfo(), records);
}

}  // namespace tabellan
