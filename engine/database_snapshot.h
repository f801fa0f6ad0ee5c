#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "filter_condition.h"
#include "pdb_format.h"
#include "sort_key.h"
#include "tbl_column.h"

namespace tabellan {

// Everything a database saves but its records, and where its records stand:
// what CTBLDatabase::TakeSnapshot gives and Restore puts back, so that the
// undo history can keep and bring back a database's states without reaching
// into it. A plain value: copies are independent of the database.
struct CDatabaseSnapshot {
    std::array<uint8_t, pdb::kHeaderSize> header{};
    std::array<uint8_t, pdb::kAppInfoSize> appInfo{};  // password hash and options included
    std::vector<CTBLColumn> columns;
    std::vector<CFilterCondition> conditions;
    bool combineOr = false;
    bool applyOnFiltered = false;
    std::vector<CSortKey> sortKeys;
    std::u16string infoText;
    int32_t infoLockHash = 0;
    int current = -1;     // the cursor; -1: no current record
    int32_t visible = 0;  // records in the visible list
    int32_t total = 0;    // records in both lists
};

}  // namespace tabellan
