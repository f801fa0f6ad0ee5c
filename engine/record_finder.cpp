// Find: a plan per needle (how each column's cells are searched), then one
// walk over each record's entries, on the stored bytes where the display text
// is the stored one.
#include "record_finder.h"

#include <algorithm>
#include <cstring>

#include "calendar.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

namespace {

// Find over the first lines of cells whose stored bytes are their display
// text, decoded on the fly while walking a record once: one table lookup a
// byte tells the end of a text (0x00), the end of its first line (CR, LF)
// and the candidates for the needle's first character.
class CFirstLineMatcher {
public:
    CFirstLineMatcher(const CCodePage& cp, std::u16string_view upperNeedle)
        : m_needle(upperNeedle) {
        for (int b = 0; b < 256; ++b) {
            m_upper[b] = cp.DecodeUpperByte(static_cast<uint8_t>(b));
            // 0xFF ends a text too, so a scan never passes the end marker.
            m_class[b] = b == 0 || b == 0xFF                              ? kEnd
                         : b == '\r' || b == '\n'                         ? kLineEnd
                         : !m_needle.empty() && m_upper[b] == m_needle[0] ? kFirst
                                                                          : kOther;
        }
    }

    // Scans the text starting at data[p] up to its 0x00 (REQUIRES: there is
    // one before data[size], as in every well-formed record). Returns true on a match;
    // otherwise leaves p at the 0x00.
    bool Scan(const uint8_t* data, size_t size, size_t& p) const {
        for (;; ++p) {
            const uint8_t c = m_class[data[p]];
            if (c == kOther)
                continue;
            if (c == kEnd)
                return false;
            if (c == kLineEnd) {
                const void* zero = std::memchr(data + p, 0, size - p);
                p = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size - 1;
                return false;
            }
            size_t k = 1;
            while (k < m_needle.size() && m_class[data[p + k]] >= kOther &&
                   m_upper[data[p + k]] == m_needle[k])
                ++k;
            if (k == m_needle.size())
                return true;
        }
    }

private:
    // Order matters: classes from kOther on are ordinary characters.
    static constexpr uint8_t kEnd = 0, kLineEnd = 1, kOther = 2, kFirst = 3;
    std::u16string_view m_needle;
    char16_t m_upper[256];
    uint8_t m_class[256];
};

// How Find searches the cells of one column for a needle:
//   kScan: the stored bytes are the display text up to the first line break;
//   kScanVerify: a display text is the stored text or one that cannot hold
//     the needle (Phone), so only a stored match can be one, and is checked;
//   kFull: the display text is built and searched;
//   kSkip: no display text of the column can hold the needle.
enum class ECellSearch : uint8_t { kSkip, kScan, kScanVerify, kFull };

// The characters a display text of the type can hold, upper-cased, for the
// types whose display is made from a number or a flag; empty for the rest.
std::u16string DisplayAlphabet(int type) {
    std::u16string chars;
    switch (type) {
        case kFieldDate:
            chars = u"0123456789/-, No Date";
            for (int m = 1; m <= 12; ++m)
                chars += MonthName(m);
            break;
        case kFieldTime:
            chars = u"0123456789: ampmNo Time";
            break;
        case kFieldPhone:
            chars = u"0123456789()- ";
            break;
        default:
            break;
    }
    for (char16_t& c : chars)
        c = ToUpperChar(c);
    return chars;
}

bool AllCharsIn(std::u16string_view needle, std::u16string_view alphabet) {
    return std::all_of(needle.begin(), needle.end(),
                       [&](char16_t c) { return alphabet.find(c) != std::u16string_view::npos; });
}

class CFindPlan {
public:
    CFindPlan(const CTBLDatabase& db, const CCodePage& cp, std::u16string_view needle, int firstRow)
        : m_matcher(cp, needle) {
        bool bytesOnly = true;  // every match shows in the stored bytes
        for (int c = 0; c < db.Columns().GetColumnCount(); ++c) {
            const int type = db.Columns().GetColumn(c)->GetType();
            ECellSearch how = ECellSearch::kScan;
            switch (type) {
                case kFieldDate:
                case kFieldTime:
                    how = AllCharsIn(needle, DisplayAlphabet(type)) ? ECellSearch::kFull
                                                                    : ECellSearch::kSkip;
                    break;
                case kFieldCheckbox:
                    how = CRecordFinder::CellMatches(u"true", needle) ||
                                  CRecordFinder::CellMatches(u"false", needle)
                              ? ECellSearch::kFull
                              : ECellSearch::kSkip;
                    break;
                case kFieldPhone:
                    how = AllCharsIn(needle, DisplayAlphabet(type)) ? ECellSearch::kFull
                                                                    : ECellSearch::kScanVerify;
                    break;
                default:
                    break;  // the display text is the stored text (line breaks aside)
            }
            if (how == ECellSearch::kFull)
                bytesOnly = false;
            m_how.push_back(how);
        }
        if (bytesOnly)
            ChooseRareCharacter(db, cp, needle, firstRow);
    }

    const CFirstLineMatcher& Matcher() const { return m_matcher; }
    ECellSearch How(int column) const { return m_how[static_cast<size_t>(column)]; }

    // False when no run of the record's bytes shows as the needle (ignoring
    // case): then no cell of it can match. Looks for the bytes of the
    // needle's rarest character and compares around each one.
    bool RecordMayMatch(const CRecordBuffer& record) const {
        if (!m_filter)
            return true;
        const uint8_t* data = record.data();
        const size_t size = record.size();
        const size_t n = m_needle.size();
        if (size < n)
            return false;
        for (uint8_t b : m_rareBytes) {
            const uint8_t* at = data + m_rareAt;
            const uint8_t* const end = data + size - (n - m_rareAt) + 1;
            while (at < end) {
                const void* hit = std::memchr(at, b, static_cast<size_t>(end - at));
                if (!hit)
                    break;
                const uint8_t* first = static_cast<const uint8_t*>(hit) - m_rareAt;
                size_t k = 0;
                while (k < n && m_upper[first[k]] == m_needle[k])
                    ++k;
                if (k == n)
                    return true;
                at = static_cast<const uint8_t*>(hit) + 1;
            }
        }
        return false;
    }

private:
    // Picks the needle character whose bytes are least frequent in a sample
    // of the records searched, among those with few byte forms.
    void ChooseRareCharacter(const CTBLDatabase& db, const CCodePage& cp,
                             std::u16string_view needle, int firstRow) {
        m_needle = needle;
        for (int b = 0; b < 256; ++b)
            m_upper[b] = cp.DecodeUpperByte(static_cast<uint8_t>(b));
        size_t histogram[256] = {};
        const int last = std::min(db.Records().GetRecordCount(), firstRow + 64);
        for (int r = firstRow; r < last; ++r) {
            for (uint8_t b : db.Records().GetRecord(r))
                ++histogram[b];
        }
        size_t best = SIZE_MAX;
        for (size_t i = 0; i < needle.size(); ++i) {
            std::vector<uint8_t> bytes;
            size_t count = 0;
            for (int b = 1; b < 255; ++b) {
                if (m_upper[b] == needle[i]) {
                    bytes.push_back(static_cast<uint8_t>(b));
                    count += histogram[b];
                }
            }
            if (bytes.size() <= 3 && count < best) {
                best = count;
                m_rareBytes = std::move(bytes);
                m_rareAt = i;
                m_filter = true;
            }
        }
    }

    CFirstLineMatcher m_matcher;
    std::vector<ECellSearch> m_how;
    bool m_filter = false;
    std::u16string_view m_needle;
    char16_t m_upper[256] = {};
    std::vector<uint8_t> m_rareBytes;  // the bytes that show as the rare character
    size_t m_rareAt = 0;               // its place in the needle
};

}  // namespace

bool CRecordFinder::CellMatches(std::u16string_view displayText, std::u16string_view upperNeedle) {
    return ContainsUpper(FirstLine(displayText), upperNeedle);
}

int CRecordFinder::FindFrom(int start, int field, std::u16string_view upperNeedle) const {
    return Find(start, field, upperNeedle, nullptr);
}

std::vector<int> CRecordFinder::FindAll(int field, std::u16string_view upperNeedle) const {
    std::vector<int> rows;
    Find(0, field, upperNeedle, &rows);
    return rows;
}

int CRecordFinder::Find(int start, int field, std::u16string_view upperNeedle,
                        std::vector<int>* all) const {
    // A row found: the answer, or one more for `all` (then the search goes on).
    const auto found = [all](int r) {
        if (!all)
            return true;
        all->push_back(r);
        return false;
    };
    const CRecordStore& records = m_db.Records();
    const CValueFormatter& values = m_db.Values();
    const int rows = records.GetRecordCount();
    const int columns = m_db.Columns().GetColumnCount();
    if (field >= 0) {
        std::u16string shown;
        for (int r = std::max(start, 0); r < rows; ++r) {
            if (field < columns)
                values.GetValue(records.GetRecord(r), field, shown, true);
            else
                shown.clear();
            if (CellMatches(shown, upperNeedle) && found(r))
                return r;
        }
        return -1;
    }
    if (upperNeedle.empty()) {
        for (int r = std::max(start, 0); r < rows; ++r) {
            if (found(r))
                return r;
        }
        return -1;
    }

    // How each column's cells are searched, decided once for the needle.
    const CFindPlan plan(m_db, m_db.CodePage(), upperNeedle, std::max(start, 0));
    const CFirstLineMatcher& matcher = plan.Matcher();
    std::vector<uint8_t> seen(static_cast<size_t>(columns));
    std::u16string shown;
    for (int r = std::max(start, 0); r < rows; ++r) {
        const CRecordBuffer& record = records.GetRecord(r);
        if (!plan.RecordMayMatch(record))
            continue;
        // One walk over the entries; the first entry of an index is the
        // field's value, as a lookup finds it.
        std::fill(seen.begin(), seen.end(), 0);
        const uint8_t* data = record.data();
        const size_t size = record.size();
        size_t p = 2;
        bool hit = false;
        while (!hit && p < size && data[p] != kRecordEnd) {
            const int index = data[p++];
            ECellSearch how = ECellSearch::kSkip;
            if (index < columns && !seen[static_cast<size_t>(index)]) {
                seen[static_cast<size_t>(index)] = 1;
                how = plan.How(index);
            }
            const size_t begin = p;
            if (how == ECellSearch::kScan || how == ECellSearch::kScanVerify) {
                if (!matcher.Scan(data, size, p)) {
                    how = ECellSearch::kSkip;  // p is at the text's 0x00
                } else if (how == ECellSearch::kScan) {
                    hit = true;
                    break;
                }
            }
            if (p == begin || how == ECellSearch::kScanVerify) {
                const void* zero = std::memchr(data + begin, 0, size - begin);
                if (!zero)
                    break;  // cannot happen in a well-formed record
                p = static_cast<size_t>(static_cast<const uint8_t*>(zero) - data);
            }
            if (how == ECellSearch::kFull || how == ECellSearch::kScanVerify) {
                const std::string_view bytes(reinterpret_cast<const char*>(data) + begin,
                                             p - begin);
                values.DecodeValue(bytes, index, shown, true);
                if (CellMatches(shown, upperNeedle)) {
                    hit = true;
                    break;
                }
            }
            ++p;  // past the 0x00
        }
        if (hit && found(r))
            return r;
    }
    return -1;
}

}  // namespace tabellan
