// Schema change: a new column list, and every record rebuilt to match it.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

#include "tbl_database.h"
#include "text_rules.h"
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
    bool phoneAsBytes = false;  // a kept Phone field
    size_t run = 0;             // copied columns from here on with consecutive old indexes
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
                m.phoneAsBytes = m.newType == kFieldPhone;
            }
        }
        map.push_back(m);
    }
    // Runs of kept columns copied as they are, in their old order: such a
    // run usually lies in the old record as one block of bytes.
    for (size_t j = map.size(); j-- > 0;) {
        CMapping& m = map[j];
        if (m.oldIndex < 0 || !(m.copyBytes || m.copyUnlessLf))
            continue;
        m.run = 1;
        if (j + 1 < map.size() && map[j + 1].run > 0 && map[j + 1].oldIndex == m.oldIndex + 1)
            m.run = map[j + 1].run + 1;
    }

    const CCodePage& cp = *m_codePage;
    // A kept Phone field shows its digits formatted; when the code page reads
    // and writes the characters involved as the ASCII bytes themselves, the
    // formatting is done on the bytes.
    const bool asciiPhone = cp.Encode(u"0123456789() -") == "0123456789() -";
    const size_t oldCount = m_columns.size();
    // Where each old entry lies in the record being rebuilt (first entry of
    // an index wins, as lookups find it); length kAbsent: no entry.
    constexpr uint32_t kAbsent = UINT32_MAX;
    std::array<uint32_t, 256> at{};
    std::array<uint32_t, 256> length{};
    std::u16string stored, shown, made;
    std::string encoded;
    CRecordBuffer out;
    size_t pos = 0;
    auto room = [&out, &pos](size_t bytes) -> uint8_t* {
        if (out.size() < pos + bytes)
            out.resize(std::max(2 * out.size(), pos + bytes));
        return out.data() + pos;
    };
    auto putTrusted = [&](int index, const uint8_t* text, size_t n) {
        uint8_t* o = room(n + 2);
        o[0] = static_cast<uint8_t>(index);
        if (n)
            std::memcpy(o + 1, text, n);
        o[n + 1] = 0;
        pos += n + 2;
    };
    auto put = [&](int index, std::string_view text) {
        uint8_t* o = room(text.size() + 2);
        *o++ = static_cast<uint8_t>(index);
        for (unsigned char c : text)
            *o++ = c == 0 || c == kRecordEnd ? '?' : c;
        *o = 0;
        pos += text.size() + 2;
    };
    // The phone display form written straight from ASCII bytes; false when
    // the bytes hold anything else (the general path handles them).
    auto putPhone = [&](int index, const uint8_t* text, size_t n) {
        uint8_t digits[10];
        size_t count = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint8_t c = text[i];
            if (c >= 0x80 || cp.DecodeByte(c) != c)
                return false;
            if (c == ' ')
                continue;
            if (IsLetterChar(c))
                return false;  // letters: shown as stored, the general path writes them
            if (c >= '0' && c <= '9') {
                if (count >= 10)
                    count = 11;  // too many digits: shown as stored
                else
                    digits[count++] = c;
            }
        }
        if (count != 7 && count != 10) {
            if (std::memchr(text, 0xFF, n) || std::memchr(text, 0, n))
                return false;
            putTrusted(index, text, n);
            return true;
        }
        uint8_t shownBytes[16];
        size_t k = 0;
        if (count == 7) {
            std::memcpy(shownBytes, digits, 3);
            shownBytes[3] = '-';
            std::memcpy(shownBytes + 4, digits + 3, 4);
            k = 8;
        } else {
            shownBytes[k++] = '(';
            std::memcpy(shownBytes + k, digits, 3);
            k += 3;
            shownBytes[k++] = ')';
            shownBytes[k++] = ' ';
            std::memcpy(shownBytes + k, digits + 3, 3);
            k += 3;
            shownBytes[k++] = '-';
            std::memcpy(shownBytes + k, digits + 6, 4);
            k += 4;
        }
        putTrusted(index, shownBytes, k);
        return true;
    };
    // Copies the whole run starting at column j as one block when its old
    // entries lie one after another in the record; false otherwise.
    auto copyBlock = [&](size_t& j, const uint8_t* data) {
        const size_t count = map[j].run;
        const size_t first = static_cast<size_t>(map[j].oldIndex);
        for (size_t i = 0; i < count; ++i) {
            const size_t o = first + i;
            if (length[o] == kAbsent)
                return false;
            if (i + 1 < count && at[o + 1] != at[o] + length[o] + 2)
                return false;
            if (map[j + i].copyUnlessLf && std::memchr(data + at[o], '\n', length[o]))
                return false;
        }
        const size_t last = first + count - 1;
        const size_t from = at[first] - 1;  // the first index byte
        const size_t size = at[last] + length[last] + 1 - from;
        uint8_t* o = room(size);
        std::memcpy(o, data + from, size);
        // The index bytes take the new column numbers.
        for (size_t i = 0; i < count; ++i)
            o[at[first + i] - 1 - from] = static_cast<uint8_t>(j + i);
        pos += size;
        j += count - 1;
        return true;
    };
    auto rebuild = [&](CRecordBuffer& record, uint8_t category) {
        // Index the old entries once.
        std::fill_n(length.begin(), oldCount, kAbsent);
        const uint8_t* data = record.data();
        const size_t n = record.size();
        for (size_t p = 2; p < n;) {
            const uint8_t idx = data[p];
            if (idx == kRecordEnd)
                break;
            ++p;
            const size_t end = FindZero(data, p, n - 1);
            if (idx < oldCount && length[idx] == kAbsent) {
                at[idx] = static_cast<uint32_t>(p);
                length[idx] = static_cast<uint32_t>(end - p);
            }
            p = end + 1;
        }
        pos = 0;
        room(n + 2 * map.size() + 16);
        out[pos++] = category;
        out[pos++] = 0;
        for (size_t j = 0; j < map.size(); ++j) {
            const CMapping& m = map[j];
            const int index = static_cast<int>(j);
            if (m.run > 1 && copyBlock(j, data))
                continue;
            if (m.oldIndex < 0) {
                put(index, m.newType == kFieldCheckbox ? "false" : "");
                continue;
            }
            const size_t old = static_cast<size_t>(m.oldIndex);
            const bool present = length[old] != kAbsent;
            const uint8_t* text = present ? data + at[old] : data;
            const size_t size = present ? length[old] : 0;
            if (m.copyBytes || (m.copyUnlessLf && !std::memchr(text, '\n', size))) {
                putTrusted(index, text, size);
                continue;
            }
            if (m.phoneAsBytes && asciiPhone && putPhone(index, text, size))
                continue;
            stored.clear();
            if (present)
                cp.DecodeAppend(std::string_view(reinterpret_cast<const char*>(text), size),
                                stored);
            shown = stored;
            ToDisplayText(shown, m.conversion.oldType, longDates);
            cp.EncodeInto(m.conversion.Convert(stored, shown, made), encoded);
            put(index, encoded);
        }
        room(1);
        out[pos++] = kRecordEnd;
        out.resize(pos);
        // The record takes the new bytes; its old storage is reused for the next.
        record.swap(out);
    };
    for (CRecordBuffer& r : m_visible)
        rebuild(r, kRecordVisible);
    for (CRecordBuffer& r : m_filteredOut)
        rebuild(r, kRecordFilteredOut);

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
