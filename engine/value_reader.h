#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "status.h"

namespace tabellan {

// Reads values as a user types them and turns them into the stored form of
// their field type (import, filter values). Blanks around a Number,
// Sequence, Checkbox, Date or Time value are ignored; other texts are taken
// as they are.
class CValueReader {
public:
    enum class EResult { kValue, kEmpty, kInvalid };

    // A date in the short display form (12/31/2003, also with a two-digit
    // year: 12/31/03 is in the current century), the long one (December 31,
    // 2003) or ISO (2003-12-31), as days from 1 January 1904. kEmpty for an
    // empty text and for "No Date".
    static EResult ReadDate(std::u16string_view text, int64_t& days);
    // A typed time (9:05, 21:05, 9:05 pm, 09:05 PM) as seconds after
    // midnight in whole minutes. kEmpty for an empty text and "No Time".
    static EResult ReadTime(std::u16string_view text, int& seconds);
    // true/false, yes/no, 1/0, in any case.
    static bool ReadBool(std::u16string_view text, bool& value);
    // Number text as the number edit accepts it: digits with at most one
    // '.', and an optional leading '-'; with integerOnly no '.'.
    static bool IsNumberText(std::u16string_view text, bool integerOnly);

    // The stored form of a typed value for a field of the given type (List
    // values are taken as typed; the caller checks them against the items).
    // kInvalidArgument when the text is not a value of the type, the
    // message saying what it is not ("not a number"), for the caller to
    // put after the value it names. An empty Sequence value stays empty
    // (the caller numbers it).
    static CStatus ToStored(int type, std::u16string_view typed, std::u16string& stored);
};

}  // namespace tabellan
