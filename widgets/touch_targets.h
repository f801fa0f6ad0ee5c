#pragma once

class QScreen;
class QWidget;

namespace tabellan {

// Room for fingers on phone-sized screens. A screen less than
// kPhoneWidthLimit logical pixels wide is a phone's: there every control a
// finger taps (push, tool and link buttons, check boxes, radio buttons,
// edits, combo boxes, spin boxes and spin controls, date and time pickers)
// is at least kMinHeight logical pixels high, and so are the rows of lists
// and the tabs of tab bars. Desktop
// screens keep the program's own figures.
class CTouchTargets {
public:
    static constexpr int kPhoneWidthLimit = 480;
    static constexpr int kMinHeight = 40;

    // Whether `screen` (the primary screen when null) is phone-sized.
    static bool IsPhoneScreen(const QScreen* screen);
    // Whether the screen `widget` stands on (that of its window; the
    // primary screen before it is shown) is phone-sized.
    static bool OnPhone(const QWidget* widget);

    // Gives the controls and list rows among `root`'s descendants at least
    // kMinHeight: raises minimum heights (and maximum heights below it);
    // containers of a fixed height grow to what their layouts then need.
    // Only raises, so calling it again (after controls were added) is
    // harmless. Does not look at the screen: callers decide.
    static void Apply(QWidget* root);
};

}  // namespace tabellan
