#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "filter_evaluator.h"

namespace tabellan {

// The operators a filter condition offers for a field of each type, their
// names, and the stored form of a condition's value: the one table that the
// Filter dialog and the command-line tool both use. The position of an
// operator in its type's list is the operator code stored in the file.
//
//   Text, Phone, E-Mail, Web URL, "All Fields": "is", "contains"
//   Number, Sequence: "is", "is not", "less than", "greater than"
//   Checkbox, List:   "is", "is not"
//   Date, Time:       "is", "is not", "is before", "is after"
class CFilterOperators {
public:
    struct COperator {
        EFilterOperator code;  // equal to the operator's position in its list
        std::u16string_view name;
    };

    // How a condition's value is stored, by the field's type.
    enum class EValueForm {
        kText,     // the typed text (Text, Number, Sequence, Phone, E-Mail, Web URL)
        kFlag,     // "T" when ticked, "F" otherwise (Checkbox)
        kDays,     // days since 1 January 1904 in decimal; empty for no date (Date)
        kSeconds,  // seconds after midnight in decimal; empty for no time (Time)
        kItem,     // the chosen list item's text (List)
    };

    static constexpr std::u16string_view kTicked = u"T";
    static constexpr std::u16string_view kUnticked = u"F";

    // The operators of a field type in list order; "All Fields" takes
    // Text's. Empty for kFieldNone (no field). The views are static.
    static std::span<const COperator> For(int type);
    // Every operator name of any type, longest first (so that "is not" is
    // tried before "is" when reading a typed condition).
    static std::span<const std::u16string_view> AllNamesLongestFirst();
    // The position of `name` (exact) in the list of `type`, or -1.
    static int IndexOf(int type, std::u16string_view name);

    static EValueForm ValueForm(int type);
    // Stored forms.
    static std::u16string StoredFlag(bool ticked);
    static std::u16string StoredDays(int64_t days);
    static std::u16string StoredSeconds(int seconds);
};

}  // namespace tabellan
