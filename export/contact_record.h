#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "export/contact_properties.h"

namespace tabellan {

// One contact as a record hands it to the store: a text per property
// (indexed by EContactProperty; the Birthday and Anniversary slots stay
// unused) and the two dates as day numbers from 1 January 1904, each
// written only when its valid flag is set.
struct CContactRecord {
    std::array<std::u16string, kContactPropertyCount> texts;
    int64_t birthday = 0;
    bool birthdayValid = false;
    int64_t anniversary = 0;
    bool anniversaryValid = false;

    const std::u16string& Text(EContactProperty p) const { return texts[static_cast<size_t>(p)]; }
};

}  // namespace tabellan
