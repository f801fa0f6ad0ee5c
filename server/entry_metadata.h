#pragma once

#include <map>
#include <string>

#include "status.h"

namespace tabellan::server {

// The metadata of one catalogue entry, read from a small text file beside
// it: for "Recipes.pdb" or "Games.zip" the file "Recipes.meta" or
// "Games.meta". UTF-8, one "Key: value" a line; a line that starts with a
// blank or a tab continues the value before it on a new line; lines that
// start with "#" and blank lines are ignored. Keys, any case: Name,
// Category, Author, Description, Language, Updated, Notes, Rating. Absent
// keys are empty, except Name (the file name without its extension) and
// Updated (the file's modification date, YYYY-MM-DD).
class CEntryMetadata {
public:
    static constexpr const char* kExtension = ".meta";

    // Reads the file; a missing file gives empty values. The keys are kept
    // lower-cased.
    CStatus Read(const std::string& path);
    void Parse(const std::string& text);

    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value) { m_values[key] = value; }

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace tabellan::server
