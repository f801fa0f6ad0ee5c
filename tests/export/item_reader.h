#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tabellan::test {

// Reads vCard and iCalendar files with python3-vobject (read_items.py), a
// parser that shares nothing with the program's writers.
class CItemReader {
public:
    // One JSON object per file: {"file": path, "VCARD"|"VCALENDAR": {NAME:
    // [{"value", "params"}], …}}. Fails the test when a file does not parse.
    static std::vector<nlohmann::json> Read(const std::vector<std::string>& paths);
    static nlohmann::json ReadOne(const std::string& path);
    // The first value of a property of a read card or event, or "" when absent.
    static nlohmann::json Value(const nlohmann::json& component, const std::string& name);
    // Every file of a folder with the extension, sorted by name.
    static std::vector<std::string> Files(const std::string& folder, const std::string& ext);
};

}  // namespace tabellan::test
