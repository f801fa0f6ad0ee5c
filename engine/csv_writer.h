#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tabellan {

// Writes rows of CSV (RFC 4180) in UTF-8: a value that holds the delimiter,
// a double quote, CR or LF is put in double quotes with its quotes doubled;
// every row ends with CR LF. The stream must outlive the writer.
class CCsvWriter {
public:
    CCsvWriter(std::ostream& out, char delimiter);
    virtual ~CCsvWriter() = default;

    void WriteRow(const std::vector<std::u16string>& values);

private:
    std::ostream& m_out;
    char m_delimiter;
    std::string m_line;
};

}  // namespace tabellan
