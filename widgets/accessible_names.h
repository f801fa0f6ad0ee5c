#pragma once

class QString;
class QWidget;

namespace tabellan {

// Names for a screen reader. Assign() gives every focusable control under
// `root` that has no accessible name one from what the eye reads beside it:
// the text of the label whose buddy it is, else of the nearest label on its
// left at the same height or just above it, else its tool tip. A control
// that carries its own text (a button, a check box) is left to Qt, which
// reads that text.
class CAccessibleNames {
public:
    static void Assign(QWidget* root);
    // The name a label's text gives (mnemonic marks and the trailing colon
    // removed).
    static QString FromLabel(const QString& text);
};

}  // namespace tabellan
