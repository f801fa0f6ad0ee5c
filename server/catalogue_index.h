#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entry_metadata.h"
#include "zip_archive.h"

namespace tabellan::server {

// The entries of a catalogue folder: every regular ".pdb" file is a single
// entry, every regular ".zip" file an archive entry whose file members are
// listed; files and folders whose names start with "." and symbolic links
// are left out, so nothing outside the folder is ever served. Entry ids
// are derived from the path inside the folder and stay the same across
// restarts. Immutable once loaded: many threads may read it.
class CCatalogueIndex {
public:
    // Files larger than this are left out of the catalogue.
    static constexpr uint64_t kMaxFileBytes = 64 * 1024 * 1024;

    struct SEntry {
        std::string docId;
        std::string fileId;
        std::string name;     // shown name (UTF-8)
        std::string path;     // full path of the file
        std::string relPath;  // path inside the folder, the download counter's key
        bool archive = false;
        uint64_t size = 0;
        CEntryMetadata metadata;
        std::vector<CZipArchive::SMember> members;
    };

    // Scans the folder and its subfolders. Unreadable files are left out
    // and named in *warnings.
    CStatus Load(const std::string& root, std::vector<std::string>* warnings);

    // Entries whose name contains the title (ignoring case) and whose
    // category equals the category (ignoring case); empty texts match all.
    // In name order.
    std::vector<const SEntry*> Search(const std::string& title, const std::string& category) const;
    const SEntry* FindByFileId(const std::string& fileId) const;
    const SEntry* Find(const std::string& docId, const std::string& fileId) const;
    size_t Size() const { return m_entries.size(); }
    // The categories the entries name, each once, in order ignoring case.
    std::vector<std::string> Categories() const;

    // The path on the server that downloads the member (what the member
    // list hands out): "/archive/FILE_ID/NAME", the name escaped.
    static std::string MemberPath(const SEntry& archive, const CZipArchive::SMember& member);
    // A size in kilobytes with one decimal, as the protocol shows it.
    static std::string Kilobytes(uint64_t bytes);

private:
    std::vector<SEntry> m_entries;  // in name order
    std::map<std::string, size_t> m_byFileId;
};

}  // namespace tabellan::server
