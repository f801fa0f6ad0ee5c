#pragma once

#include <string>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// What a printed page holds, in points from its top left corner: texts
// (at their baseline's left end, in Helvetica or Helvetica-Bold) and
// lines. The PDF writer and the window's printing draw the same pages.
struct CPrintText {
    double x = 0;
    double y = 0;
    double size = 9;
    bool bold = false;
    std::u16string text;
};

struct CPrintLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct CPrintPage {
    std::vector<CPrintText> texts;
    std::vector<CPrintLine> lines;
};

struct CPrintDocument {
    double width = 0;
    double height = 0;
    std::u16string title;
    std::vector<CPrintPage> pages;
};

// Lays the record list out on A4 pages as the list shows it: the records
// at the given positions of the visible list, in that order, with the given
// fields as columns, each as wide in points as its column is in the list's
// pixels, as many as fit the page's width (the first always; a value wider
// than its column is cut with "…"; Number and Sequence right-aligned). Each
// page has the database name and `dateText` at the top, the column titles,
// and "Page N of M" at the bottom. An empty list gives one page with the
// titles.
class CPrintLayout {
public:
    enum class EOrientation { kAuto, kPortrait, kLandscape };

    static constexpr double kA4Short = 595;  // points
    static constexpr double kA4Long = 842;
    static constexpr double kMargin = 36;
    static constexpr double kTextSize = 9;
    static constexpr double kTitleSize = 12;
    static constexpr double kFooterSize = 8;
    static constexpr double kRowHeight = 12;
    static constexpr double kCellPadding = 3;

    // kAuto: portrait when the columns fit its width, else landscape.
    static CPrintDocument Layout(const CTBLDatabase& db, const std::vector<int>& records,
                                 const std::vector<int>& fields, EOrientation orientation,
                                 const std::u16string& dateText);
    // Every visible record and every field, as the command line prints.
    static CPrintDocument LayoutAll(const CTBLDatabase& db, EOrientation orientation,
                                    const std::u16string& dateText);
    // The fields' columns' total width in points.
    static double ColumnsWidth(const CTBLDatabase& db, const std::vector<int>& fields);
};

}  // namespace tabellan
