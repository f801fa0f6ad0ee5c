#pragma once

#include <string>
#include <string_view>

namespace tabellan {

// What an exported item carries besides the record's values: the name of
// the database it came from (X-TABELLAN-DATABASE), which tells the items of
// this program's exports from the user's other contacts and appointments,
// and a fingerprint of its own text (X-TABELLAN-FINGERPRINT), which tells
// whether a new export would change it even after a server rewrote the
// text in its own way.
struct CItemMark {
    static constexpr const char* kDatabaseProperty = "X-TABELLAN-DATABASE";
    static constexpr const char* kFingerprintProperty = "X-TABELLAN-FINGERPRINT";

    std::u16string database;  // empty: no mark is written
    std::string fingerprint;  // empty: none is written

    // The fingerprint of an item's text written without one: 32 hex digits.
    static std::string Fingerprint(std::string_view text);
    // The value of the first content line named `name` (ASCII case ignored,
    // parameters allowed) in a vCard or iCalendar text, after unfolding and
    // with the text escapes undone; empty when there is none.
    static std::string Find(std::string_view text, std::string_view name);
};

}  // namespace tabellan
