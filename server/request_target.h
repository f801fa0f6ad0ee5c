#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tabellan::server {

// A request target ("/path?query") taken apart: the path with its %XX
// escapes decoded, and the query's keys and values decoded as a form does
// ("+" is a blank). Bytes stay as they are: no character set is assumed.
// A malformed escape is kept as it stands.
class CRequestTarget {
public:
    explicit CRequestTarget(const std::string& target);

    const std::string& Path() const { return m_path; }
    // The value of the first key of that name; empty when absent.
    std::string Param(const std::string& key) const;
    bool Has(const std::string& key) const;
    // The largest key plus value, for the length limit.
    size_t LongestParam() const;

    // Escapes the bytes for a URL: everything but letters, digits and
    // "-._~" (and "/" when keepSlash) becomes %XX.
    static std::string Escape(const std::string& bytes, bool keepSlash);

private:
    std::string m_path;
    std::vector<std::pair<std::string, std::string>> m_params;
};

}  // namespace tabellan::server
