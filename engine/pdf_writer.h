#pragma once

#include <string>

#include "status.h"

namespace tabellan {

struct CPrintDocument;

// Writes printed pages as a PDF 1.4 file: one page object per page, its
// texts in the standard fonts Helvetica and Helvetica-Bold (not embedded;
// WinAnsiEncoding, a character it has not printed as "?") and its lines,
// the document's title in the information dictionary. The output depends
// on the pages alone (no dates, no random ids), so the window and the
// command line write the same bytes for the same pages.
class CPdfWriter {
public:
    static std::string Write(const CPrintDocument& doc);
    // Writes the file at `path` safely (a temporary file renamed over it).
    static CStatus WriteFile(const CPrintDocument& doc, const std::string& path);
};

}  // namespace tabellan
