/*
 * Turns byte counts into short text by choosing a unit from the size and then printing the amount
 * in it. For progress the total chooses the unit for both numbers.
 */
#include "byte_count.h"

#include <cstdio>

namespace tabellan {

namespace {

struct SUnit {
    const char* name;
    double size;
};

SUnit UnitOf(uint64_t bytes) {
    constexpr double kKilo = 1024.0;
    if (bytes >= kKilo * kKilo * kKilo)
        return {"GB", kKilo * kKilo * kKilo};
    if (bytes >= kKilo * kKilo)
        return {"MB", kKilo * kKilo};
    // Limits are inclusive and chosen before rounding: 1024 bytes is "1.0 KB", and 1048575 bytes
    // is still "1024 KB".
    if (bytes >= kKilo)
        return {"KB", kKilo};
    return {"bytes", 1.0};
}

std::string Number(uint64_t bytes, const SUnit& unit) {
    char buffer[32];
    const double value = static_cast<double>(bytes) / unit.size;
    if (unit.size == 1.0)
        std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(bytes));
    else if (value < 9.95)
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

}  // namespace

std::string FormatByteCount(uint64_t bytes) {
    const SUnit unit = UnitOf(bytes);
    if (bytes == 1)
        return "1 byte";
    return Number(bytes, unit) + " " + unit.name;
}

std::string FormatByteProgress(uint64_t done, uint64_t total) {
    if (total == 0)
        return FormatByteCount(done);
    // With a total of 100352 bytes, 512 reads "0.5 of 98 KB" and 40 reads "40 bytes of 98 KB".
    const SUnit unit = UnitOf(total);
    // A few bytes of a large total would read "0.0 of 98 KB", as if none
    // had come: they are counted in their own unit.
    if (done > 0 && unit.size > 1.0 && static_cast<double>(done) / unit.size < 0.05)
        return FormatByteCount(done) + " of " + Number(total, unit) + " " + unit.name;
    return Number(done, unit) + " of " + Number(total, unit) + " " + unit.name;
}

}  // namespace tabellan
