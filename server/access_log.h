#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "catalogue_server.h"

namespace tabellan::server {

// The access log: one line per request in the common log format, followed
// by the time the request took in seconds:
//   127.0.0.1 - - [02/Jan/2027:16:49:01 +0000] "GET /health HTTP/1.1" 200 31 0.000412
// Written to standard output, or appended to a file that Reopen() opens
// again after a log rotation. Thread-safe.
class CAccessLog {
public:
    // An empty path writes to standard output.
    explicit CAccessLog(std::string path) : m_path(std::move(path)) {}
    ~CAccessLog();
    CAccessLog(const CAccessLog&) = delete;
    CAccessLog& operator=(const CAccessLog&) = delete;

    // (Re)opens the file for appending; on failure the log goes on in the
    // file it had.
    CStatus Reopen();
    void Write(const SAccessRecord& record);

    // The line for a record, without its line feed. Bytes of the target
    // that could forge a line or a field (quotes, backslashes, control
    // characters) are written as \xHH.
    static std::string Format(const SAccessRecord& record);

private:
    std::string m_path;
    std::mutex m_mutex;
    std::FILE* m_file = nullptr;  // null: standard output
};

}  // namespace tabellan::server
