/*
 * Lists a zip archive's members through a handle that lives for one call and is released on every
 * return path.
 */
#include "zip_archive.h"

#include <zip.h>

#include <memory>

namespace tabellan::server {

namespace {

struct SZipCloser {
    // Discarding closes the archive without writing anything back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using CZipPtr = std::unique_ptr<zip_t, SZipCloser>;

CStatus OpenArchive(const std::string& path, CZipPtr& archive) {
    int code = 0;
    archive.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (archive)
        return CStatus::Ok();
    // libzip reports a failed open as a bare code. The message is copied into the status before
    // the error object that owns it is released.
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    CStatus failed(CStatus::ECode::kIoError, path + ": " + zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return failed;
}

}  // namespace

CStatus CZipArchive::List(std::vector<SMember>& members) const {
    members.clear();
    CZipPtr archive;
    if (CStatus opened = OpenArchive(m_path, archive); !opened.IsOk())
        return opened;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0)
            continue;
        // The valid bits tell which fields libzip filled in; the others must not be read.
        if (!(st.valid & ZIP_STAT_NAME) || !st.name || !*st.name)
            continue;
        const std::string name = st.name;
        if (name.back() == '/')
            continue;
        // A member of unknown size is still listed, with size 0.
        members.push_back({name, (st.valid & ZIP_STAT_SIZE) ? st.size : 0});
    }
    return CStatus::Ok();
}

}  // namespace tabellan::server
