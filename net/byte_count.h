#pragma once

#include <cstdint>
#include <string>

namespace tabellan {

// Amounts of data as people read them, in units of 1024: "512 bytes",
// "12 KB", "1.2 MB", "3.5 GB" (one decimal below 10 of a unit, none above).
std::string FormatByteCount(uint64_t bytes);

// Part of a whole, both in the whole's unit: "1.2 of 18 MB"; with the
// whole unknown (0), the part alone ("1.2 MB").
std::string FormatByteProgress(uint64_t done, uint64_t total);

}  // namespace tabellan
