/*
 * Converts between day numbers and civil dates by going through 1970-based days, then shifting by
 * kEpochShift. Both directions count years from March, so that the leap day falls last, and split
 * time into 400-year eras of 146097 days. The clock functions read local time afresh on each call.
 */
#include "calendar.h"

#include <time.h>

namespace tabellan {

namespace {

// Days from 1970-01-01 to 1904-01-01.
constexpr int64_t kEpochShift = -24107;

// Plain division rounds toward zero; years before 0 need rounding down, so -1 / 400 must give -1,
// not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Howard Hinnant's days_from_civil / civil_from_days (the basis of
// std::chrono's year_month_day), relative to 1970-01-01.
int64_t DaysFromCivil1970(int64_t y, int m, int d) {
    // January and February belong to the previous March-based year. For 1904-01-01, y is 1903, era
    // 4, yoe 303, doy 306 and doe 110973, which gives -24107.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (m + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CCivilDate CivilFromDays1970(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days; on an era's last day, 146096, they give 145999 / 365 =
    // 399, where omitting the final term would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {y, m, d};
}

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

struct tm LocalNow() {
    const time_t now = time(nullptr);
    struct tm t {};
    localtime_r(&now, &t);
    return t;
}

}  // namespace

CCivilDate CivilFromDays1904(int64_t days) {
    // Clamping comes before the shift, so the addition cannot overflow.
    if (days > kMaxDays)
        days = kMaxDays;
    if (days < -kMaxDays)
        days = -kMaxDays;
    return CivilFromDays1970(days + kEpochShift);
}

int64_t DaysFromCivil1904(int64_t year, int month, int day) {
    return DaysFromCivil1970(year, month, day) - kEpochShift;
}

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool IsValidCivilDate(int64_t year, int month, int day) {
    constexpr int64_t kYearLimit = INT64_C(1) << 50;
    return year > -kYearLimit && year < kYearLimit && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int64_t TodayDays1904() {
    const struct tm t = LocalNow();
    return DaysFromCivil1904(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

int NowSecondsOfDay() {
    const struct tm t = LocalNow();
    // Seconds are dropped: 14:30:59 gives 52200.
    return (t.tm_hour * 60 + t.tm_min) * 60;
}

int CurrentYear() {
    return LocalNow().tm_year + 1900;
}

}  // namespace tabellan
