#pragma once

#include <string>

namespace tabellan::bench {

// Number of data records and fields of the limit database.
constexpr int kLimitRecords = 32763;
constexpr int kLimitFields = 20;

// Writes a database at the format's limit to `path`: 32,763 records of 20
// fields covering every field type, about 10 MB, with deterministic
// pseudo-random values. Returns false when the file cannot be written.
bool MakeLimitDatabase(const std::string& path, int records = kLimitRecords);

// The process's resident memory, in bytes (/proc/self/statm).
long ResidentBytes();

}  // namespace tabellan::bench
