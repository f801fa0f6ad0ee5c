/*
 * Builds a PDF 1.4 file in memory from laid-out pages: five fixed objects, two more for each page,
 * then the cross-reference table and the trailer. An object's number is its place in one vector
 * plus one, so the order in which objects are added and the numbers written in references must
 * change together. WriteFile passes the finished bytes to a file sink.
 */
#include "pdf_writer.h"

#include <cstdio>
#include <vector>

#include "file_io.h"
#include "font_metrics.h"
#include "print_layout.h"

namespace tabellan {

namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", value);
    std::string s = text;
    // Trailing zeros say nothing.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is stripped to "-0", hence the special
    // case.
    return s == "-0" ? "0" : s;
}

// A PDF string literal of the text's WinAnsi bytes.
std::string Literal(const std::u16string& text) {
    std::string out = "(";
    for (char16_t c : text) {
        const unsigned char b = CFontMetrics::WinAnsiByte(c);
        // An unescaped parenthesis or backslash could end the literal early or alter what follows.
        if (b == '(' || b == ')' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b < 0x20 || b >= 0x7F) {
            char escaped[8];
            // Three octal digits, so that a digit following in the text is not taken into the
            // escape: byte 0xE9 becomes \351.
            std::snprintf(escaped, sizeof(escaped), "\\%03o", b);
            out += escaped;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out + ")";
}

// PDF measures y from the bottom of the page, the layout from the top, so each y is flipped: 100
// on a page 842 high becomes 742.
std::string Content(const CPrintPage& page, double height) {
    std::string s;
    if (!page.lines.empty()) {
        s += "0.5 w\n";
        for (const CPrintLine& l : page.lines)
            s += Number(l.x1) + " " + Number(height - l.y1) + " m " + Number(l.x2) + " " +
                 Number(height - l.y2) + " l S\n";
    }
    for (const CPrintText& t : page.texts) {
        s += "BT /" + std::string(t.bold ? "F2 " : "F1 ") + Number(t.size) + " Tf " + Number(t.x) +
             " " + Number(height - t.y) + " Td " + Literal(t.text) + " Tj ET\n";
    }
    return s;
}

}  // namespace

std::string CPdfWriter::Write(const CPrintDocument& doc) {
    // Objects: 1 catalogue, 2 page tree, 3 and 4 the fonts, 5 the
    // information; then per page its page object and its content stream.
    std::vector<std::string> objects;
    const size_t pages = doc.pages.size();
    std::string kids;
    // Page i is object 6 + 2i and its content 7 + 2i: the first page takes 6 and 7, the second 8
    // and 9.
    for (size_t i = 0; i < pages; ++i)
        kids += (i ? " " : "") + std::to_string(6 + 2 * i) + " 0 R";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) +
                      " >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Title " + Literal(doc.title) + " /Producer (Tabellan) >>");
    const std::string box = "[0 0 " + Number(doc.width) + " " + Number(doc.height) + "]";
    for (size_t i = 0; i < pages; ++i) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox " + box +
                          " /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                          std::to_string(7 + 2 * i) + " 0 R >>");
        const std::string content = Content(doc.pages[i], doc.height);
        // The length covers the content with its last newline, but not the keywords around it.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
    }

    // The four bytes above 0x7F in the comment line mark the file as binary for programs that
    // transfer it.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the table must point at the object's first
        // byte.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = out.size();
    // Counts one more than the objects, for entry 0, the head of the free list.
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[24];
        // Each entry must be exactly 20 bytes, which is why a space stands before the newline.
        std::snprintf(line, sizeof(line), "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

CStatus CPdfWriter::WriteFile(const CPrintDocument& doc, const std::string& path) {
    const std::string bytes = Write(doc);
    CAtomicFileSink sink(path, CAtomicFileSink::EMode::kReplace);
    if (CStatus status = sink.Open(); !status.IsOk())
        return status;
    if (CStatus status = sink.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        !status.IsOk()) {
        // After a failed write the sink is aborted rather than committed, and the caller gets the
        // write's own status.
        sink.Abort();
        return status;
    }
    return sink.Commit();
}

}  // namespace tabellan
