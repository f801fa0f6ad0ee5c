#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "record_buffer.h"

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

// The JSON document of a whole database (dump --json), keys in a fixed
// order: name, columns (name, type, width, options), records and
// filteredOut (stored and display texts of each record, in list order),
// filter, sort, passwordSet, info, longDates, editOnSelect. UTF-8.
class CJsonDump {
public:
    // Writes the document followed by a line break: one key of the top level
    // a line and one record a line, so that large databases stream out
    // without a second copy in memory.
    static void Write(std::ostream& out, const CTBLDatabase& db);

    static nlohmann::ordered_json Column(const CTBLDatabase& db, int i);
    static nlohmann::ordered_json Options(const CTBLDatabase& db, int i);
    static nlohmann::ordered_json Record(const CTBLDatabase& db, const CRecordBuffer& record);
    // The top level without "records" and "filteredOut".
    static nlohmann::ordered_json Settings(const CTBLDatabase& db);
};

}  // namespace tabellan::cli
