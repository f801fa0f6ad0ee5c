#pragma once

#include <cstdint>

namespace tabellan {

// Day arithmetic on the proleptic Gregorian calendar, counting days from
// 1 January 1904 (day 0), the epoch of stored Date values. The conversions
// are the civil-calendar algorithms of std::chrono, carried out in 64 bits so
// that any stored day number (even far beyond std::chrono::year's range)
// converts without overflow. Days must lie within ±kMaxDays.

struct CCivilDate {
    int64_t year = 1904;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// Day numbers beyond this (about ±7.9e14 years) are clamped, so that every
// date shown can be read back (years up to ±2^50 are valid).
constexpr int64_t kMaxDays = INT64_C(1) << 58;

CCivilDate CivilFromDays1904(int64_t days);
// REQUIRES: month 1..12; |year| well below 2^59.
int64_t DaysFromCivil1904(int64_t year, int month, int day);
bool IsValidCivilDate(int64_t year, int month, int day);
int DaysInMonth(int64_t year, int month);

// Today in the local time zone, as a day number.
int64_t TodayDays1904();
// Seconds since local midnight, whole minutes ((hour × 60 + minute) × 60).
int NowSecondsOfDay();
// The current year, local time.
int CurrentYear();

}  // namespace tabellan
