// New databases: the defaults of a new file, the path rule and creation.
#include "new_file_rule.h"

#include <cstring>

#include "file_io.h"
#include "schema_rules.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan {

using namespace pdb;

namespace {

// The position is the category number: InitNew writes entry i into name slot i of the app-info
// block, so reordering the list renumbers the categories.
constexpr const char* kCategoryNames[] = {
    "Unfiled",     "FieldLabels", "DataRecords",  "DataRecordsFout",
    "Preferences", "DataType",    "FieldLengths",
};

}  // namespace

// Clears both blocks before filling them, so whatever is not set here stays zero. It overwrites
// earlier header and app-info content and must therefore run before anything else is stored there.
void CNewFileRule::InitNew(bool isNew) {
    m_db.File().SetNew(isNew);
    std::array<uint8_t, kHeaderSize>& header = m_db.Info().HeaderBytes();
    header.fill(0);
    // The limit of kHdrNameSize - 1, together with the zero fill, keeps a terminating zero after
    // the longest name.
    const std::string name = m_db.CodePage().EncodeCut(m_db.File().GetName(), kHdrNameSize - 1);
    std::memcpy(header.data() + kHdrName, name.data(), name.size());
    Put16(header.data() + kHdrAttributes, kNewDatabaseAttributes);
    std::memcpy(header.data() + kHdrType, kTypeCreator, 4);
    std::memcpy(header.data() + kHdrCreator, kTypeCreator, 4);

    std::array<uint8_t, kAppInfoSize>& appInfo = m_db.Info().AppInfoBytes();
    appInfo.fill(0);
    for (size_t i = 0; i < std::size(kCategoryNames); ++i) {
        std::strncpy(
            reinterpret_cast<char*>(appInfo.data()) + kAiCategoryNames + i * kAiCategoryNameSize,
            kCategoryNames[i], kAiCategoryNameSize - 1);
    }
    // Categories 0 to 15 get their own number as id, so the last unique id recorded below is 15.
    for (uint8_t i = 0; i < 16; ++i)
        appInfo[kAiCategoryIds + i] = i;
    appInfo[kAiLastUniqueId] = 15;
    Put16(appInfo.data() + kAiSettingsVersion, kSettingsVersion);
    // An empty sort slot is marked by 0xFF in its first byte; its other bytes stay zero.
    for (int k = 0; k < CSortKeys::kMaxSortKeys; ++k)
        appInfo[kAiSortSlots + k * kSortSlotSize] = 0xFF;
}

// `path` is written only on success. The folder is "." without storage locations, otherwise the
// documents folder unless a storage card is chosen.
CStatus CNewFileRule::MakeDatabasePath(const std::u16string& name, std::string& path) const {
    if (CStatus s = CheckDatabaseName(m_db.CodePage(), name); !s.IsOk())
        return s;
    std::string folder = m_locations ? m_locations->DocumentsFolder() : std::string(".");
    if (m_locations) {
        const int ndx = m_locations->LocationNdx();
        if (ndx > 0) {
            const std::vector<std::string> cards = m_locations->StorageCards();
            // Cards are counted from 1, and an index past the list, as when a card is gone, falls
            // back to the documents folder. With two cards, 2 picks cards[1] and 3 the documents
            // folder.
            if (static_cast<size_t>(ndx) <= cards.size())
                folder = cards[static_cast<size_t>(ndx) - 1];
        }
    }
    // Trailing slashes go, but a lone "/" stays. The next step treats it as empty, so that a file
    // in the root becomes "/Books.pdb" and not "//Books.pdb".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    path = (folder == "/" ? "" : folder) + "/" + U16ToUtf8(name);
    // The extension is compared in upper case, so "Books.PDB" keeps its own ending while "Books"
    // becomes "Books.pdb".
    const std::u16string tail = ToUpper(name.size() >= 4 ? name.substr(name.size() - 4) : name);
    if (tail != u".PDB")
        path += ".pdb";
    return {};
}

CStatus CNewFileRule::IsNameAvailable(const std::u16string& name) const {
    std::string path;
    if (CStatus s = MakeDatabasePath(name, path); !s.IsOk())
        return s;
    if (CStatus s = IsPathAvailable(path); !s.IsOk())
        return s;
    // Checked now, so that the field definitions are not made in vain.
    const size_t slash = path.rfind('/');
    // MakeDatabasePath always puts a slash before the name, so the search cannot fail here. A
    // slash at position 0 means the root folder.
    return CheckWritableFolder(slash == 0 ? "/" : path.substr(0, slash));
}

CStatus CNewFileRule::IsPathAvailable(const std::string& path) {
    if (PathExists(path))
        return {CStatus::ECode::kExists, msg::kNameExists};
    const size_t slash = path.rfind('/');
    // Unlike the paths from MakeDatabasePath, one given directly may have no slash; it then lies
    // in the current folder.
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The result is the name as it is spelled on disk, which the message shows because it differs
    // from the one asked for.
    if (const std::string taken = FindNameIgnoringCase(folder, name); !taken.empty())
        return {CStatus::ECode::kExists,
                "A database named \"" + taken +
                    "\" already exists at this location; names that differ only in case "
                    "would be the same file on the handheld or a storage card."};
    return {};
}

// Relies on InitNew for the rest of the header and replaces only the name. It does not ask
// IsNameAvailable; that is a separate call for the caller to make first.
CStatus CNewFileRule::CreateFile(const std::u16string& name) {
    std::string path;
    if (CStatus s = MakeDatabasePath(name, path); !s.IsOk())
        return s;
    CDatabaseFile& file = m_db.File();
    file.SetPath(path);
    // Needs the path set just before, and GetName below needs the name this derives from it.
    file.SetNameFromPath();
    std::array<uint8_t, kHeaderSize>& header = m_db.Info().HeaderBytes();
    // The whole field is cleared first, or a shorter name would keep the end of the old one:
    // "Cars" over "Untitled" would read "Carstled".
    std::memset(header.data() + kHdrName, 0, kHdrNameSize);
    const std::string headerName = m_db.CodePage().EncodeCut(file.GetName(), kHdrNameSize - 1);
    std::memcpy(header.data() + kHdrName, headerName.data(), headerName.size());
    return file.Save();
}

}  // namespace tabellan
