#pragma once

#include <QColor>
#include <QCoreApplication>
#include <array>
#include <cstdint>

namespace tabellan {

// Colours travel as COLORREF words, 0x00BBGGRR: blue in bits 16-23, green in
// 8-15, red in 0-7, as the settings store them.
namespace colours {

// The value that stands for "the default colour" (the picker's default box).
inline constexpr uint32_t kDefaultColour = 0xFF000000;

struct CColourEntry {
    uint32_t colour;   // 0x00BBGGRR
    const char* name;  // the English name, for a screen reader (SpokenName)
};

// The 40 colours of the picker's popup, row by row (8 to a row).
inline constexpr int kColourCount = 40;
inline constexpr std::array<CColourEntry, kColourCount> kColourTable = {{
    {0x000000, QT_TRANSLATE_NOOP("colours", "Black")},
    {0x002AA5, QT_TRANSLATE_NOOP("colours", "Brown")},
    {0x404000, QT_TRANSLATE_NOOP("colours", "Dark Olive Green")},
    {0x005500, QT_TRANSLATE_NOOP("colours", "Dark Green")},
    {0x5E0000, QT_TRANSLATE_NOOP("colours", "Dark Teal")},
    {0x8B0000, QT_TRANSLATE_NOOP("colours", "Dark blue")},
    {0x82004B, QT_TRANSLATE_NOOP("colours", "Indigo")},
    {0x282828, QT_TRANSLATE_NOOP("colours", "Dark grey")},
    {0x00008B, QT_TRANSLATE_NOOP("colours", "Dark red")},
    {0x2068FF, QT_TRANSLATE_NOOP("colours", "Orange")},
    {0x008B8B, QT_TRANSLATE_NOOP("colours", "Dark yellow")},
    {0x009300, QT_TRANSLATE_NOOP("colours", "Green")},
    {0x8E8E38, QT_TRANSLATE_NOOP("colours", "Teal")},
    {0xFF0000, QT_TRANSLATE_NOOP("colours", "Blue")},
    {0xC07B7B, QT_TRANSLATE_NOOP("colours", "Blue-grey")},
    {0x666666, QT_TRANSLATE_NOOP("colours", "Grey - 40")},
    {0x0000FF, QT_TRANSLATE_NOOP("colours", "Red")},
    {0x5BADFF, QT_TRANSLATE_NOOP("colours", "Light orange")},
    {0x32CD32, QT_TRANSLATE_NOOP("colours", "Lime")},
    {0x71B33C, QT_TRANSLATE_NOOP("colours", "Sea green")},
    {0xD4FF7F, QT_TRANSLATE_NOOP("colours", "Aqua")},
    {0xC09E7D, QT_TRANSLATE_NOOP("colours", "Light blue")},
    {0x800080, QT_TRANSLATE_NOOP("colours", "Violet")},
    {0x7F7F7F, QT_TRANSLATE_NOOP("colours", "Grey - 50")},
    {0xCBC0FF, QT_TRANSLATE_NOOP("colours", "Pink")},
    {0x00D7FF, QT_TRANSLATE_NOOP("colours", "Gold")},
    {0x00FFFF, QT_TRANSLATE_NOOP("colours", "Yellow")},
    {0x00FF00, QT_TRANSLATE_NOOP("colours", "Bright green")},
    {0xD0E040, QT_TRANSLATE_NOOP("colours", "Turquoise")},
    {0xFFFFC0, QT_TRANSLATE_NOOP("colours", "Skyblue")},
    {0x480048, QT_TRANSLATE_NOOP("colours", "Plum")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("colours", "Light grey")},
    {0xE1E4FF, QT_TRANSLATE_NOOP("colours", "Rose")},
    {0x8CB4D2, QT_TRANSLATE_NOOP("colours", "Tan")},
    {0xE0FFFF, QT_TRANSLATE_NOOP("colours", "Light yellow")},
    {0x98FB98, QT_TRANSLATE_NOOP("colours", "Pale green ")},
    {0xEEEEAF, QT_TRANSLATE_NOOP("colours", "Pale turquoise")},
    {0x8B8368, QT_TRANSLATE_NOOP("colours", "Pale blue")},
    {0xFAE6E6, QT_TRANSLATE_NOOP("colours", "Lavender")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("colours", "White")},
}};

// The name of a colour of the table, for a screen reader; null when the
// colour is not in the table.
inline const char* NameOf(uint32_t colourRef) {
    for (const CColourEntry& entry : kColourTable) {
        if (entry.colour == colourRef)
            return entry.name;
    }
    return nullptr;
}

// The name a screen reader speaks for a colour of the table, in the user's
// language.
inline QString SpokenName(const char* name) {
    return QCoreApplication::translate("colours", name).trimmed();
}

// The colour of a COLORREF (the top byte is ignored).
inline QColor FromColourRef(uint32_t colourRef) {
    return QColor(static_cast<int>(colourRef & 0xFF), static_cast<int>((colourRef >> 8) & 0xFF),
                  static_cast<int>((colourRef >> 16) & 0xFF));
}

// The COLORREF of a colour.
inline uint32_t ToColourRef(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<uint32_t>(rgb.red()) | (static_cast<uint32_t>(rgb.green()) << 8) |
           (static_cast<uint32_t>(rgb.blue()) << 16);
}

}  // namespace colours
}  // namespace tabellan
