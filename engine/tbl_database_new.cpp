// New databases: the defaults of a new file, the path rule and creation.
#include <cstring>

#include "file_io.h"
#include "schema_rules.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan {

using namespace pdb;

namespace {

// A name's position is its category number, because InitNew writes entry i into slot i; reordering
// the list would renumber the categories.
constexpr const char* kCategoryNames[] = {
    "Unfiled",     "FieldLabels", "DataRecords",  "DataRecordsFout",
    "Preferences", "DataType",    "FieldLengths",
};

}  // namespace

// Fills the header and the app info block in memory only. m_name and m_codePage must be set before
// the call, since the header name is encoded from them.
void CTBLDatabase::InitNew(bool isNew) {
    m_isNew = isNew;
    m_header.fill(0);
    // Cutting at one byte less than the field leaves a zero from the fill above as terminator; the
    // memcpy adds none.
    const std::string name = m_codePage->EncodeCut(m_name, kHdrNameSize - 1);
    std::memcpy(m_header.data() + kHdrName, name.data(), name.size());
    Put16(m_header.data() + kHdrAttributes, kNewDatabaseAttributes);
    std::memcpy(m_header.data() + kHdrType, kTypeCreator, 4);
    std::memcpy(m_header.data() + kHdrCreator, kTypeCreator, 4);

    m_appInfo.fill(0);
    for (size_t i = 0; i < std::size(kCategoryNames); ++i) {
        // strncpy writes no terminator when it cuts a name, so the last byte of each slot relies
        // on the earlier fill.
        std::strncpy(
            reinterpret_cast<char*>(m_appInfo.data()) + kAiCategoryNames + i * kAiCategoryNameSize,
            kCategoryNames[i], kAiCategoryNameSize - 1);
    }
    for (uint8_t i = 0; i < 16; ++i)
        m_appInfo[kAiCategoryIds + i] = i;
    // Matches the highest id handed out by the loop above.
    m_appInfo[kAiLastUniqueId] = 15;
    Put16(m_appInfo.data() + kAiSettingsVersion, kSettingsVersion);
    for (int k = 0; k < kMaxSortKeys; ++k)
        m_appInfo[kAiSortSlots + k * kSortSlotSize] = 0xFF;
}

// Sets path only on success; a rejected name leaves the caller's string untouched.
CStatus CTBLDatabase::MakeDatabasePath(const std::u16string& name, std::string& path) const {
    if (CStatus s = CheckDatabaseName(*m_codePage, name); !s.IsOk())
        return s;
    std::string folder = m_locations ? m_locations->DocumentsFolder() : std::string(".");
    if (m_locations) {
        // Card numbers start at 1: 2 selects cards[1]. Zero, a negative number or one beyond the
        // list keeps the documents folder.
        const int ndx = m_locations->LocationNdx();
        if (ndx > 0) {
            const std::vector<std::string> cards = m_locations->StorageCards();
            if (static_cast<size_t>(ndx) <= cards.size())
                folder = cards[static_cast<size_t>(ndx) - 1];
        }
    }
    // "/card//" becomes "/card", while a lone "/" survives for the root case below.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    path = (folder == "/" ? "" : folder) + "/" + U16ToUtf8(name);
    // The extension is compared without case, so "Notes.Pdb" stays as typed and "ab" becomes
    // "ab.pdb".
    const std::u16string tail = ToUpper(name.size() >= 4 ? name.substr(name.size() - 4) : name);
    if (tail != u".PDB")
        path += ".pdb";
    return {};
}

CStatus CTBLDatabase::IsNameAvailable(const std::u16string& name) const {
    std::string path;
    if (CStatus s = MakeDatabasePath(name, path); !s.IsOk())
        return s;
    if (CStatus s = IsPathAvailable(path); !s.IsOk())
        return s;
    // Checked now, so that the field definitions are not made in vain.
    const size_t slash = path.rfind('/');
    // MakeDatabasePath always puts in a slash, so rfind succeeds; at position 0 the substring
    // would be empty, hence the explicit root.
    return CheckWritableFolder(slash == 0 ? "/" : path.substr(0, slash));
}

CStatus CTBLDatabase::IsPathAvailable(const std::string& path) {
    if (PathExists(path))
        return {CStatus::ECode::kExists, msg::kNameExists};
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The exact test above misses "notes.pdb" beside "Notes.pdb" on a case-sensitive file system;
    // this search finds it.
    if (const std::string taken = FindNameIgnoringCase(folder, name); !taken.empty())
        return {CStatus::ECode::kExists,
                "A database named \"" + taken +
                    "\" already exists at this location; names that differ only in case "
                    "would be the same file on the handheld or a storage card."};
    return {};
}

CStatus CTBLDatabase::CreateFile(const std::u16string& name) {
    std::string path;
    if (CStatus s = MakeDatabasePath(name, path); !s.IsOk())
        return s;
    m_path = path;
    SetNameFromPath();
    // Clearing the whole field first keeps the tail of a longer earlier name from showing after a
    // shorter one.
    std::memset(m_header.data() + kHdrName, 0, kHdrNameSize);
    const std::string headerName = m_codePage->EncodeCut(m_name, kHdrNameSize - 1);
    std::memcpy(m_header.data() + kHdrName, headerName.data(), headerName.size());
    return Save();
}

}  // namespace tabellan
