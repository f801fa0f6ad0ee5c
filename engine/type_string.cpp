/*
 * Translates between a column's type with its options and the compact string that stores them.
 * ApplyTypeString chooses by the first character, sets the type and then fills in that type's
 * options, so SetType has to run before OptionsAs. MakeTypeString goes the other way and uses
 * default values where a column has no options object. The reader accepts more spellings than the
 * writer produces: 's', 'p' and an 'F' with numbers after it are read but never written.
 */
#include "type_string.h"

#include "number_text.h"

namespace tabellan {

namespace {

// Looks at the second character only: "B!" gives true, "B" and "Bx!" give false.
bool BangAfter(std::u16string_view s) {
    return s.size() > 1 && s[1] == u'!';
}

}  // namespace

void ApplyTypeString(CTBLColumn& column, std::u16string_view s) {
    if (s.empty())
        return;
    switch (s[0]) {
        case u'T':
        case u's':
            column.SetType(kFieldText);
            column.OptionsAs<CTextOptions>()->m_autoCapitalize = 1;
            break;
        case u't':
            column.SetType(kFieldText);
            column.OptionsAs<CTextOptions>()->m_autoCapitalize = 0;
            break;
        case u'F':
        case u'I':
            // The length decides, not the letter: "F" and "I" alone are plain numbers, while
            // "I5;10" and "F5;10" are both sequences with next value 5 and increment 10.
            if (s.size() == 1) {
                column.SetType(kFieldNumber);
            } else {
                column.SetType(kFieldSequence);
                auto* seq = column.OptionsAs<CSequenceOptions>();
                const std::u16string_view rest = s.substr(1);
                const size_t semi = rest.find(u';');
                // Without a semicolon both values stay as SetType left them; "I5;" sets the next
                // value and keeps the increment.
                if (semi != std::u16string_view::npos) {
                    seq->m_nextValue = ParseLeadingInt32(rest.substr(0, semi));
                    const std::u16string_view inc = rest.substr(semi + 1);
                    if (!inc.empty())
                        seq->m_increment = ParseLeadingInt32(inc);
                }
            }
            break;
        case u'B':
            column.SetType(kFieldCheckbox);
            column.OptionsAs<CCheckboxOptions>()->m_defaultChecked = BangAfter(s) ? 1 : 0;
            break;
        case u'D':
            column.SetType(kFieldDate);
            column.OptionsAs<CDateOptions>()->m_defaultCurrentDate = BangAfter(s) ? 1 : 0;
            break;
        case u'd':
            column.SetType(kFieldTime);
            column.OptionsAs<CTimeOptions>()->m_defaultCurrentTime = BangAfter(s) ? 1 : 0;
            break;
        case u'L': {
            column.SetType(kFieldList);
            auto& items = column.OptionsAs<CListOptions>()->m_items;
            items.clear();
            std::u16string_view rest = s.substr(1);
            // "Lred;green" gives two items. After "Lred;" rest is empty and the loop ends, so a
            // trailing semicolon adds no item, while "La;;b" gives an empty item in the middle.
            while (!rest.empty()) {
                const size_t semi = rest.find(u';');
                if (semi == std::u16string_view::npos) {
                    items.emplace_back(rest);
                    // Leaves the loop, not the switch: text without a semicolon is the last item.
                    break;
                }
                items.emplace_back(rest.substr(0, semi));
                rest = rest.substr(semi + 1);
            }
            break;
        }
        case u'P':
        case u'p':
            column.SetType(kFieldPhone);
            break;
        case u'M':
            column.SetType(kFieldEMail);
            break;
        case u'W':
            column.SetType(kFieldWebUrl);
            break;
        default:
            break;
    }
}

std::u16string MakeTypeString(const CTBLColumn& column) {
    switch (column.GetType()) {
        case kFieldText: {
            const auto* o = column.OptionsAs<CTextOptions>();
            return o && !o->m_autoCapitalize ? u"t" : u"T";
        }
        case kFieldNumber:
            // Must stay a single letter, or ApplyTypeString would read the number back as a
            // sequence.
            return u"F";
        case kFieldSequence: {
            const auto* o = column.OptionsAs<CSequenceOptions>();
            // Both numbers are written every time, so the string is longer than one character and
            // reads back as a sequence. Without options it is "I1;1".
            return u"I" + FormatInt(o ? o->m_nextValue : 1) + u";" +
                   FormatInt(o ? o->m_increment : 1);
        }
        case kFieldCheckbox: {
            const auto* o = column.OptionsAs<CCheckboxOptions>();
            return o && o->m_defaultChecked ? u"B!" : u"B";
        }
        case kFieldDate: {
            const auto* o = column.OptionsAs<CDateOptions>();
            return o && o->m_defaultCurrentDate ? u"D!" : u"D";
        }
        case kFieldTime: {
            const auto* o = column.OptionsAs<CTimeOptions>();
            return o && o->m_defaultCurrentTime ? u"d!" : u"d";
        }
        case kFieldList: {
            std::u16string s = u"L";
            if (const auto* o = column.OptionsAs<CListOptions>()) {
                for (size_t i = 0; i < o->m_items.size(); ++i) {
                    // The separator goes before each item but the first, so an empty list is
                    // written as "L" alone.
                    if (i)
                        s += u';';
                    s += o->m_items[i];
                }
            }
            return s;
        }
        case kFieldPhone:
            return u"P";
        case kFieldEMail:
            return u"M";
        case kFieldWebUrl:
            return u"W";
        default:
            return u"T";
    }
}

}  // namespace tabellan
