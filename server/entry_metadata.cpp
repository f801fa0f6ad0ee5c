/*
 * Turns a text of "Key: value" lines into a map and answers lookups in it. Read loads the whole
 * file and hands it to Parse, which adds to the values already held. Parse and Get fold keys with
 * the same helper, so a parsed key is found in any case.
 */
#include "entry_metadata.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "text_rules.h"

namespace tabellan::server {

namespace {

std::string Lower(std::string text) {
    // The inner cast matters for UTF-8: tolower is undefined for the negative values such bytes
    // have where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

CStatus CEntryMetadata::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return CStatus::Ok();  // no metadata: every value is empty
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {CStatus::ECode::kIoError, path + ": cannot be read"};
    Parse(text.str());
    return CStatus::Ok();
}

void CEntryMetadata::Parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string lastKey;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if ((line[0] == ' ' || line[0] == '\t') && !lastKey.empty()) {
            m_values[lastKey] += "\r\n" + Trimmed(line);
            continue;
        }
        // Only the first colon splits, so a value may hold colons itself.
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        lastKey = Lower(Trimmed(line.substr(0, colon)));
        // A repeated key replaces the earlier value, continuation lines included.
        m_values[lastKey] = Trimmed(line.substr(colon + 1));
    }
}

std::string CEntryMetadata::Get(const std::string& key) const {
    const auto it = m_values.find(Lower(key));
    return it == m_values.end() ? std::string() : it->second;
}

}  // namespace tabellan::server
