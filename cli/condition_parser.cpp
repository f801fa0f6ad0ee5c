/*
 * Turns a typed condition into the form a filter keeps. Parse proposes field names that could
 * start the text, TryField looks for an operator word after such a name, and StoreValue converts
 * what is left to the stored form for the field's type. A field name may itself contain operator
 * words, so a name that leads nowhere does not end the search: the next candidate is tried, and
 * the first error is reported if none fits.
 */
#include "condition_parser.h"

#include <algorithm>

#include "filter_operators.h"
#include "number_text.h"
#include "text_rules.h"
#include "utf.h"
#include "value_reader.h"

namespace tabellan::cli {

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::string Quoted(std::u16string_view text) {
    return '"' + U16ToUtf8(text) + '"';
}

CStatus Invalid(std::string message) {
    return {CStatus::ECode::kInvalidArgument, std::move(message)};
}

std::string WordList(const std::vector<std::u16string_view>& words) {
    std::string list;
    for (size_t i = 0; i < words.size(); ++i)
        list += (i ? ", " : "") + Quoted(words[i]);
    return list;
}

}  // namespace

// The position of a word in this list is the operator index that TryField stores, so the order
// must stay that of the type's operators.
std::vector<std::u16string_view> CConditionParser::OperatorWords(int type) {
    std::vector<std::u16string_view> words;
    for (const CFilterOperators::COperator& op : CFilterOperators::For(type))
        words.push_back(op.name);
    return words;
}

// The condition is filled while candidates are tried, so after an error it may hold parts of a
// failed attempt; use it only when the status is Ok.
CStatus CConditionParser::Parse(std::u16string_view text, CFilterCondition& condition) const {
    // Candidates: every field and "All Fields", longest name first; exact
    // names before names that match only ignoring case.
    struct CCandidate {
        int field;
        std::u16string_view name;
    };
    std::vector<CCandidate> candidates{{-1, kAllFields}};
    for (int i = 0; i < m_db.Columns().GetColumnCount(); ++i)
        candidates.push_back({i, m_db.Columns().GetColumn(i)->GetName()});
    // With fields "Total" and "Total is", the longer name is tried first. For "Total is 5" it
    // leaves "5", which is no operator word, so "Total" gets its turn with "is 5". The stable sort
    // keeps names of equal length in order: "All Fields", then the columns.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const CCandidate& a, const CCandidate& b) { return a.name.size() > b.name.size(); });
    CStatus firstError;
    // The whole list is tried with exact case before case is ignored, so two fields that differ
    // only in case can each be reached by exact spelling.
    for (bool ignoreCase : {false, true}) {
        for (const CCandidate& c : candidates) {
            // The size test comes before the index, so the character after the name exists. It
            // must be a blank, or "Total" would also match the start of "Totals is 5".
            if (c.name.empty() || text.size() <= c.name.size() || !IsBlank(text[c.name.size()]))
                continue;
            const std::u16string_view head = text.substr(0, c.name.size());
            if (ignoreCase ? !EqualsIgnoreCase(head, c.name) : head != c.name)
                continue;
            bool matched = false;
            CStatus tried = TryField(text, c.name.size(), c.field, condition, matched);
            if (tried.IsOk() && matched)
                return tried;
            // An error does not stop the search, as a shorter name may still read. The first one
            // is kept because it belongs to the longest exact name that failed, the likeliest
            // meaning.
            if (!tried.IsOk() && firstError.IsOk())
                firstError = std::move(tried);
        }
    }
    if (!firstError.IsOk())
        return firstError;
    return Invalid("cannot read the condition " + Quoted(text) +
                   ": write FIELD OP VALUE, with FIELD one of \"All Fields\"" +
                   (m_db.Columns().GetColumnCount() ? ", " : "") +
                   [this] {
                       std::string list;
                       for (int i = 0; i < m_db.Columns().GetColumnCount(); ++i)
                           list += (i ? ", " : "") + Quoted(m_db.Columns().GetColumn(i)->GetName());
                       return list;
                   }() +
                   " and OP an operator word of its type");
}

// An Ok status alone does not mean success: the caller must also look at matched, which stays
// false when no operator word follows the name.
CStatus CConditionParser::TryField(std::u16string_view text, size_t nameLength, int field,
                                   CFilterCondition& condition, bool& matched) const {
    matched = false;
    size_t i = nameLength;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const std::u16string_view rest = text.substr(i);
    // "All Fields" has the index -1 and no column, so it is treated as a Text field.
    const int type = field < 0 ? kFieldText : m_db.Columns().GetColumn(field)->GetType();
    const std::u16string_view name =
        field < 0 ? std::u16string_view(kAllFields)
                  : std::u16string_view(m_db.Columns().GetColumn(field)->GetName());
    // Longest first, so that "is not" wins over "is".
    for (std::u16string_view word : CFilterOperators::AllNamesLongestFirst()) {
        if (rest.size() < word.size() || !EqualsIgnoreCase(rest.substr(0, word.size()), word))
            continue;
        // The word must end at a blank or at the end of the text, so "is" is not found in
        // "island".
        if (rest.size() > word.size() && !IsBlank(rest[word.size()]))
            continue;
        // The first word that fits decides. If the type does not offer it, that is an error at
        // once; shorter words are not tried, since they would take the rest of the operator for
        // the value.
        const std::vector<std::u16string_view> offered = OperatorWords(type);
        const auto at = std::find(offered.begin(), offered.end(), word);
        if (at == offered.end())
            return Invalid(
                "the operator " + Quoted(word) + " is not offered for " + Quoted(name) +
                (field < 0 ? std::string() : std::string(" (") + FieldTypeName(type) + ")") +
                "; use one of " + WordList(offered));
        // Blanks before the value are skipped, those after it are kept. With nothing after the
        // operator the value is empty, and StoreValue decides whether the type takes that.
        size_t v = word.size();
        while (v < rest.size() && IsBlank(rest[v]))
            ++v;
        condition = {};
        condition.allFields = field < 0;
        condition.fieldName = std::u16string(name);
        // The index counts within the words of this type, so it has a meaning only together with
        // the field's type.
        condition.op = static_cast<int>(at - offered.begin());
        CStatus stored = StoreValue(field, rest.substr(v), condition);
        matched = stored.IsOk();
        return stored;
    }
    return CStatus::Ok();
}

// Needs condition.fieldName to be set already, as the messages quote it. The value is assigned at
// the very end, after the checks have passed.
CStatus CConditionParser::StoreValue(int field, std::u16string_view typed,
                                     CFilterCondition& condition) const {
    const CTBLColumn* column = m_db.Columns().GetColumn(field);
    const int type = column ? column->GetType() : kFieldText;
    const std::string where = "the value " + Quoted(typed) + " for " + Quoted(condition.fieldName);
    std::u16string value(typed);
    switch (type) {
        case kFieldNumber:
        case kFieldSequence:
            // Blanks around a number are dropped. An empty value skips the number test and is
            // stored empty.
            value = Trim(typed);
            if (!value.empty() && !CValueReader::IsNumberText(value, false))
                return Invalid(where + " is not a number");
            break;
        case kFieldCheckbox: {
            bool on = false;
            if (!CValueReader::ReadBool(typed, on))
                return Invalid(where + " is not a check box value (true/false, yes/no, 1/0)");
            value = CFilterOperators::StoredFlag(on);
            break;
        }
        case kFieldDate: {
            int64_t days = 0;
            const auto r = CValueReader::ReadDate(typed, days);
            if (r == CValueReader::EResult::kInvalid)
                return Invalid(where +
                               " is not a date (12/31/2003, December 31, 2003 or 2003-12-31)");
            // An empty date is valid and is stored as empty text, not as day 0; times below follow
            // the same rule.
            value = r == CValueReader::EResult::kEmpty ? std::u16string()
                                                       : CFilterOperators::StoredDays(days);
            break;
        }
        case kFieldTime: {
            int seconds = 0;
            const auto r = CValueReader::ReadTime(typed, seconds);
            if (r == CValueReader::EResult::kInvalid)
                return Invalid(where + " is not a time (9:05, 21:05 or 9:05 pm)");
            value = r == CValueReader::EResult::kEmpty ? std::u16string()
                                                       : CFilterOperators::StoredSeconds(seconds);
            break;
        }
        case kFieldList: {
            const auto& items = column->OptionsAs<CListOptions>()->m_items;
            // A list without items has nothing to compare with, so the value is kept as typed.
            if (items.empty())
                break;
            const auto at = std::find_if(items.begin(), items.end(), [&](const std::u16string& s) {
                return EqualsIgnoreCase(s, typed);
            });
            if (at == items.end()) {
                std::string list;
                for (size_t i = 0; i < items.size(); ++i)
                    list += (i ? ", " : "") + Quoted(items[i]);
                return Invalid(where + " is not one of its items: " + list);
            }
            // The list's own spelling is stored: with an item "Red", typing "red" gives "Red".
            value = *at;
            break;
        }
        default:
            break;
    }
    const CCodePage& cp = m_db.CodePage();
    if (!cp.CanEncode(value))
        return Invalid(where +
                       " holds a character that cannot be stored in a database (code page " +
                       cp.Name() + ")");
    // The limit applies to the converted value in encoded bytes, not to characters typed: 39 bytes
    // pass, 40 are refused, and a character that encodes to two bytes counts twice.
    if (cp.Encode(value).size() > kMaxValueBytes)
        return Invalid(where + " is too long: a filter value keeps at most " +
                       std::to_string(kMaxValueBytes) + " bytes in the file");
    condition.value = std::move(value);
    return CStatus::Ok();
}

}  // namespace tabellan::cli
