/*
 * Builds an in-memory list of the .pdb and .zip files under a root folder and answers lookups from
 * it. Load gathers and sorts the paths, turns each into an entry with metadata, archive members
 * and two ids, then orders the entries by name and maps file ids to positions. Search and the Find
 * methods hand out pointers into that list, so a pointer must not be kept across another Load.
 */
#include "catalogue_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>

#include "request_target.h"
#include "text_rules.h"
#include "utf.h"

namespace fs = std::filesystem;

namespace tabellan::server {

namespace {

// FNV-1a: a stable number for a path, shown as nine digits.
uint32_t PathHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string ModifiedDate(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    const std::time_t t = st.st_mtime;
    std::tm tm{};
    // UTC, so the date does not depend on the server's time zone.
    gmtime_r(&t, &tm);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &tm);
    return buffer;
}

bool Hidden(const fs::path& relative) {
    // Every part of the path counts, so "a/.b/c.pdb" is hidden through its folder. A ".." part
    // matches too, which leaves out links that resolve outside the root.
    for (const auto& part : relative) {
        const std::string name = part.string();
        if (!name.empty() && name[0] == '.')
            return true;
    }
    return false;
}

}  // namespace

CStatus CCatalogueIndex::Load(const std::string& root, std::vector<std::string>* warnings) {
    // The old list goes first: a Load that then fails leaves the index empty.
    m_entries.clear();
    m_byFileId.clear();
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return {CStatus::ECode::kNotFound, root + ": not a folder"};
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), root, ec);
        if (ec || Hidden(relative)) {
            // Skipping the entry alone would still walk into a hidden folder.
            if (it->is_directory(ec))
                it.disable_recursion_pending();
            ec.clear();
            continue;
        }
        // symlink_status: a link is never followed, inside or out.
        if (!fs::is_regular_file(it->symlink_status(ec)))
            continue;
        const std::string extension = Lower(it->path().extension().string());
        if (extension == ".pdb" || extension == ".zip")
            files.push_back(it->path());
    }
    if (ec)
        return {CStatus::ECode::kIoError, root + ": " + ec.message()};
    // Directory order is unspecified; sorting makes the outcome of id collisions below repeatable
    // for the same files.
    std::sort(files.begin(), files.end());

    std::set<std::string> ids;
    auto uniqueId = [&ids](const std::string& seed) {
        // Brings the hash into 100000000 to 999999999: 0 becomes 100000000 and 899999999 becomes
        // 999999999. A taken number moves on by one, wrapping at the top, and both kinds of id
        // share one set.
        uint32_t hash = PathHash(seed) % 900000000u + 100000000u;
        while (!ids.insert(std::to_string(hash)).second)
            hash = hash == 999999999u ? 100000000u : hash + 1;
        return std::to_string(hash);
    };
    for (const fs::path& file : files) {
        SEntry entry;
        entry.path = file.string();
        entry.relPath = fs::relative(file, root).generic_string();
        if (std::any_of(entry.relPath.begin(), entry.relPath.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
            if (warnings)
                warnings->push_back(entry.path + ": left out (control characters in the name)");
            continue;
        }
        entry.archive = Lower(file.extension().string()) == ".zip";
        entry.size = fs::file_size(file, ec);
        if (ec || entry.size > kMaxFileBytes) {
            if (warnings)
                warnings->push_back(entry.path + ": left out (unreadable or too large)");
            ec.clear();
            continue;
        }
        fs::path metaPath = file;
        metaPath.replace_extension(CEntryMetadata::kExtension);
        // A failed read costs only a warning; the entry stays, with the defaults below.
        if (CStatus read = entry.metadata.Read(metaPath.string()); !read.IsOk() && warnings)
            warnings->push_back(read.Message());
        // A file birds.pdb without a name in its metadata is listed as "birds".
        if (entry.metadata.Get("name").empty())
            entry.metadata.Set("name", file.stem().string());
        if (entry.metadata.Get("updated").empty())
            entry.metadata.Set("updated", ModifiedDate(file));
        entry.name = entry.metadata.Get("name");
        // An archive whose members cannot be listed is dropped before it takes any id.
        if (CStatus listed =
                entry.archive ? CZipArchive(entry.path).List(entry.members) : CStatus::Ok();
            !listed.IsOk()) {
            if (warnings)
                warnings->push_back(listed.Message() + ": left out");
            continue;
        }
        entry.docId = uniqueId("doc:" + entry.relPath);
        entry.fileId = uniqueId("file:" + entry.relPath);
        m_entries.push_back(std::move(entry));
    }
    // Stable, so entries whose names differ only in case stay in path order.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const SEntry& a, const SEntry& b) {
        return ToUpper(Utf8ToU16(a.name)) < ToUpper(Utf8ToU16(b.name));
    });
    // Positions are final only after the sort, so the map is filled last.
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_byFileId[m_entries[i].fileId] = i;
    return CStatus::Ok();
}

std::vector<const CCatalogueIndex::SEntry*> CCatalogueIndex::Search(
    const std::string& title, const std::string& category) const {
    const std::u16string needle = ToUpper(Utf8ToU16(title));
    const std::u16string wanted = Utf8ToU16(category);
    std::vector<const SEntry*> found;
    // An entry must pass both tests, and an empty category skips the second. Results keep the name
    // order of the index.
    for (const SEntry& entry : m_entries) {
        if (!ContainsUpper(Utf8ToU16(entry.name), needle))
            continue;
        if (!wanted.empty() && !EqualsIgnoreCase(Utf8ToU16(entry.metadata.Get("category")), wanted))
            continue;
        found.push_back(&entry);
    }
    return found;
}

const CCatalogueIndex::SEntry* CCatalogueIndex::FindByFileId(const std::string& fileId) const {
    const auto it = m_byFileId.find(fileId);
    return it == m_byFileId.end() ? nullptr : &m_entries[it->second];
}

const CCatalogueIndex::SEntry* CCatalogueIndex::Find(const std::string& docId,
                                                     const std::string& fileId) const {
    // The file id finds the entry and the document id must belong to it, so ids from two different
    // entries give null.
    const SEntry* entry = FindByFileId(fileId);
    return entry && entry->docId == docId ? entry : nullptr;
}

std::vector<std::string> CCatalogueIndex::Categories() const {
    std::map<std::u16string, std::string> byKey;
    for (const SEntry& entry : m_entries) {
        const std::string category = entry.metadata.Get("category");
        // emplace keeps the first spelling: "Birds" followed by "BIRDS" gives one category,
        // "Birds". The upper-case keys also set the order of the result.
        if (!category.empty())
            byKey.emplace(ToUpper(Utf8ToU16(category)), category);
    }
    std::vector<std::string> categories;
    for (auto& [key, category] : byKey)
        categories.push_back(std::move(category));
    return categories;
}

std::string CCatalogueIndex::MemberPath(const SEntry& archive, const CZipArchive::SMember& member) {
    // The file id is all digits, so only the member name needs escaping.
    return "/archive/" + archive.fileId + "/" + CRequestTarget::Escape(member.name, true);
}

std::string CCatalogueIndex::Kilobytes(uint64_t bytes) {
    char buffer[32];
    // 1536 bytes give "1.5", and 51 bytes or fewer give "0.0".
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(bytes) / 1024.0);
    return buffer;
}

}  // namespace tabellan::server
