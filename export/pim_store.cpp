/*
 * Maps each kind of item to its file extension and content type, and checks UIDs before they serve
 * as names.
 */
#include "export/pim_store.h"

namespace tabellan {

const char* PimFileExtension(EPimKind kind) {
    return kind == EPimKind::kContacts ? ".vcf" : ".ics";
}

const char* PimContentType(EPimKind kind) {
    return kind == EPimKind::kContacts ? "text/vcard; charset=utf-8"
                                       : "text/calendar; charset=utf-8";
}

bool IsPlainUid(const std::string& uid) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files.
    if (uid.empty() || uid[0] == '.')
        return false;
    for (char c : uid) {
        // Explicit ASCII ranges do not depend on the locale.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace tabellan
