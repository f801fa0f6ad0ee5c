/*
 * Opens libcurl at run time and fills a table of function pointers, through which the rest of the
 * program calls it. The first call of Load or Get builds a single static object that opens the
 * library, resolves its functions and then starts it. The outcome, good or bad, is kept in that
 * object, and later calls only read it.
 */
#include "curl_library.h"

#include <dlfcn.h>

namespace tabellan {

namespace {

// The library's soname: the ABI these declarations describe.
constexpr const char* kLibraryName = "libcurl.so.4";

CStatus CannotLoad(std::string why) {
    return {CStatus::ECode::kIoError, std::move(why)};
}

// The pointer's type comes from the member passed as `target`. dlsym checks only the name, so each
// member's declaration must match libcurl's signature exactly.
template <typename F>
CStatus Symbol(void* handle, const char* name, F& target) {
    target = reinterpret_cast<F>(::dlsym(handle, name));
    if (!target)
        return CannotLoad(std::string(kLibraryName) + " has no " + name);
    return CStatus::Ok();
}

}  // namespace

CStatus CCurlLibrary::Resolve(void* handle) {
    // Building the list runs all the lookups, in order, before the loop looks at any of them; the
    // first failure in the list is the one returned.
    for (CStatus found : {Symbol(handle, "curl_easy_init", m_easyInit),
                          Symbol(handle, "curl_easy_cleanup", m_easyCleanup),
                          Symbol(handle, "curl_easy_reset", m_easyReset),
                          Symbol(handle, "curl_easy_perform", m_easyPerform),
                          Symbol(handle, "curl_easy_setopt", m_easySetopt),
                          Symbol(handle, "curl_easy_getinfo", m_easyGetinfo),
                          Symbol(handle, "curl_easy_strerror", m_easyStrerror),
                          Symbol(handle, "curl_slist_append", m_slistAppend),
                          Symbol(handle, "curl_slist_free_all", m_slistFreeAll),
                          Symbol(handle, "curl_free", m_free),
                          Symbol(handle, "curl_url", m_url),
                          Symbol(handle, "curl_url_cleanup", m_urlCleanup),
                          Symbol(handle, "curl_url_set", m_urlSet),
                          Symbol(handle, "curl_url_get", m_urlGet),
                          Symbol(handle, "curl_multi_init", m_multiInit),
                          Symbol(handle, "curl_multi_cleanup", m_multiCleanup),
                          Symbol(handle, "curl_multi_add_handle", m_multiAdd),
                          Symbol(handle, "curl_multi_remove_handle", m_multiRemove),
                          Symbol(handle, "curl_multi_perform", m_multiPerform),
                          Symbol(handle, "curl_multi_poll", m_multiPoll),
                          Symbol(handle, "curl_multi_info_read", m_multiInfoRead)}) {
        if (!found.IsOk())
            return found;
    }
    return CStatus::Ok();
}

// The library loaded on first use and kept for the program's life (libcurl
// is not made to be unloaded), or why it could not be loaded.
struct CCurlLibrary::CLoaded {
    CCurlLibrary library;
    CStatus status;

    CLoaded() {
        // RTLD_NOW binds every symbol at once, so an unmet dependency fails here with a reason and
        // not in the middle of a request. RTLD_LOCAL keeps libcurl's symbols from serving
        // libraries loaded later.
        void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            status = CannotLoad(why ? why : std::string("cannot load ") + kLibraryName);
            return;
        }
        if (status = library.Resolve(handle); !status.IsOk())
            return;
        // Looked up apart from the table because it is called just once, here, before any handle
        // can be made: callers get the library only after this constructor has ended.
        auto globalInit = reinterpret_cast<CURLcode (*)(long)>(::dlsym(handle, "curl_global_init"));
        if (!globalInit || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            status = CannotLoad(std::string(kLibraryName) + " did not start");
    }
};

CStatus CCurlLibrary::Load(const CCurlLibrary*& library) {
    // Made once, by the first thread that asks; the others wait for it.
    static const CLoaded loaded;
    // A failed load is remembered too: later calls return the same status and null without trying
    // again.
    library = loaded.status.IsOk() ? &loaded.library : nullptr;
    return loaded.status;
}

const CCurlLibrary* CCurlLibrary::Get() {
    const CCurlLibrary* library = nullptr;
    Load(library).IgnoreError();  // null says it
    return library;
}

}  // namespace tabellan
