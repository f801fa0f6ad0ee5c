#include "storable_text.h"

#include "code_page.h"
#include "utf.h"

namespace tabellan::cli {

std::string Unstorable(const CCodePage& cp, std::u16string_view text) {
    const size_t at = cp.FirstUnencodable(text);
    if (at == std::u16string_view::npos)
        return {};
    const char16_t c = text[at];
    std::string shown = c == 0 ? "U+0000" : '"' + U16ToUtf8(text.substr(at, 1)) + '"';
    if (c >= 0xD800 && c <= 0xDFFF && at + 1 < text.size())
        shown = '"' + U16ToUtf8(text.substr(at, 2)) + '"';
    return "the character " + shown + " cannot be stored in a database (code page " + cp.Name() +
           ")";
}

// Line breaks as the multi-line edit stores them: CR LF.
std::u16string WithCrLf(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (text[i] == u'\n' || text[i] == u'\r')
            out += u"\r\n";
        else
            out += text[i];
    }
    return out;
}

}  // namespace tabellan::cli
