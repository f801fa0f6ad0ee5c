/*
 * Turns server names into usable file names and finds a free variant when one is taken.
 */
#include "download_name.h"

#include <sys/stat.h>

namespace tabellan {

namespace {

constexpr size_t kMaxFileNameBytes = 255;

// lstat does not follow links, so a link with a missing target still counts as existing.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

// "../a:b" with ".pdb" becomes "..-a_b", then "-a_b.pdb". The unsigned char lets UTF-8 bytes from
// 0x80 up pass unchanged.
std::optional<std::string> DownloadFileName(const std::string& name, const std::string& suffix) {
    std::string clean;
    clean.reserve(name.size() + suffix.size());
    for (unsigned char c : name) {
        if (c == '\\' || c == '/')
            clean += '-';
        else if (c == ':' || c < 0x20 || c == 0x7F)
            clean += '_';
        else
            clean += static_cast<char>(c);
    }
    // A leading dot would hide the file (and "." and ".." name folders).
    const size_t visible = clean.find_first_not_of(". ");
    clean.erase(0, visible == std::string::npos ? clean.size() : visible);
    // Tested before the suffix is added, or "..." would become the hidden file ".pdb".
    if (clean.empty())
        return std::nullopt;
    clean += suffix;
    // Counts bytes, suffix included: 251 + 4 fits, 252 + 4 is refused.
    if (clean.size() > kMaxFileNameBytes)
        return std::nullopt;
    return clean;
}

std::string FreeFileName(const std::string& folder, const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? fileName.substr(0, dot) : fileName;
    const std::string extension = hasExtension ? fileName.substr(dot) : "";
    // "a.b.pdb" gives "a.b (2).pdb", then "a.b (3).pdb".
    for (int n = 2;; ++n) {
        const std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
        if (!Exists(folder + candidate))
            return candidate;
    }
}

}  // namespace tabellan
