#include "curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tabellan {

namespace {

// The library's soname: the ABI these declarations describe.
constexpr const char* kLibraryName = "libcurl.so.4";

std::once_flag g_once;
const CCurlLibrary* g_library = nullptr;
std::string g_error;

template <typename F>
bool Symbol(void* handle, const char* name, F& target, std::string& error) {
    target = reinterpret_cast<F>(::dlsym(handle, name));
    if (!target)
        error = std::string(kLibraryName) + " has no " + name;
    return target != nullptr;
}

}  // namespace

bool CCurlLibrary::Resolve(void* handle, std::string& error) {
    return Symbol(handle, "curl_easy_init", m_easyInit, error) &&
           Symbol(handle, "curl_easy_cleanup", m_easyCleanup, error) &&
           Symbol(handle, "curl_easy_reset", m_easyReset, error) &&
           Symbol(handle, "curl_easy_perform", m_easyPerform, error) &&
           Symbol(handle, "curl_easy_setopt", m_easySetopt, error) &&
           Symbol(handle, "curl_easy_getinfo", m_easyGetinfo, error) &&
           Symbol(handle, "curl_easy_strerror", m_easyStrerror, error) &&
           Symbol(handle, "curl_slist_append", m_slistAppend, error) &&
           Symbol(handle, "curl_slist_free_all", m_slistFreeAll, error) &&
           Symbol(handle, "curl_free", m_free, error) && Symbol(handle, "curl_url", m_url, error) &&
           Symbol(handle, "curl_url_cleanup", m_urlCleanup, error) &&
           Symbol(handle, "curl_url_set", m_urlSet, error) &&
           Symbol(handle, "curl_url_get", m_urlGet, error) &&
           Symbol(handle, "curl_multi_init", m_multiInit, error) &&
           Symbol(handle, "curl_multi_cleanup", m_multiCleanup, error) &&
           Symbol(handle, "curl_multi_add_handle", m_multiAdd, error) &&
           Symbol(handle, "curl_multi_remove_handle", m_multiRemove, error) &&
           Symbol(handle, "curl_multi_perform", m_multiPerform, error) &&
           Symbol(handle, "curl_multi_poll", m_multiPoll, error) &&
           Symbol(handle, "curl_multi_info_read", m_multiInfoRead, error);
}

const CCurlLibrary* CCurlLibrary::Get() {
    std::call_once(g_once, [] {
        void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            g_error = why ? why : std::string("cannot load ") + kLibraryName;
            return;
        }
        // Kept for the program's life: libcurl is not made to be unloaded.
        static CCurlLibrary library;
        std::string error;
        if (!library.Resolve(handle, error)) {
            g_error = error;
            return;
        }
        auto globalInit = reinterpret_cast<CURLcode (*)(long)>(::dlsym(handle, "curl_global_init"));
        if (!globalInit || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            g_error = std::string(kLibraryName) + " did not start";
            return;
        }
        g_library = &library;
    });
    return g_library;
}

std::string CCurlLibrary::LoadError() {
    Get();
    return g_error;
}

}  // namespace tabellan
