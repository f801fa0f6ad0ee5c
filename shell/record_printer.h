#pragma once

#include <QObject>

#include "print_layout.h"

class QPainter;
class QPrinter;
class QWidget;

namespace tabellan {

class CTabellanView;

// Prints the record list as it shows it (its rows, in their order, and its
// shown columns) on A4 pages laid out by CPrintLayout, the same pages the
// command line's export --pdf writes: through the desktop's print dialog
// (Database > Print...), drawn with QPainter in Liberation Sans, which has
// Helvetica's widths; or as a PDF file written by CPdfWriter (Database >
// Export PDF...). Portrait when the columns fit its width, else landscape,
// unless the print dialog says otherwise.
class CRecordPrinter : public QObject {
    Q_OBJECT
public:
    // The pages of what `view` shows.
    static CPrintDocument LayoutShown(const CTabellanView& view,
                                      CPrintLayout::EOrientation orientation);
    // Draws `page` with `scale` device pixels per point.
    static void PaintPage(QPainter& painter, const CPrintPage& page, double scale);
    // Prints what `view` shows on `printer` (its orientation decides).
    // False when the printer could not be started.
    static bool PrintTo(const CTabellanView& view, QPrinter& printer);

    // The commands: the print dialog, then the pages; a file chooser, then
    // the PDF. Failures are said in a message.
    static void Print(CTabellanView& view);
    static void ExportPdf(CTabellanView& view);
};

}  // namespace tabellan
