/*
 * Passes file paths to a Python script and turns its output, one JSON text per line, into values
 * that tests can index. A failing script, or a count that differs from the number of paths, fails
 * the running test, yet the call still returns what it parsed.
 */
#include "item_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "pim_tools.h"

namespace tabellan::test {

std::vector<nlohmann::json> CItemReader::Read(const std::vector<std::string>& paths) {
    std::vector<std::string> args = {"/usr/bin/python3", TABELLAN_READ_ITEMS};
    args.insert(args.end(), paths.begin(), paths.end());
    int status = -1;
    const std::string out = CPimTools::Capture(args, status);
    EXPECT_EQ(status, 0) << "read_items.py could not read the files";
    std::vector<nlohmann::json> items;
    size_t start = 0;
    // Empty lines are skipped, so a final newline adds no object. A last line without one ends at
    // the size of the text, and start then passes it and ends the loop.
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        if (end > start)
            items.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    EXPECT_EQ(items.size(), paths.size());
    return items;
}

nlohmann::json CItemReader::ReadOne(const std::string& path) {
    const auto items = Read({path});
    return items.empty() ? nlohmann::json::object() : items.front();
}

nlohmann::json CItemReader::Value(const nlohmann::json& component, const std::string& name) {
    if (!component.contains(name) || component[name].empty())
        return "";
    return component[name][0]["value"];
}

std::vector<std::string> CItemReader::Files(const std::string& folder, const std::string& ext) {
    std::vector<std::string> files;
    std::error_code ec;
    // With ec a folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ext)
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace tabellan::test
