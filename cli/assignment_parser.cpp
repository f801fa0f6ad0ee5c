/*
 * Turns NAME=VALUE options into pairs of a field index and the text to store for it. Parse finds
 * the field name in each option and hands the rest to Store, which converts the text by field type
 * and checks that the database can hold it. The first bad option ends the run, and the pairs read
 * before it stay in the output, so callers should use the list only when the status is Ok.
 */
#include "assignment_parser.h"

#include <algorithm>

#include "field_lookup.h"
#include "storable_text.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"
#include "value_reader.h"

namespace tabellan::cli {

namespace {

std::string Quoted(std::u16string_view s) {
    return '"' + U16ToUtf8(s) + '"';
}

CStatus Invalid(std::string message) {
    return {CStatus::ECode::kInvalidArgument, std::move(message)};
}

}  // namespace

const char* CAssignmentParser::ValueSyntax() {
    return "Values are written as a user types them in the form: Number digits with one '.' and "
           "a leading '-'; Sequence a whole number; Checkbox true/false, yes/no or 1/0; Date "
           "12/31/2003, December 31, 2003 or 2003-12-31 (empty for no date); Time 9:05, 21:05 or "
           "9:05 pm (empty for no time); Phone 555 123 4567 (stored as its digits); List one of "
           "the field's items (empty for none).";
}

CStatus CAssignmentParser::Parse(const std::vector<std::string>& options,
                                 std::vector<CAssignment>& assignments) const {
    assignments.clear();
    for (const std::string& option : options) {
        const std::u16string text = Utf8ToU16(option);
        int field = -1;
        // Later matches overwrite earlier ones, so the longest name wins. With fields "A" and
        // "A=B", the option "A=B=1" matches at both '=' signs and ends as field "A=B" with value
        // "1". If only "A" exists, its value is "B=1".
        size_t eq = std::u16string::npos;
        // The longest name before an '=' that names a field.
        for (size_t at = text.find(u'='); at != std::u16string::npos;
             at = text.find(u'=', at + 1)) {
            const int f = FindFieldByName(m_db, std::u16string_view(text).substr(0, at));
            if (f >= 0) {
                field = f;
                eq = at;
            }
        }
        if (field < 0)
            return Invalid(text.find(u'=') == std::u16string::npos
                               ? "--set " + Quoted(text) + " is not NAME=VALUE"
                               : "--set " + Quoted(text) + " names no field; the fields are " +
                                     FieldNameList(m_db));
        // The check compares field indexes, not the typed names, so two spellings that resolve to
        // the same field still count as a duplicate.
        if (std::any_of(assignments.begin(), assignments.end(),
                        [&](const CAssignment& a) { return a.field == field; }))
            return Invalid("--set names the field " +
                           Quoted(m_db.Columns().GetColumn(field)->GetName()) + " twice");
        CAssignment a;
        a.field = field;
        // When the '=' is the last character, the substring starts at the end of the text and is
        // empty, so "NAME=" stores whatever the field's type makes of an empty value.
        if (CStatus s = Store(field, std::u16string_view(text).substr(eq + 1), a.stored); !s.IsOk())
            return s;
        assignments.push_back(std::move(a));
    }
    return CStatus::Ok();
}

CStatus CAssignmentParser::Store(int field, std::u16string_view typed,
                                 std::u16string& stored) const {
    // The column is dereferenced without a check, so the index must be one that FindFieldByName
    // returned as zero or more.
    const CTBLColumn& column = *m_db.Columns().GetColumn(field);
    const int type = column.GetType();
    const std::string where = "the value " + Quoted(typed) + " for " + Quoted(column.GetName()) +
                              " (" + FieldTypeName(type) + ")";
    // Tested on the typed text, before conversion, so the message names the line break and not a
    // general format error.
    if (type != kFieldText && typed.find_first_of(u"\r\n") != std::u16string_view::npos)
        return Invalid(where + " holds a line break; only Text values can");
    if (CStatus s = CValueReader::ToStored(type, typed, stored); !s.IsOk())
        return Invalid(where + " is " + s.Message());
    if (type == kFieldText) {
        stored = WithCrLf(stored);
    } else if (const auto* list = column.OptionsAs<CListOptions>(); list && !stored.empty()) {
        // An empty value skips this lookup and stands for no item. Otherwise the first item that
        // matches in any case is taken.
        const auto& items = list->m_items;
        const auto at = std::find_if(items.begin(), items.end(), [&](const std::u16string& item) {
            return EqualsIgnoreCase(item, stored);
        });
        if (at == items.end()) {
            std::string names;
            for (size_t i = 0; i < items.size(); ++i)
                names += (i ? ", " : "") + Quoted(items[i]);
            return Invalid(where + (items.empty() ? " cannot be stored: the field has no items"
                                                  : " is not one of its items: " + names));
        }
        // The item's own spelling replaces the typed one: "red" is stored as "Red" when the list
        // holds "Red".
        stored = *at;
    }
    // Comes last because line breaks and list items may have replaced the text by now, and the
    // final form is what has to fit the code page.
    if (CStatus storable = m_db.CodePage().CheckStorable(stored); !storable.IsOk())
        return Invalid(where + ": " + storable.Message());
    return CStatus::Ok();
}

}  // namespace tabellan::cli
