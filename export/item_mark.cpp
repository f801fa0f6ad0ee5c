/*
 * Makes and reads back the marks that exported items carry. Fingerprint reduces a text to a hash
 * for comparison, while Find takes the text of an item and returns a named property's value. Find
 * first joins folded lines, then matches the name and finally undoes the escapes, because a fold
 * may fall inside a name or an escape.
 */
#include "export/item_mark.h"

#include <strings.h>

#include <vector>

#include "export/item_uid.h"

namespace tabellan {

std::string CItemMark::Fingerprint(std::string_view text) {
    // The word sets these hashes apart from others made with CItemUid; changing it would make
    // earlier fingerprints differ for the same text.
    CItemUid hash("fingerprint");
    hash.Add(text);
    return hash.Hex();
}

namespace {

// Undoes the text escapes of vCard and iCalendar ("\\n", "\\,", …).
std::string Unescaped(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            out += next == 'n' || next == 'N' ? '\n' : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

std::string CItemMark::Find(std::string_view text, std::string_view name) {
    // The logical lines: a physical line that begins with a space or a tab
    // continues the one before.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view piece = text.substr(at, end - at);
        if (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        // Exactly one blank is dropped: "X-A:12" followed by " 34" becomes "X-A:1234".
        if (!lines.empty() && !piece.empty() && (piece[0] == ' ' || piece[0] == '\t'))
            lines.back() += piece.substr(1);
        else
            lines.emplace_back(piece);
        at = end + 1;
    }
    for (const std::string& line : lines) {
        // The length check keeps the look at the next character in range, and that character must
        // end the name: "X-A" does not match "X-AB:1".
        if (line.size() > name.size() &&
            ::strncasecmp(line.data(), name.data(), name.size()) == 0 &&
            (line[name.size()] == ':' || line[name.size()] == ';')) {
            // Parameters before the colon are passed over: "X-A;VALUE=TEXT:ab" gives "ab". The
            // first matching line wins.
            const size_t colon = line.find(':', name.size());
            if (colon != std::string::npos)
                return Unescaped(std::string_view(line).substr(colon + 1));
        }
    }
    return {};
}

}  // namespace tabellan
