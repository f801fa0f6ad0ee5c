#pragma once

#include <string>
#include <string_view>

namespace tabellan {

// The advance widths of the standard PDF fonts Helvetica and Helvetica-Bold
// (base-14, no embedding), as their Adobe font metrics give them, for the
// characters of WinAnsiEncoding. A letter with a diacritic takes its base
// letter's width; a character WinAnsi cannot show prints as "?" and is
// measured so. Liberation Sans, which the window prints with, has the same
// widths, so a layout measured here holds on paper too.
class CFontMetrics {
public:
    // The width of `text` at `size` points, in points.
    static double Width(std::u16string_view text, bool bold, double size);
    // `text` cut so that it fits `maxWidth` points, with "…" at the end when
    // it had to be cut (nothing at all when not even "…" fits).
    static std::u16string Elide(std::u16string_view text, bool bold, double size, double maxWidth);
    // The WinAnsi byte of a character; '?' for one WinAnsi has not.
    static unsigned char WinAnsiByte(char16_t c);
};

}  // namespace tabellan
