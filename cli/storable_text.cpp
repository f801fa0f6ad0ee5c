#include "storable_text.h"

namespace tabellan::cli {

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
