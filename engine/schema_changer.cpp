#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

#include "schema_changer.h"

#include "byte_block.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "translatable.h"
#include "value_conversion.h"
#include "value_text.h"

namespace tabellan {

namespace {

// How the value of a new column is made from a record.
enum class EOp : uint8_t {
    kInsert,   // inserted column: "false" for a Checkbox, else empty
    kCopy,     // kept, stored bytes unchanged (their display text is not stored)
    kText,     // kept Text or List: the bytes, with a CR put before each bare LF
    kPhone,    // kept Phone: the phone display form, made on the bytes
    kConvert,  // new type: through the wide display text of the old type
};

struct CMapping {
    int oldIndex = -1;  // -1: inserted
    int newType = kFieldText;
    EOp op = EOp::kInsert;
    CValueConversion conversion;
    size_t run = 0;  // kCopy/kText columns from here on with consecutive old indexes
};

// What the bytes of a code page are to the byte-level paths. A code page
// decodes each byte to a character of its own and encodes that character back
// to the same byte, so a text's bytes can be worked on as its characters.
struct CByteRules {
    explicit CByteRules(const CCodePage& cp) {
        for (int b = 1; b < 255; ++b) {
            const char16_t c = cp.DecodeByte(static_cast<uint8_t>(b));
            if (c == u'\n')
                lf = b;
            else if (c == u'\r')
                cr = b;
            else if (c == u' ')
                phone[static_cast<size_t>(b)] = kPhoneBlank;
            else if (IsLetterChar(c))
                phone[static_cast<size_t>(b)] = kPhoneLetter;
            else if (c >= u'0' && c <= u'9')
                phone[static_cast<size_t>(b)] = kPhoneDigit;
        }
        const std::string marks = cp.Encode(u"() -");
        phoneBytes = cp.CanEncode(u"() -") && marks.size() == 4;
        if (phoneBytes)
            std::memcpy(phoneMarks, marks.data(), 4);
    }
    // True when a kept Text or List value can be written from its bytes:
    // a code page with an LF byte also has a CR byte to put before it.
    bool TextBytes() const { return lf < 0 || cr >= 0; }

    // The value shows as stored: no bare LF (one without a CR before it).
    bool NoBareLf(const uint8_t* text, size_t n) const {
        if (lf < 0)
            return true;
        for (const void* p = std::memchr(text, lf, n); p;) {
            const size_t i = static_cast<size_t>(static_cast<const uint8_t*>(p) - text);
            if (i == 0 || text[i - 1] != cr)
                return false;
            p = i + 1 < n ? std::memchr(text + i + 1, lf, n - i - 1) : nullptr;
        }
        return true;
    }

    // The kind of each byte in a phone number; 0 for any other byte.
    static constexpr uint8_t kPhoneBlank = 1, kPhoneLetter = 2, kPhoneDigit = 3;
    std::array<uint8_t, 256> phone{};
    int lf = -1, cr = -1;  // the bytes of LF and CR; -1: none
    bool phoneBytes = false;
    uint8_t phoneMarks[4] = {};  // the bytes of "(", ")", " ", "-"
};

}  // namespace

CStatus CSchemaChanger::ChangeSchema(const std::vector<CSchemaColumn>& newColumns) {
    CColumnList& oldColumns = m_db.Columns();
    std::vector<CRecordBuffer>& visible = m_db.Records().Visible();
    std::vector<CRecordBuffer>& filteredOut = m_db.Records().FilteredOut();
    if (newColumns.size() > static_cast<size_t>(CColumnList::kMaxColumns))
        return {CStatus::ECode::kInvalidArgument,
                TBL_TRANSLATE_NOOP("engine", "A database can have at most 255 fields.")};
    std::vector<bool> kept(static_cast<size_t>(oldColumns.GetColumnCount()), false);
    for (const CSchemaColumn& c : newColumns) {
        if (c.keptIndex < -1 || c.keptIndex >= oldColumns.GetColumnCount())
            return {CStatus::ECode::kInvalidArgument,
                    "The new field list keeps a field that does not exist."};
        if (c.keptIndex >= 0) {
            if (kept[static_cast<size_t>(c.keptIndex)])
                return {CStatus::ECode::kInvalidArgument,
                        "The new field list keeps the same field twice."};
            kept[static_cast<size_t>(c.keptIndex)] = true;
        }
    }
    CWaitScope wait(m_db.Reporter());
    const bool longDates = m_db.Info().GetLongDates();
    const CCodePage& cp = m_db.CodePage();
    const CByteRules rules(cp);
    std::vector<CMapping> map;
    map.reserve(newColumns.size());
    for (const CSchemaColumn& c : newColumns) {
        CMapping m;
        m.newType = c.column.GetType();
        m.oldIndex = c.keptIndex;
        if (m.oldIndex >= 0) {
            m.conversion = CValueConversion::ForColumn(
                c.column, oldColumns.GetColumn(m.oldIndex)->GetType(), longDates);
            m.op = EOp::kConvert;
            if (!m.conversion.ChangesType()) {
                switch (m.newType) {
                    case kFieldNumber:
                    case kFieldSequence:
                    case kFieldCheckbox:
                    case kFieldDate:
                    case kFieldTime:
                    case kFieldEMail:
                    case kFieldWebUrl:
                        m.op = EOp::kCopy;
                        break;
                    case kFieldText:
                    case kFieldList:
                        if (rules.TextBytes())
                            m.op = EOp::kText;
                        break;
                    case kFieldPhone:
                        if (rules.phoneBytes)
                            m.op = EOp::kPhone;
                        break;
                    default:
                        break;
                }
            }
        }
        map.push_back(m);
    }
    // Runs of kept columns copied as they are, in their old order: such a
    // run usually lies in the old record as one block of bytes.
    for (size_t j = map.size(); j-- > 0;) {
        CMapping& m = map[j];
        if (m.op != EOp::kCopy && m.op != EOp::kText)
            continue;
        m.run = 1;
        if (j + 1 < map.size() && map[j + 1].run > 0 && map[j + 1].oldIndex == m.oldIndex + 1)
            m.run = map[j + 1].run + 1;
    }

    const size_t oldCount = static_cast<size_t>(oldColumns.GetColumnCount());
    // Where each old entry lies in the record being rebuilt (first entry of
    // an index wins, as lookups find it); length kAbsent: no entry.
    constexpr uint32_t kAbsent = UINT32_MAX;
    std::array<uint32_t, 256> at{};
    std::array<uint32_t, 256> length{};
    std::u16string stored, shown, made;
    std::string encoded;
    // The record being built; it keeps its storage from record to record.
    std::vector<uint8_t> out(4096);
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
    // A Text or List value in its display form: a CR before each bare LF.
    auto putText = [&](int index, const uint8_t* text, size_t n) {
        if (rules.NoBareLf(text, n)) {
            putTrusted(index, text, n);
            return;
        }
        uint8_t* o = room(2 * n + 2);
        *o++ = static_cast<uint8_t>(index);
        for (size_t i = 0; i < n; ++i) {
            if (text[i] == rules.lf && (i == 0 || text[i - 1] != rules.cr))
                *o++ = static_cast<uint8_t>(rules.cr);
            *o++ = text[i];
        }
        *o++ = 0;
        pos = static_cast<size_t>(o - out.data());
    };
    // The phone display form: blanks dropped, and with no letter left, 7
    // digits as 555-1234 and 10 as (555) 123-4567; otherwise as stored.
    auto putPhone = [&](int index, const uint8_t* text, size_t n) {
        uint8_t digits[10];
        size_t count = 0;
        for (size_t i = 0; i < n && count <= 10; ++i) {
            switch (rules.phone[text[i]]) {
                case CByteRules::kPhoneLetter:
                    count = 11;
                    break;
                case CByteRules::kPhoneDigit:
                    if (count < 10)
                        digits[count] = text[i];
                    ++count;
                    break;
                default:
                    break;
            }
        }
        if (count != 7 && count != 10) {
            putTrusted(index, text, n);
            return;
        }
        const uint8_t* mark = rules.phoneMarks;  // ( ) blank -
        uint8_t shownBytes[14];
        size_t k = 0;
        if (count == 7) {
            std::memcpy(shownBytes, digits, 3);
            shownBytes[3] = mark[3];
            std::memcpy(shownBytes + 4, digits + 3, 4);
            k = 8;
        } else {
            shownBytes[k++] = mark[0];
            std::memcpy(shownBytes + k, digits, 3);
            k += 3;
            shownBytes[k++] = mark[1];
            shownBytes[k++] = mark[2];
            std::memcpy(shownBytes + k, digits + 3, 3);
            k += 3;
            shownBytes[k++] = mark[3];
            std::memcpy(shownBytes + k, digits + 6, 4);
            k += 4;
        }
        putTrusted(index, shownBytes, k);
    };
    // Copies the longest start of the run at column j whose old entries lie
    // one after another in the record and show as stored, as one block.
    // Returns the number of columns copied (0: column j needs its own path).
    auto copyBlock = [&](size_t j, const uint8_t* data) -> size_t {
        const size_t first = static_cast<size_t>(map[j].oldIndex);
        size_t count = 0;
        for (; count < map[j].run; ++count) {
            const size_t o = first + count;
            if (length[o] == kAbsent)
                break;
            if (count > 0 && at[o] != at[o - 1] + length[o - 1] + 2)
                break;
            if (map[j + count].op == EOp::kText && !rules.NoBareLf(data + at[o], length[o]))
                break;
        }
        if (count == 0)
            return 0;
        const size_t last = first + count - 1;
        const size_t from = at[first] - 1;  // the first index byte
        const size_t size = at[last] + length[last] + 1 - from;
        uint8_t* o = room(size);
        std::memcpy(o, data + from, size);
        // The index bytes take the new column numbers.
        if (j != first) {
            for (size_t i = 0; i < count; ++i)
                o[at[first + i] - 1 - from] = static_cast<uint8_t>(j + i);
        }
        pos += size;
        return count;
    };
    // The block that grown records view: sized for the records still to
    // come at the size of the first one that needed it; memory never
    // written is never made resident.
    CByteBlock::CRef block;
    size_t blockUsed = 0;
    const size_t total = visible.size() + filteredOut.size();
    size_t rebuilt = 0;
    auto placeInBlock = [&](CRecordBuffer& record) {
        if (!block || block->Size() - blockUsed < pos) {
            block = CByteBlock::Allocate(std::max(2 * pos, (total - rebuilt) * (pos + 32)));
            blockUsed = 0;
            if (!block)
                return false;
        }
        uint8_t* place = block->Data() + blockUsed;
        std::memcpy(place, out.data(), pos);
        blockUsed += pos;
        record = CRecordBuffer::View(*block, place, pos);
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
            if (m.run > 0) {
                if (const size_t copied = copyBlock(j, data); copied > 0) {
                    j += copied - 1;
                    continue;
                }
            }
            if (m.op == EOp::kInsert) {
                put(index, m.newType == kFieldCheckbox ? "false" : "");
                continue;
            }
            const size_t old = static_cast<size_t>(m.oldIndex);
            const bool present = length[old] != kAbsent;
            const uint8_t* text = present ? data + at[old] : data;
            const size_t size = present ? length[old] : 0;
            switch (m.op) {
                case EOp::kCopy:
                    putTrusted(index, text, size);
                    continue;
                case EOp::kText:
                    putText(index, text, size);
                    continue;
                case EOp::kPhone:
                    putPhone(index, text, size);
                    continue;
                default:
                    break;
            }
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
        // The record takes the new bytes in its own storage where they fit;
        // records that grow, and records viewing the file (whose bytes are
        // never written over), go to a block shared by the rebuilt records,
        // in place of an allocation each.
        if ((pos <= record.capacity() && !record.IsView()) || !placeInBlock(record))
            record.assign(out.data(), out.data() + pos);
        ++rebuilt;
    };
    for (CRecordBuffer& r : visible)
        rebuild(r, kRecordVisible);
    for (CRecordBuffer& r : filteredOut)
        rebuild(r, kRecordFilteredOut);

    // The new list, made of copies of the caller's definitions.
    std::vector<std::unique_ptr<CTBLColumn>> columns;
    columns.reserve(map.size());
    for (const CSchemaColumn& c : newColumns) {
        columns.push_back(std::make_unique<CTBLColumn>(c.column));
        columns.back()->EndEdit();
        columns.back()->SetRemoved(false);
    }
    oldColumns.ReplaceColumns(std::move(columns));
    m_db.NoteChange();
    CRecordCursor& cursor = m_db.Cursor();
    cursor.SetCurrentIndex(std::min(cursor.GetCurrentIndex(), m_db.Records().GetRecordCount() - 1));
    return m_db.File().Save();
}

}  // namespace tabellan
