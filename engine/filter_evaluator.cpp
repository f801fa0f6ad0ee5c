/*
 * Decides whether a record's value meets a filter condition, with a function for each family of
 * values. The caller picks the function by the field's type, since the operator code alone is
 * ambiguous: 1 means "contains" in CompareText and "is not" in the others. An unknown code gives
 * false, so the record does not match.
 */
#include "filter_evaluator.h"

#include "text_rules.h"

namespace tabellan {

namespace {

// Invalid values sort before every valid one.
bool Before(const CDateTimePoint& a, const CDateTimePoint& b) {
    // Two invalid values are equal in order, so neither is before the other. An invalid value
    // against a valid one is less and never greater.
    if (!a.valid || !b.valid)
        return !a.valid && b.valid;
    return a.point < b.point;
}

}  // namespace

bool CFilterEvaluator::CompareText(int op, std::u16string_view a, std::u16string_view upperB) {
    switch (op) {
        case kOpIs:
            // With equal lengths, b can only be found at the very start of a, so containing it
            // means being equal.
            return a.size() == upperB.size() && ContainsUpper(a, upperB);
        case kOpContains:
            return ContainsUpper(a, upperB);
        default:
            return false;
    }
}

bool CFilterEvaluator::CompareList(int op, std::u16string_view a, std::u16string_view b) {
    switch (op) {
        case kOpIs:
            return EqualsIgnoreCase(a, b);
        case kOpIsNot:
            return !EqualsIgnoreCase(a, b);
        default:
            return false;
    }
}

bool CFilterEvaluator::CompareNumber(int op, double a, double b) {
    switch (op) {
        case kOpIs:
            return a == b;
        case kOpIsNot:
            return a != b;
        case kOpLess:
            return a < b;
        case kOpGreater:
            return a > b;
        default:
            return false;
    }
}

bool CFilterEvaluator::CompareDateTime(int op, const CDateTimePoint& a, const CDateTimePoint& b) {
    // The status counts as well as the point: an invalid value with point 0 is not the same as a
    // valid point 0.
    const bool same = a.valid == b.valid && a.point == b.point;
    switch (op) {
        case kOpIs:
            return same;
        case kOpIsNot:
            return !same;
        case kOpLess:
            return Before(a, b);
        case kOpGreater:
            return Before(b, a);
        default:
            return false;
    }
}

bool CFilterEvaluator::CompareBool(int op, int a, int b) {
    switch (op) {
        case kOpIs:
            return a == b;
        case kOpIsNot:
            return a != b;
        default:
            return false;
    }
}

}  // namespace tabellan
