#pragma once

#include <cstdint>
#include <string_view>

namespace tabellan {

// Filter operator codes as stored (the low four bits of a slot's operator
// byte); the dialog's operator lists use the same indexes.
enum EFilterOperator : int {
    kOpIs = 0,        // text/list/number/date/boolean: equal
    kOpContains = 1,  // text: contains; list/number/date/boolean: not equal
    kOpIsNot = 1,
    kOpLess = 2,
    kOpGreater = 3,
};

// A date or time as a filter compares it: a point in days with a status.
// An invalid value carries the point 0 and counts as the earliest of all
// points in less-than and greater-than.
struct CDateTimePoint {
    bool valid = false;
    double point = 0;
};

// The comparisons of filter conditions. In each, a is the record's value and
// b the condition's value. Any operator code without a meaning for the
// family gives false. Stateless.
class CFilterEvaluator {
public:
    virtual ~CFilterEvaluator() = default;

    // 0: equal ignoring case; 1: a contains b, ignoring case (an empty b is
    // found everywhere). upperB is b upper-cased (ToUpper).
    static bool CompareText(int op, std::u16string_view a, std::u16string_view upperB);
    // 0: equal ignoring case; 1: not equal ignoring case.
    static bool CompareList(int op, std::u16string_view a, std::u16string_view b);
    // 0 =, 1 ≠, 2 <, 3 >.
    static bool CompareNumber(int op, double a, double b);
    // 0: same status and point; 1: the opposite; 2 <, 3 > on the points.
    static bool CompareDateTime(int op, const CDateTimePoint& a, const CDateTimePoint& b);
    // 0 =, 1 ≠.
    static bool CompareBool(int op, int a, int b);
};

}  // namespace tabellan
