/*
 * Turns the text of a field definition into a type and a set of options, then applies them to a
 * column. Parse finds where the name ends and passes each option to ReadOption, which checks it
 * against the type and stores it in the members; ApplyTo later writes to the column just those
 * that were given. Parse therefore has to succeed before ApplyTo is used, and each text needs a
 * fresh object, because Parse does not reset the options of an earlier call.
 */
#include "field_definition.h"

#include <charconv>
#include <vector>

#include "code_page.h"
#include "field_options.h"
#include "schema_rules.h"
#include "storable_text.h"
#include "tbl_column.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr int kMaxWidth = 10000;

// Accepts a number only if it fills the whole text and lies between low and high, both included.
// from_chars takes no leading '+', so one is stripped first: "+60" reads as 60, while "60px" fails
// because end stops short of the text's end. value may have been written even when the result is
// false.
bool ReadInt(std::string_view text, int64_t low, int64_t high, int64_t& value) {
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && value >= low &&
           value <= high;
}

// The flag word of a type ("cap" for Text …), or null.
const char* FlagWord(int type) {
    switch (type) {
        case kFieldText:
            return "cap";
        case kFieldCheckbox:
            return "checked";
        case kFieldDate:
            return "today";
        case kFieldTime:
            return "now";
        default:
            return nullptr;
    }
}

std::string Quoted(std::string_view s) {
    return '"' + std::string(s) + '"';
}

CStatus Invalid(std::string message) {
    return {CStatus::ECode::kInvalidArgument, std::move(message)};
}

}  // namespace

const char* CFieldDefinition::Syntax() {
    return "A field is NAME:TYPE[:OPTIONS]. TYPE is Text, Number, Sequence, Checkbox, Date, Time, "
           "List, Phone, E-Mail or Web URL (any case). OPTIONS, separated by commas: width=N "
           "(display width, default 80); Text: cap or nocap (capitalize the first word of new "
           "records, default cap); Sequence: start=N and step=N (next value and increment, "
           "default 1 and 1); Checkbox: checked or nochecked (new records checked); Date: today "
           "or notoday (new records get the current date), from=M/D/Y, D.M.Y or Y-M-D (how text "
           "changed to Date is read); Time: now or nonow (new records get the current time); "
           "List: items=A;B;C (the items; it comes last, as it takes the rest of the text). "
           "Example: \"Genre:List:width=60,items=Crime;Poetry\".";
}

// A ':' that no type name follows stays in the name, so A:B:Text is a Text field named A:B. The
// example in Syntax gives the name Genre, the type List and the options width=60 and
// items=Crime;Poetry.
CStatus CFieldDefinition::Parse(std::string_view text) {
    // The first ':' followed by a type name ends the name.
    for (size_t colon = text.find(':'); colon != std::string_view::npos;
         colon = text.find(':', colon + 1)) {
        // A ':' at the very start would leave an empty name, so it never ends one.
        if (colon == 0)
            continue;
        const size_t end = text.find(':', colon + 1);
        const std::string_view typeName = text.substr(
            colon + 1, end == std::string_view::npos ? std::string_view::npos : end - colon - 1);
        const int type = FieldTypeFromName(typeName);
        if (type < 0)
            continue;
        m_name = Utf8ToU16(text.substr(0, colon));
        m_type = type;
        m_options =
            end == std::string_view::npos ? std::string() : std::string(text.substr(end + 1));
        // rest is a view into m_options, which must not change while the loop runs. A comma at the
        // end is accepted, as nothing remains to read; an empty piece before a comma goes to
        // ReadOption and is refused as unknown.
        std::string_view rest = m_options;
        while (!rest.empty()) {
            // The whole rest goes to ReadOption, commas included: items=A,B;C gives the two items
            // "A,B" and "C". Splitting at the comma first would cut the list short.
            if (rest.substr(0, 6) == "items=") {
                if (CStatus s = ReadOption(rest); !s.IsOk())
                    return s;
                break;
            }
            const size_t comma = rest.find(',');
            if (CStatus s = ReadOption(rest.substr(0, comma)); !s.IsOk())
                return s;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        return CStatus::Ok();
    }
    std::string types;
    for (int t = 0; t < kFieldTypeCount; ++t)
        types += std::string(t ? ", " : "") + FieldTypeName(t);
    return Invalid(Quoted(text) + " is not NAME:TYPE[:OPTIONS]; the types are " + types);
}

// Stores one option in the members or tells why it is refused; an option that belongs to another
// type gets its own message through notFor. When an option is repeated the last one wins, so
// width=60,width=90 gives 90.
CStatus CFieldDefinition::ReadOption(std::string_view option) {
    const std::string typeName = FieldTypeName(m_type);
    const size_t eq = option.find('=');
    // Without '=' eq is npos and the key is the whole option. The tests of eq below then keep a
    // bare word such as width from matching an option that needs a value.
    const std::string_view key = option.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : option.substr(eq + 1);
    auto notFor = [&] {
        return Invalid("the option " + Quoted(option) + " does not belong to a " + typeName +
                       " field");
    };
    int64_t n = 0;
    if (key == "width" && eq != std::string_view::npos) {
        if (!ReadInt(value, 1, kMaxWidth, n))
            return Invalid("width=" + std::string(value) +
                           ": the width is a whole number from 1 to " + std::to_string(kMaxWidth));
        m_width = static_cast<int>(n);
        return CStatus::Ok();
    }
    if ((key == "start" || key == "step") && eq != std::string_view::npos) {
        if (m_type != kFieldSequence)
            return notFor();
        int32_t number = 0;
        if (const CStatus status = ReadSequenceNumber(Utf8ToU16(value), number); !status.IsOk())
            return Invalid(std::string(key) + "=" + std::string(value) + ": " + status.Message());
        (key == "start" ? m_hasStart : m_hasStep) = true;
        (key == "start" ? m_start : m_step) = number;
        return CStatus::Ok();
    }
    if (key == "from" && eq != std::string_view::npos) {
        if (m_type != kFieldDate)
            return notFor();
        // The position in this array is what ends up in the column's m_convertFromOrder (D.M.Y is
        // 1), so the entries must keep their order.
        static constexpr const char* kOrders[] = {"M/D/Y", "D.M.Y", "Y-M-D"};
        for (int o = 0; o < 3; ++o) {
            if (value == kOrders[o]) {
                m_order = o;
                return CStatus::Ok();
            }
        }
        return Invalid("from=" + std::string(value) +
                       ": the date orders are M/D/Y, D.M.Y and Y-M-D");
    }
    if (key == "items" && eq != std::string_view::npos) {
        if (m_type != kFieldList)
            return notFor();
        m_hasItems = true;
        m_items = Utf8ToU16(value);
        return CStatus::Ok();
    }
    if (eq == std::string_view::npos) {
        for (int t = 0; t < kFieldTypeCount; ++t) {
            const char* flag = FlagWord(t);
            if (!flag)
                continue;
            // The words of every type are tried, so that today on a Text field is refused as
            // belonging to another type and not as unknown. One m_flag can serve four types
            // because it is set only when the word is that of m_type.
            const bool on = option == flag;
            if (!on && option != "no" + std::string(flag))
                continue;
            if (t != m_type)
                return notFor();
            m_flag = on ? 1 : 0;
            return CStatus::Ok();
        }
    }
    return Invalid("unknown field option " + Quoted(option) + " (see --help)");
}

// The items are split and checked before the column is touched, which is what leaves it as it was
// when an item is refused.
CStatus CFieldDefinition::ApplyTo(CTBLColumn& column, const CCodePage& cp) const {
    std::vector<std::u16string> items;
    if (m_hasItems) {
        size_t start = 0;
        // "A;;B" gives A, an empty item and B; "A;" gives A alone; an empty text gives no items,
        // so items= with nothing after it sets an empty list.
        while (start <= m_items.size()) {
            const size_t semi = m_items.find(u';', start);
            const size_t end = semi == std::u16string::npos ? m_items.size() : semi;
            // As the type string reads them: an empty last piece is no item.
            if (end > start || semi != std::u16string::npos)
                items.push_back(m_items.substr(start, end - start));
            if (semi == std::u16string::npos)
                break;
            start = semi + 1;
        }
        for (const std::u16string& item : items) {
            if (const CStatus status = CheckListItem(cp, item); !status.IsOk())
                return Invalid(status.Message());
        }
    }
    // The type comes before the options: a changed type brings fresh options, which would replace
    // values written earlier.
    column.SetType(m_type);
    if (m_width > 0)
        column.SetWidth(m_width);
    if (auto* o = column.OptionsAs<CTextOptions>(); o && m_flag >= 0)
        o->m_autoCapitalize = m_flag;
    if (auto* o = column.OptionsAs<CCheckboxOptions>(); o && m_flag >= 0)
        o->m_defaultChecked = m_flag;
    if (auto* o = column.OptionsAs<CTimeOptions>(); o && m_flag >= 0)
        o->m_defaultCurrentTime = m_flag;
    if (auto* o = column.OptionsAs<CDateOptions>()) {
        if (m_flag >= 0)
            o->m_defaultCurrentDate = m_flag;
        // Giving an order also switches m_convertFrom on; without from= both stay as the column
        // has them.
        if (m_order >= 0) {
            o->m_convertFrom = 1;
            o->m_convertFromOrder = m_order;
        }
    }
    if (auto* o = column.OptionsAs<CSequenceOptions>()) {
        if (m_hasStart)
            o->m_nextValue = m_start;
        if (m_hasStep)
            o->m_increment = m_step;
    }
    // items is a local list, so moving it leaves m_items whole and the definition can be applied
    // again.
    if (auto* o = column.OptionsAs<CListOptions>(); o && m_hasItems)
        o->m_items = std::move(items);
    return CStatus::Ok();
}

}  // namespace tabellan::cli
