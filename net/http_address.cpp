/*
 * Splits an address with libcurl's URL parser, accepts it only as http or https with a host, and
 * answers simple questions about the result. Parse fills the fields that Origin and IsLoopback
 * read; after a failure they are back at their defaults. User, password, query and fragment are
 * noted only as present, and their text is not kept.
 */
#include "http_address.h"

#include "curl_library.h"

namespace tabellan {

namespace {

// Printable ASCII only: an address quoted in a message never carries
// control characters.
std::string Quoted(const std::string& url) {
    std::string out = "\"";
    for (unsigned char c : url.substr(0, 300))
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out + "\"";
}

}  // namespace

CStatus CHttpAddress::Parse(const std::string& url, CHttpAddress& address) {
    address = CHttpAddress();
    const CStatus notHttp(CStatus::ECode::kInvalidArgument,
                          Quoted(url) + " is not an http or https address.");
    const CCurlLibrary* lib = nullptr;
    if (CStatus loaded = CCurlLibrary::Load(lib); !loaded.IsOk())
        return {CStatus::ECode::kUnreachable,
                "The network library libcurl could not be loaded (" + loaded.Message() + ")."};
    CURLU* parsed = lib->Url();
    if (!parsed)
        return {CStatus::ECode::kUnreachable, "The network library did not start."};
    // Copies one part out and tells whether the address has it; when it has not, `out` keeps its
    // old value. UrlGet allocates the text, so it must be given back through libcurl's own Free.
    const auto part = [&](CURLUPart which, std::string& out) {
        char* text = nullptr;
        const bool found = lib->UrlGet(parsed, which, &text, 0) == CURLUE_OK && text;
        if (found)
            out = text;
        lib->Free(text);
        return found;
    };
    std::string ignored;
    bool ok = lib->UrlSet(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
              part(CURLUPART_SCHEME, address.scheme) && part(CURLUPART_HOST, address.host);
    if (ok) {
        // Stays empty unless the address writes a port, as no default port is asked for.
        part(CURLUPART_PORT, address.port);
        if (!part(CURLUPART_PATH, address.path) || address.path.empty())
            address.path = "/";
        address.hasUser = part(CURLUPART_USER, ignored) || part(CURLUPART_PASSWORD, ignored);
        address.hasQuery = part(CURLUPART_QUERY, ignored);
        address.hasFragment = part(CURLUPART_FRAGMENT, ignored);
    }
    lib->UrlCleanup(parsed);
    if (!ok || (address.scheme != "http" && address.scheme != "https") || address.host.empty()) {
        address = CHttpAddress();
        return notHttp;
    }
    return CStatus::Ok();
}

std::string CHttpAddress::Origin() const {
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

bool CHttpAddress::IsLoopback() const {
    if (host == "localhost" || host == "[::1]" || host == "::1")
        return true;
    // 127.x.y.z written as an address: a name such as "127.example.org" is
    // another machine.
    if (!host.starts_with("127."))
        return false;
    for (char c : host) {
        if ((c < '0' || c > '9') && c != '.')
            return false;
    }
    return true;
}

}  // namespace tabellan
