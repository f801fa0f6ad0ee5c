// The printed pages below the window: the font widths the layout measures
// with, and the PDF's text strings.
#include <gtest/gtest.h>

#include "font_metrics.h"
#include "pdf_writer.h"
#include "print_layout.h"

using namespace tabellan;

TEST(Print, WidthsAndCutsFollowTheStandardFonts) {
    // "Tabellan": 3835 units in Helvetica, 4057 in Helvetica-Bold; "…" is 1000.
    EXPECT_DOUBLE_EQ(CFontMetrics::Width(u"Tabellan", false, 10), 38.35);
    EXPECT_DOUBLE_EQ(CFontMetrics::Width(u"Tabellan", true, 10), 40.57);
    EXPECT_DOUBLE_EQ(CFontMetrics::Width(u"\u00E9", false, 10),
                     CFontMetrics::Width(u"e", false, 10));
    EXPECT_EQ(CFontMetrics::Elide(u"Tabellan", false, 10, 38.35), u"Tabellan");
    EXPECT_EQ(CFontMetrics::Elide(u"Tabellan", false, 10, 30), u"Tab\u2026");
    EXPECT_EQ(CFontMetrics::Elide(u"Tabellan", false, 10, 5), u"");
}

TEST(Print, PdfStringsAreWinAnsiWithTheirSpecialCharactersEscaped) {
    CPrintDocument doc;
    doc.width = CPrintLayout::kA4Short;
    doc.height = CPrintLayout::kA4Long;
    doc.title = u"T(1)";
    doc.pages.push_back({{{10, 20, 9, false, u"a(b)\\c \u03A9 \u00E9 \u20AC"}}, {}});
    const std::string pdf = CPdfWriter::Write(doc);
    EXPECT_NE(pdf.find("/Title (T\\(1\\))"), std::string::npos);
    EXPECT_NE(pdf.find("BT /F1 9 Tf 10 822 Td (a\\(b\\)\\\\c ? \\351 \\200) Tj ET"),
              std::string::npos)
        << pdf;
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
    // The same pages give the same bytes.
    EXPECT_EQ(CPdfWriter::Write(doc), pdf);
}
