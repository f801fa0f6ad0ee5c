#pragma once

class QRect;
class QScreen;
class QWidget;

namespace tabellan {

// Room for fingers on phone-sized screens. A screen less than
// kPhoneWidthLimit logical pixels wide is a phone's: there every control a
// finger taps (push, tool and link buttons, check boxes, radio buttons,
// edits, combo boxes, spin boxes and spin controls, date and time pickers)
// is at least kMinHeight logical pixels high, and so are the rows of lists,
// the titles of lists that sort when tapped, the tabs of tab bars, the
// items of menu bars and their menus; the buttons of tool bars are at least
// kMinHeight square. Desktop screens keep the program's own figures.
class CTouchTargets {
public:
    static constexpr int kPhoneWidthLimit = 480;
    static constexpr int kMinHeight = 40;

    // Whether a screen whose available area is `available` is phone-sized.
    static bool IsPhoneArea(const QRect& available);
    // Whether `screen` (the primary screen when null) is phone-sized.
    static bool IsPhoneScreen(const QScreen* screen);
    // Whether the screen `widget` stands on (that of its window; the
    // primary screen before it is shown) is phone-sized.
    static bool OnPhone(const QWidget* widget);

    // Gives the controls, list rows, tool buttons, menu bars and menus
    // among `root`'s descendants at least kMinHeight: raises minimum heights
    // (and maximum heights below it); containers of a fixed height grow to
    // what their layouts then need.
    // Only raises, so calling it again (after controls were added) is
    // harmless. Does not look at the screen: callers decide.
    static void Apply(QWidget* root);
};

}  // namespace tabellan
