#pragma once

#include <string>

namespace tabellan {

// One sort key. The field's type is looked up by name at every sort.
struct CSortKey {
    std::u16string fieldName;
    bool descending = false;

    bool operator==(const CSortKey&) const = default;
};

}  // namespace tabellan
