/*
 * Measures text by adding up fixed widths per character. Width and Elide both go through
 * CharWidth, which turns a UTF-16 unit into its WinAnsi byte and then looks that byte up, directly
 * or by its base letter, in the table of the chosen weight. Table values are in 1/1000 em and
 * become points only when multiplied by the size and divided by 1000. Units are measured one by
 * one without kerning, so a surrogate pair counts as two "?". All data is constant, so calls do
 * not depend on each other.
 */
#include "font_metrics.h"

namespace tabellan {

namespace {

// Widths in 1/1000 em of the printable ASCII characters 32 … 126, from the
// Adobe font metrics of Helvetica and Helvetica-Bold.
constexpr short kRegular[95] = {278,  278, 355, 556, 556, 889, 667, 191,
                                333,  333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
                                556,  556, 556, 556, 556, 556, 556, 556,
                                556,  556, 278, 278, 584, 584, 584, 556,  // 0-9:;<=>?
                                1015, 667, 667, 722, 722, 667, 611, 778,
                                722,  278, 500, 667, 556, 833, 722, 778,  // @A-O
                                667,  778, 722, 667, 611, 722, 667, 944,
                                667,  667, 611, 278, 278, 278, 469, 556,  // P-Z[\]^_
                                333,  556, 556, 500, 556, 556, 278, 556,
                                556,  222, 222, 500, 222, 833, 556, 556,  // `a-o
                                556,  556, 333, 500, 278, 556, 500, 722,
                                500,  500, 500, 334, 260, 334, 584};  // p-z{|}~
// Laid out like kRegular: entry c - 32 belongs to character c. "A" (65) is entry 33, 722 here
// against 667 in the regular weight.
constexpr short kBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,  //
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,  //
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,  //
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,  //
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,  //
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// Windows-1252 bytes 0x80 … 0x9F and their characters (0 where none).
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The base letter of the Latin-1 letters with diacritics (0xC0 … 0xFF),
// whose widths the fonts give as the base letter's.
constexpr char kBase[64 + 1] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";

double CharWidth(char16_t c, bool bold) {
    const short* table = bold ? kBold : kRegular;
    unsigned char b = CFontMetrics::WinAnsiByte(c);
    // These characters differ from the base letter kBase would give them, so they must be settled
    // before that substitution. In the regular weight "í" would otherwise get the 222 of "i"
    // instead of 278.
    switch (b) {
        case 0xC6:  // Æ
            return 1000;
        case 0xE6:  // æ
            return 889;
        case 0xD7:  // ×
        case 0xF7:  // ÷
            return 584;
        case 0xDF:  // ß
            return 611;
        case 0xEC:  // ì í î ï
        case 0xED:
        case 0xEE:
        case 0xEF:
            return 278;
        default:
            break;
    }
    // "é" is 0xE9, entry 41 of kBase, which is "e", so it gets 556. After this step b is printable
    // ASCII and the table lookup below always applies.
    if (b >= 0xC0)
        b = static_cast<unsigned char>(kBase[b - 0xC0]);
    if (b >= 32 && b <= 126)
        return table[b - 32];
    // Only bytes 0x80 to 0xBF get this far. Those without a case, such as the euro sign, take 556
    // in both weights.
    switch (b) {
        case 0x85:  // …
        case 0x89:  // ‰
        case 0x97:  // —
            return 1000;
        case 0x96:  // –
            return 556;
        case 0x91:
        case 0x92:
            return bold ? 278 : 222;
        case 0xA0:  // no-break space
            return 278;
        default:
            return 556;
    }
}

}  // namespace

unsigned char CFontMetrics::WinAnsiByte(char16_t c) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    // Finds the byte by position: U+2026 is entry 5 and becomes 0x85.
    for (int i = 0; i < 32; ++i) {
        // The test for 0 keeps U+0000 from matching an unused entry and coming back as 0x81.
        if (kHigh[i] != 0 && kHigh[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

double CFontMetrics::Width(std::u16string_view text, bool bold, double size) {
    double units = 0;
    for (char16_t c : text)
        units += CharWidth(c, bold);
    // "Ab" in the regular weight at 10 points is (667 + 556) * 10 / 1000 = 12.23 points.
    return units * size / 1000.0;
}

std::u16string CFontMetrics::Elide(std::u16string_view text, bool bold, double size,
                                   double maxWidth) {
    // Tested on the whole text first, so that text which just fits is not cut to make room for an
    // ellipsis it does not need.
    if (Width(text, bold, size) <= maxWidth)
        return std::u16string(text);
    const double ellipsis = Width(u"\u2026", bold, size);
    std::u16string cut;
    double width = 0;
    for (char16_t c : text) {
        const double w = CharWidth(c, bold) * size / 1000.0;
        // A character is kept only if the ellipsis still fits behind it. "AAAA" at 10 points
        // regular is 26.68 wide; with maxWidth 25 two letters pass (13.34 + 10), the third would
        // need 30.01, and the result is "AA…".
        if (width + w + ellipsis > maxWidth)
            break;
        cut += c;
        width += w;
    }
    if (ellipsis > maxWidth)
        return {};
    return cut + u"\u2026";
}

}  // namespace tabellan
