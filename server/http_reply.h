#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "body_source.h"

namespace tabellan::server {

// What the server sends for one request: a status, headers and either a
// body held in memory or a source read as the reply goes out.
struct SReply {
    int status = 200;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;                     // used when there is no stream
    std::unique_ptr<IBodySource> stream;  // a streamed body of stream->Size() bytes
    // A download to count when its last piece goes out; empty for
    // everything else.
    std::string countKey;
    // Why a request was refused, for the error log; empty when there is
    // nothing to report.
    std::string problem;

    void AddHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
    }
};

}  // namespace tabellan::server
