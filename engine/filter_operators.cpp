/*
 * Holds the operator tables that tie each field type to its operator names and stored codes, and
 * the text forms of condition values. For picks the table by type, and IndexOf searches that
 * table, so a position it returns is also the code to store. The tables are constants, so the
 * returned spans stay valid for the whole run.
 */
#include "filter_operators.h"

#include "field_options.h"
#include "number_text.h"

namespace tabellan {

namespace {

using COp = CFilterOperators::COperator;

constexpr COp kTextOps[] = {{kOpIs, u"is"}, {kOpContains, u"contains"}};
constexpr COp kNumberOps[] = {
    {kOpIs, u"is"}, {kOpIsNot, u"is not"}, {kOpLess, u"less than"}, {kOpGreater, u"greater than"}};
constexpr COp kChoiceOps[] = {{kOpIs, u"is"}, {kOpIsNot, u"is not"}};
constexpr COp kDateOps[] = {
    {kOpIs, u"is"}, {kOpIsNot, u"is not"}, {kOpLess, u"is before"}, {kOpGreater, u"is after"}};

// "is" must stay last: it is the beginning of "is not", "is before" and "is after", and a reader
// trying it earlier would stop there. A new name in a table above has to be added here too.
constexpr std::u16string_view kAllNames[] = {
    u"greater than", u"less than", u"is before", u"is after", u"contains", u"is not", u"is"};

template <size_t N>
constexpr bool CodesArePositions(const COp (&ops)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(ops[i].code) != i)
            return false;
    }
    return true;
}
// Reordering a table or leaving a gap in its codes stops the build, because IndexOf returns
// positions as codes.
static_assert(CodesArePositions(kTextOps) && CodesArePositions(kNumberOps) &&
              CodesArePositions(kChoiceOps) && CodesArePositions(kDateOps));

}  // namespace

std::span<const COp> CFilterOperators::For(int type) {
    switch (type) {
        case kFieldNone:
            return {};
        case kFieldNumber:
        case kFieldSequence:
            return kNumberOps;
        case kFieldCheckbox:
        case kFieldList:
            return kChoiceOps;
        case kFieldDate:
        case kFieldTime:
            return kDateOps;
        default:  // Text, Phone, E-Mail, Web URL and "All Fields"
            return kTextOps;
    }
}

std::span<const std::u16string_view> CFilterOperators::AllNamesLongestFirst() {
    return kAllNames;
}

// For a date field "is after" gives 3; for a number field the same name gives -1. kFieldNone has
// an empty list, so it gives -1 for every name.
int CFilterOperators::IndexOf(int type, std::u16string_view name) {
    const auto ops = For(type);
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

CFilterOperators::EValueForm CFilterOperators::ValueForm(int type) {
    switch (type) {
        case kFieldCheckbox:
            return EValueForm::kFlag;
        case kFieldDate:
            return EValueForm::kDays;
        case kFieldTime:
            return EValueForm::kSeconds;
        case kFieldList:
            return EValueForm::kItem;
        default:
            return EValueForm::kText;
    }
}

std::u16string CFilterOperators::StoredFlag(bool ticked) {
    return std::u16string(ticked ? kTicked : kUnticked);
}

// Day 0 becomes "0", which is a real date; the empty text for no date has to come from the caller.
std::u16string CFilterOperators::StoredDays(int64_t days) {
    return FormatInt(days);
}

std::u16string CFilterOperators::StoredSeconds(int seconds) {
    return FormatInt(seconds);
}

}  // namespace tabellan
