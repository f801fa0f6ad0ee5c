/*
 * Cuts two four-byte codes out of the raw header and resets the stored blocks.
 */
#include "database_info.h"

namespace tabellan {

std::string CDatabaseInfo::GetTypeCode() const {
    // The explicit length keeps zero bytes: after Clear() this gives four NULs, not an empty
    // string.
    return std::string(reinterpret_cast<const char*>(m_header.data()) + pdb::kHdrType, 4);
}

std::string CDatabaseInfo::GetCreatorCode() const {
    return std::string(reinterpret_cast<const char*>(m_header.data()) + pdb::kHdrCreator, 4);
}

void CDatabaseInfo::Clear() {
    m_header.fill(0);
    m_appInfo.fill(0);
    m_infoText.clear();
}

}  // namespace tabellan
