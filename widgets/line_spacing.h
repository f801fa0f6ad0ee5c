#pragma once

class QFontMetrics;
class QTextEdit;

namespace tabellan {

// Room between the lines of a text shown on several lines. The program's
// font (Tahoma, else Liberation Sans) brings no leading of its own, or a
// negative one: lines set at its line spacing let the descenders of one line
// (g, j, p) touch the next line. Wrapped labels (CWrappedLabel), the record
// form's multi-line edits and the read-only texts of the dialogs keep their
// lines LineDistance() apart instead, at every font size and scale.
class CLineSpacing {
public:
    // The distance between the tops of two lines: the font's height, and
    // its descent and a pixel beyond it (at least 3 pixels).
    static int LineDistance(const QFontMetrics& metrics);
    // The room LineDistance() leaves between one line's bottom and the
    // next line's top.
    static int Room(const QFontMetrics& metrics);

    // Gives every paragraph of `edit`'s text that distance for the edit's
    // font; lines the user makes later take it from the paragraph they are
    // made in. Neither a change of the text (no textChanged, the modified
    // flag kept) nor a step of the undo history; the caret stays. Call it
    // again after the text or the font was replaced.
    static void Apply(QTextEdit* edit);
};

}  // namespace tabellan
