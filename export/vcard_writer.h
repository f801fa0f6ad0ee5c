#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/contact_record.h"
#include "export/item_mark.h"

namespace tabellan {

// Writes a contact as a vCard 4.0 (RFC 6350) in UTF-8 with CRLF line ends.
// Every property of the contact record has its place: N and FN from the
// names, ORG (company; department), TITLE, typed TEL, EMAIL, ADR (work, home,
// other; the office location as the work address's extended part), URL,
// CATEGORIES (the text split at its commas), BDAY and ANNIVERSARY as dates,
// RELATED for spouse, children and assistant, and NOTE, then the item's mark
// (CItemMark). Every value is escaped as a text, the URL too, since readers
// undo text escapes in every value. Empty texts write nothing, except FN,
// which vCard requires.
class CVCardWriter {
public:
    static constexpr size_t kFoldOctets = 75;  // the RFC's line length, without the CRLF

    // The whole card. REQUIRES: uid is not empty.
    static std::string Write(const CContactRecord& contact, const std::string& uid,
                             const CItemMark& mark = {});

    // A text value escaped: backslash, comma and semicolon get a backslash,
    // line breaks (LF, CR LF or CR) become "\n".
    static std::string EscapeText(std::u16string_view text);
    // One content line folded at kFoldOctets octets (continuations start
    // with one space) without splitting a UTF-8 sequence, ended by CRLF.
    static std::string FoldLine(std::string_view line);
    // "YYYYMMDD" for a day number; empty outside the years 0 to 9999, which
    // vCard cannot write.
    static std::string DateValue(int64_t days1904);
};

}  // namespace tabellan
