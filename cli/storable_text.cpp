#include "storable_text.h"

#include "code_page.h"

namespace tabellan::cli {

std::string Unstorable(const CCodePage& cp, std::u16string_view text) {
    return cp.UnstorableReason(text);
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
