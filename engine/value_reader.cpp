/*
 * Checks text as a user types it and turns it into the form a field stores. ToStored chooses by
 * field type and hands the text to the reader for that type, which trims it first. The date and
 * time readers tell an empty text from an invalid one, because the first is stored as an empty
 * value and the second is refused with a message.
 */
#include "value_reader.h"

#include "field_options.h"
#include "number_text.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// M/D/YY with a one- or two-digit year (separators '/', '-' or '.').
bool IsShortYearDate(std::u16string_view t) {
    // part counts the separators passed and digits the length of the current part. 12/31/03 ends
    // with part 2 and digits 2 and passes; 12/31/2003 and 2003-12-31 fail at the third digit in a
    // row.
    int part = 0;
    int digits = 0;
    for (char16_t c : t) {
        if (IsDigit(c)) {
            if (++digits > 2)
                return false;
        } else if ((c == u'/' || c == u'-' || c == u'.') && digits > 0 && part < 2) {
            ++part;
            digits = 0;
        } else {
            return false;
        }
    }
    return part == 2 && digits > 0;
}

}  // namespace

CValueReader::EResult CValueReader::ReadDate(std::u16string_view text, int64_t& days) {
    const std::u16string t = Trim(text);
    if (t.empty() || EqualsIgnoreCase(t, u"No Date"))
        return EResult::kEmpty;
    // A short year needs ParseDateText, which puts it in the current century: 12/31/03 is tested
    // here before ReadDisplayDate can take the year as written. The caller's days is set only for
    // kValue.
    std::optional<int64_t> day =
        IsShortYearDate(t) ? ParseDateText(t, kOrderMDY) : ReadDisplayDate(t);
    if (!day)
        return EResult::kInvalid;
    days = *day;
    return EResult::kValue;
}

CValueReader::EResult CValueReader::ReadTime(std::u16string_view text, int& seconds) {
    const std::u16string t = Trim(text);
    if (t.empty() || EqualsIgnoreCase(t, u"No Time"))
        return EResult::kEmpty;
    std::optional<int> s = ReadTimeOfDay(t);
    if (!s)
        return EResult::kInvalid;
    seconds = *s;
    return EResult::kValue;
}

bool CValueReader::ReadBool(std::u16string_view text, bool& value) {
    const std::u16string t = ToUpper(Trim(text));
    if (t == u"TRUE" || t == u"YES" || t == u"1") {
        value = true;
        return true;
    }
    if (t == u"FALSE" || t == u"NO" || t == u"0") {
        value = false;
        return true;
    }
    // A blank text also ends here, with value untouched, so a caller that accepts blanks must test
    // for them first.
    return false;
}

bool CValueReader::IsNumberText(std::u16string_view text, bool integerOnly) {
    const std::u16string t = Trim(text);
    bool digit = false;
    bool point = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        if (IsDigit(c))
            digit = true;
        else if (c == u'-' && i == 0)
            continue;
        else if (c == u'.' && !point && !integerOnly)
            point = true;
        else
            return false;
    }
    // At least one digit is needed, so "-" and "." alone fail, while "5.", ".5" and "-.5" pass. A
    // leading "+" is refused.
    return digit;
}

CStatus CValueReader::ToStored(int type, std::u16string_view typed, std::u16string& stored) {
    const auto notA = [](const char* what) {
        return CStatus(CStatus::ECode::kInvalidArgument, what);
    };
    switch (type) {
        case kFieldNumber:
        case kFieldSequence: {
            // The trimmed text is written before it is checked, so stored holds the refused text
            // when a Number or Sequence fails. The Checkbox, Date and Time cases leave stored as
            // it was on failure. Digits are kept as typed: "007" stays "007".
            stored = Trim(typed);
            if (stored.empty() || IsNumberText(stored, type == kFieldSequence))
                return CStatus::Ok();
            return notA(type == kFieldSequence ? "not a whole number" : "not a number");
        }
        case kFieldCheckbox: {
            bool on = false;
            // Blank means unticked and is stored as "false", so a Checkbox value is never stored
            // empty by this method.
            if (Trim(typed).empty()) {
                stored = u"false";
                return CStatus::Ok();
            }
            if (!ReadBool(typed, on))
                return notA("not a check box value (true/false, yes/no, 1/0)");
            stored = on ? u"true" : u"false";
            return CStatus::Ok();
        }
        case kFieldDate: {
            int64_t days = 0;
            switch (ReadDate(typed, days)) {
                case EResult::kEmpty:
                    stored.clear();
                    return CStatus::Ok();
                case EResult::kValue:
                    stored = FormatInt(days);
                    return CStatus::Ok();
                case EResult::kInvalid:
                    // This leaves only the inner switch; control then reaches the refusal below
                    // it.
                    break;
            }
            return notA("not a date (12/31/2003, December 31, 2003 or 2003-12-31)");
        }
        case kFieldTime: {
            int seconds = 0;
            switch (ReadTime(typed, seconds)) {
                case EResult::kEmpty:
                    stored.clear();
                    return CStatus::Ok();
                case EResult::kValue:
                    stored = FormatInt(seconds);
                    return CStatus::Ok();
                case EResult::kInvalid:
                    break;
            }
            return notA("not a time (9:05, 21:05 or 9:05 pm)");
        }
        case kFieldPhone:
            stored = PhoneStoredForm(typed);
            return CStatus::Ok();
        default:
            // Blanks around the text are kept here, unlike in the numeric, Checkbox, Date and Time
            // cases. List values also come this way, without a check against their items.
            stored = std::u16string(typed);
            return CStatus::Ok();
    }
}

}  // namespace tabellan
