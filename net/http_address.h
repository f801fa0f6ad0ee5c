#pragma once

#include <string>

#include "status.h"

namespace tabellan {

// An http or https address taken apart by the network library's own URL
// parser, so that what is checked is what a request would go to.
struct CHttpAddress {
    std::string scheme;  // "http" or "https"
    std::string host;    // as written; an IPv6 address in brackets
    std::string port;    // empty when the address names none
    std::string path;    // "/" at least
    bool hasUser = false;
    bool hasQuery = false;
    bool hasFragment = false;

    // Takes `url` apart: kInvalidArgument ("\"ftp://x\" is not an http or
    // https address.") unless it is an http or https address with a host.
    static CStatus Parse(const std::string& url, CHttpAddress& address);

    // "https://dav.example.org", "http://127.0.0.1:5232": the server, for
    // messages.
    std::string Origin() const;
    // True for localhost and the loopback addresses (127.0.0.0/8, ::1).
    bool IsLoopback() const;
};

}  // namespace tabellan
