/*
 * Turns records and fields of a database into page descriptions, with positions in points measured
 * from the top left corner. Layout settles the orientation first, as the page size, the columns
 * that fit and the rows per page all follow from it. It then fills page after page with header,
 * column titles, rows and footer. LayoutAll only builds full index lists and hands them to Layout.
 * No state is kept between calls, and nothing is drawn here: the result is a plain document.
 */
#include "print_layout.h"

#include <algorithm>

#include "font_metrics.h"
#include "tbl_database.h"
#include "text_rules.h"

namespace tabellan {

namespace {

// A column that got a place on the page. The width can be less than the list's when the first
// column had to be cut, and `right` means right-aligned, not an edge.
struct CPlacedColumn {
    int field;
    double left;
    double width;
    bool right;
};

std::u16string PageText(int page, int pages) {
    const std::string text = "Page " + std::to_string(page) + " of " + std::to_string(pages);
    // The text is plain ASCII, so widening it char by char gives valid UTF-16.
    return std::u16string(text.begin(), text.end());
}

}  // namespace

// Skips unknown fields and counts negative widths as 0, just as Layout does when placing columns;
// the two must agree or kAuto would choose by a wrong total.
double CPrintLayout::ColumnsWidth(const CTBLDatabase& db, const std::vector<int>& fields) {
    double total = 0;
    for (int f : fields) {
        if (const CTBLColumn* column = db.Columns().GetColumn(f))
            total += std::max(0, column->GetWidth());
    }
    return total;
}

CPrintDocument CPrintLayout::LayoutAll(const CTBLDatabase& db, EOrientation orientation,
                                       const std::u16string& dateText) {
    std::vector<int> records(static_cast<size_t>(db.Records().GetRecordCount()));
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = static_cast<int>(i);
    std::vector<int> fields(static_cast<size_t>(db.Columns().GetColumnCount()));
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = static_cast<int>(i);
    return Layout(db, records, fields, orientation, dateText);
}

CPrintDocument CPrintLayout::Layout(const CTBLDatabase& db, const std::vector<int>& records,
                                    const std::vector<int>& fields, EOrientation orientation,
                                    const std::u16string& dateText) {
    CPrintDocument doc;
    doc.title = db.File().GetName();
    // Portrait leaves 595 - 72 = 523 points: a total of 523 stays portrait, 524 turns the page.
    if (orientation == EOrientation::kAuto)
        orientation = ColumnsWidth(db, fields) <= kA4Short - 2 * kMargin ? EOrientation::kPortrait
                                                                         : EOrientation::kLandscape;
    const bool landscape = orientation == EOrientation::kLandscape;
    doc.width = landscape ? kA4Long : kA4Short;
    doc.height = landscape ? kA4Short : kA4Long;
    const double right = doc.width - kMargin;

    // The columns that fit, the first in any case.
    std::vector<CPlacedColumn> columns;
    double x = kMargin;
    for (int f : fields) {
        const CTBLColumn* column = db.Columns().GetColumn(f);
        if (!column)
            continue;
        double width = std::max(0, column->GetWidth());
        // A first column that is too wide is cut to the margin. A later one ends the table, so no
        // narrower column behind it moves up: widths 300, 300, 100 on portrait print only the
        // first.
        if (x + width > right) {
            if (!columns.empty())
                break;
            width = right - x;
        }
        const int type = column->GetType();
        columns.push_back({f, x, width, type == kFieldNumber || type == kFieldSequence});
        x += width;
    }
    const double tableRight = columns.empty() ? right : x;

    // Rows per page: below the header and titles, above the footer.
    const double headerBottom = kMargin + kTitleSize + 6;
    const double titlesBaseline = headerBottom + kRowHeight;
    const double firstRow = titlesBaseline + 4 + kRowHeight;
    const double lastBaseline = doc.height - kMargin - kFooterSize - 8;
    // The first row needs no step, hence the + 1. Portrait: (790 - 82) / 12 = 59, so 60 rows;
    // landscape: (543 - 82) / 12 = 38.4, so 39.
    const int perPage = std::max(1, static_cast<int>((lastBaseline - firstRow) / kRowHeight) + 1);
    // Rounds up: with 60 rows a page, 61 records give 120 / 60 = 2 pages. No records give 59 / 60
    // = 0, raised to 1.
    const int pages =
        std::max(1, static_cast<int>((records.size() + static_cast<size_t>(perPage) - 1) /
                                     static_cast<size_t>(perPage)));

    auto cell = [&](CPrintPage& page, const CPlacedColumn& c, double baseline,
                    const std::u16string& value, bool bold) {
        const double room = std::max(0.0, c.width - 2 * kCellPadding);
        const std::u16string shown = CFontMetrics::Elide(value, bold, kTextSize, room);
        if (shown.empty())
            return;
        const double w = CFontMetrics::Width(shown, bold, kTextSize);
        // Uses the width of the text after cutting. For a column at 36, 60 wide, a text of 20
        // starts at 73 right-aligned, at 39 otherwise.
        const double left = c.right ? c.left + c.width - kCellPadding - w : c.left + kCellPadding;
        page.texts.push_back({left, baseline, kTextSize, bold, shown});
    };

    for (int p = 0; p < pages; ++p) {
        CPrintPage page;
        page.texts.push_back({kMargin, kMargin + kTitleSize, kTitleSize, true, doc.title});
        const double dateWidth = CFontMetrics::Width(dateText, false, kTextSize);
        page.texts.push_back({right - dateWidth, kMargin + kTitleSize, kTextSize, false, dateText});
        page.lines.push_back({kMargin, headerBottom, right, headerBottom});
        for (const CPlacedColumn& c : columns)
            cell(page, c, titlesBaseline, db.Columns().GetColumn(c.field)->GetName(), true);
        page.lines.push_back({kMargin, titlesBaseline + 4, tableRight, titlesBaseline + 4});
        const size_t first = static_cast<size_t>(p) * static_cast<size_t>(perPage);
        // The last page may be partly filled; with no records the range is empty and only the
        // titles print.
        const size_t last = std::min(records.size(), first + static_cast<size_t>(perPage));
        double baseline = firstRow;
        for (size_t i = first; i < last; ++i) {
            for (const CPlacedColumn& c : columns) {
                const std::u16string shown = db.Values().GetDisplayText(records[i], c.field);
                cell(page, c, baseline, std::u16string(FirstLine(shown)), false);
            }
            baseline += kRowHeight;
        }
        const std::u16string footer = PageText(p + 1, pages);
        const double footerWidth = CFontMetrics::Width(footer, false, kFooterSize);
        page.texts.push_back(
            {(doc.width - footerWidth) / 2, doc.height - kMargin, kFooterSize, false, footer});
        doc.pages.push_back(std::move(page));
    }
    return doc;
}

}  // namespace tabellan
