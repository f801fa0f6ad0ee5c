#pragma once

#include <string>

namespace tabellan {

// One filter condition as the database stores it.
struct CFilterCondition {
    std::u16string fieldName;  // the field tested; empty or "All Fields" when allFields
    int op = 0;                // index in the operator list of the field's type
    std::u16string value;      // stored form of the value
    bool allFields = false;

    bool operator==(const CFilterCondition&) const = default;
};

}  // namespace tabellan
