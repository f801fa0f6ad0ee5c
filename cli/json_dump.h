#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "record_buffer.h"
#include "record_texts.h"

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
    // Appends {"stored": […], "display": […]} of one record, compact.
    static void AppendRecord(std::string& out, const CTBLDatabase& db, CRecordTexts& texts,
                             const CRecordBuffer& record);
    // Appends a UTF-8 text as a JSON string.
    static void AppendString(std::string& out, std::string_view utf8);
    // The top level without "records" and "filteredOut".
    static nlohmann::ordered_json Settings(const CTBLDatabase& db);
};

}  // namespace tabellan::cli
