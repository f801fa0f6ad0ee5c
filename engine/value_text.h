#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabellan {

// Stored and display forms of values. Every value is text: Date values are
// day counts from 1 January 1904, Time values seconds after midnight,
// Checkbox values "true" or "false".

constexpr int kSecondsPerDay = 86400;

// The display text of a stored value for a column of the given type, with
// the database's long-date flag. Types outside 0..9 show the stored text.
std::u16string DisplayText(std::u16string_view stored, int type, bool longDate);

// The same in place: `text` holds the stored text and receives the display text.
void ToDisplayText(std::u16string& text, int type, bool longDate);

// Appends FormatDate / FormatTime to a text.
void AppendDate(std::u16string& out, int64_t days1904, bool longDate);
void AppendTime(std::u16string& out, int64_t seconds);
// "%02d/%02d/%d" (month, day, year) or, long, "January 01, 2004".
std::u16string FormatDate(int64_t days1904, bool longDate);
// "%02d:%02d %s" on a 12-hour clock. Negative values count back from
// midnight (-60 shows 11:59 pm): the time of day is the value modulo one day,
// taken as the non-negative remainder.
std::u16string FormatTime(int64_t seconds);

// Reads the display forms of FormatDate back (short and long, any year,
// also ISO 2003-12-31); "No Date" and other texts do not read. The date part
// only: anything after the date is ignored.
std::optional<int64_t> ReadDisplayDate(std::u16string_view text);
// Reads a time of day as a user types it or as FormatTime shows it: "9:05",
// "09:05", "21:05", "9:05 pm", "9 pm", "09:05:30 AM" (seconds are dropped).
// Returns (hour × 60 + minute) × 60. "No Time" and other texts do not read.
std::optional<int> ReadTimeOfDay(std::u16string_view text);

// The day a stored Date value shows, read back from its display text, found
// without formatting: nothing for an empty value (which shows "No Date"),
// else the leading number clamped to ±kMaxDays. Equal to
// ReadDisplayDate(DisplayText(stored, kFieldDate, any)).
std::optional<int64_t> StoredDateDay(std::u16string_view stored);
// The time of day a stored Time value shows, in whole minutes as seconds:
// nothing when it shows "No Time". Equal to
// ReadTimeOfDay(DisplayText(stored, kFieldTime, false)).
std::optional<int> StoredTimeSeconds(std::u16string_view stored);

// Reads date text in the given order (0 M/D/Y, 1 D.M.Y, 2 Y-M-D) as schema
// changes do: "-" and "." count as "/", a two-digit year gets the current
// century. Returns the day number, or nothing for an invalid date.
std::optional<int64_t> ParseDateText(std::u16string_view text, int order);
// The same with a given current year (for tests).
std::optional<int64_t> ParseDateText(std::u16string_view text, int order, int currentYear);

// The stored form of a typed phone number: the digits alone when the text
// strips to exactly 7 or 10 digits, otherwise the text as typed.
std::u16string PhoneStoredForm(std::u16string_view typed);

// Checkbox display rule: true for "TRUE", "1", "YES", "JA" in any case.
bool CheckboxIsTrue(std::u16string_view stored);

// English month names, 1..12.
const char16_t* MonthName(int month);

}  // namespace tabellan
