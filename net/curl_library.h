#pragma once

#include <curl/curl.h>

#include <string>

#include "status.h"

namespace tabellan {

// libcurl, loaded when a program first goes online rather than linked into
// it (only the net room includes this header). Linked, it and its dependencies (TLS, Kerberos,
// LDAP, IDN …) are loaded and initialised at every start, which costs a short command-line run more
// than its work; most runs never go online.
//
// Load() loads the library once (dlopen of libcurl.so.4, then
// curl_global_init) and hands it out, or says why it cannot be loaded; Get()
// returns it, or null when it cannot be loaded. The object lives until the
// program ends. Thread-safe: loading happens once; the calls are libcurl's
// own.
class CCurlLibrary {
public:
    // The library in `library`; kIoError, with the system's reason as the
    // message, when it cannot be loaded.
    static CStatus Load(const CCurlLibrary*& library);
    static const CCurlLibrary* Get();

    CURL* EasyInit() const { return m_easyInit(); }
    void EasyCleanup(CURL* curl) const { m_easyCleanup(curl); }
    void EasyReset(CURL* curl) const { m_easyReset(curl); }
    CURLcode EasyPerform(CURL* curl) const { return m_easyPerform(curl); }
    template <typename T>
    CURLcode EasySetopt(CURL* curl, CURLoption option, T value) const {
        return m_easySetopt(curl, option, value);
    }
    template <typename T>
    CURLcode EasyGetinfo(CURL* curl, CURLINFO info, T* value) const {
        return m_easyGetinfo(curl, info, value);
    }
    const char* EasyStrerror(CURLcode code) const { return m_easyStrerror(code); }
    curl_slist* SlistAppend(curl_slist* list, const char* text) const {
        return m_slistAppend(list, text);
    }
    void SlistFreeAll(curl_slist* list) const { m_slistFreeAll(list); }
    void Free(void* p) const { m_free(p); }
    CURLU* Url() const { return m_url(); }
    void UrlCleanup(CURLU* url) const { m_urlCleanup(url); }
    CURLUcode UrlSet(CURLU* url, CURLUPart part, const char* text, unsigned int flags) const {
        return m_urlSet(url, part, text, flags);
    }
    CURLUcode UrlGet(const CURLU* url, CURLUPart part, char** text, unsigned int flags) const {
        return m_urlGet(url, part, text, flags);
    }
    CURLM* MultiInit() const { return m_multiInit(); }
    void MultiCleanup(CURLM* multi) const { m_multiCleanup(multi); }
    CURLMcode MultiAddHandle(CURLM* multi, CURL* curl) const { return m_multiAdd(multi, curl); }
    CURLMcode MultiRemoveHandle(CURLM* multi, CURL* curl) const {
        return m_multiRemove(multi, curl);
    }
    CURLMcode MultiPerform(CURLM* multi, int* running) const {
        return m_multiPerform(multi, running);
    }
    CURLMcode MultiPoll(CURLM* multi, int timeoutMs) const {
        return m_multiPoll(multi, nullptr, 0, timeoutMs, nullptr);
    }
    CURLMsg* MultiInfoRead(CURLM* multi, int* left) const { return m_multiInfoRead(multi, left); }

    CCurlLibrary(const CCurlLibrary&) = delete;
    CCurlLibrary& operator=(const CCurlLibrary&) = delete;

private:
    struct CLoaded;  // the one loaded library
    CCurlLibrary() = default;
    // Resolves every function from the opened library; the one missing,
    // if any.
    CStatus Resolve(void* handle);

    CURL* (*m_easyInit)() = nullptr;
    void (*m_easyCleanup)(CURL*) = nullptr;
    void (*m_easyReset)(CURL*) = nullptr;
    CURLcode (*m_easyPerform)(CURL*) = nullptr;
    CURLcode (*m_easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*m_easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*m_easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*m_slistAppend)(curl_slist*, const char*) = nullptr;
    void (*m_slistFreeAll)(curl_slist*) = nullptr;
    void (*m_free)(void*) = nullptr;
    CURLU* (*m_url)() = nullptr;
    void (*m_urlCleanup)(CURLU*) = nullptr;
    CURLUcode (*m_urlSet)(CURLU*, CURLUPart, const char*, unsigned int) = nullptr;
    CURLUcode (*m_urlGet)(const CURLU*, CURLUPart, char**, unsigned int) = nullptr;
    CURLM* (*m_multiInit)() = nullptr;
    CURLMcode (*m_multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*m_multiAdd)(CURLM*, CURL*) = nullptr;
    CURLMcode (*m_multiRemove)(CURLM*, CURL*) = nullptr;
    CURLMcode (*m_multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*m_multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*) = nullptr;
    CURLMsg* (*m_multiInfoRead)(CURLM*, int*) = nullptr;
};

}  // namespace tabellan
