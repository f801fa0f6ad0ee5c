/*
 * Turns what a view shows into laid-out pages and sends them to a printer or into a PDF file.
 * LayoutShown() feeds both ways, so they share rows, columns and layout; PaintPage() draws a
 * single page and PrintTo() runs through them. The commands end silently without a database or
 * when the user cancels, and report a failed run in a message.
 */
#include "shell/record_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "calendar.h"
#include "pdf_writer.h"
#include "platform/desktop_storage_locations.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/wait_cursor.h"
#include "shell/record_list_model.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

CPrintDocument CRecordPrinter::LayoutShown(const CTabellanView& view,
                                           CPrintLayout::EOrientation orientation) {
    const CTBLDatabase* db = view.Database();
    if (!db)
        return {};
    std::vector<int> records;
    const CRecordListModel& model = *view.Model();
    for (int row = 0; row < model.rowCount(); ++row)
        records.push_back(model.RecordOfRow(row));
    return CPrintLayout::Layout(*db, records, view.ShownFields(), orientation,
                                FormatDate(TodayDays1904(), db->Info().GetLongDates()));
}

void CRecordPrinter::PaintPage(QPainter& painter, const CPrintPage& page, double scale) {
    painter.save();
    QPen pen(Qt::black);
    // Half a point wide: at 600 dots per inch the scale is 8.33 and the line about 4 pixels.
    pen.setWidthF(0.5 * scale);
    painter.setPen(pen);
    for (const CPrintLine& l : page.lines)
        painter.drawLine(QPointF(l.x1 * scale, l.y1 * scale), QPointF(l.x2 * scale, l.y2 * scale));
    // Liberation Sans has the widths of Helvetica, which the layout measured.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::Helvetica);
    // Kerning would move letters off their plain widths, and texts could miss the places the
    // layout gave them.
    font.setKerning(false);
    for (const CPrintText& t : page.texts) {
        font.setBold(t.bold);
        // Sized in pixels, so that the text follows scale on any device: 9 points at scale 8.33
        // give 75 pixels. The lower bound of 1 is there because Qt refuses a pixel size of 0.
        font.setPixelSize(qMax(1, qRound(t.size * scale)));
        painter.setFont(font);
        painter.drawText(QPointF(t.x * scale, t.y * scale), QString::fromStdU16String(t.text));
    }
    painter.restore();
}

bool CRecordPrinter::PrintTo(const CTabellanView& view, QPrinter& printer) {
    const auto orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                                 ? CPrintLayout::EOrientation::kLandscape
                                 : CPrintLayout::EOrientation::kPortrait;
    const CPrintDocument doc = LayoutShown(view, orientation);
    // Puts the origin at the corner of the paper; otherwise the printer's margins would shift the
    // page. It is set, like the name, before begin() starts the job.
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdU16String(doc.title));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / 72.0;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        // A printer starts on its first page, so newPage() is needed only between pages.
        if (i > 0 && !printer.newPage())
            return false;
        PaintPage(painter, doc.pages[i], scale);
    }
    return painter.end();
}

void CRecordPrinter::Print(CTabellanView& view) {
    if (!view.Database())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // This layout only finds the orientation to propose in the dialog. PrintTo() lays out again,
    // as the user may have turned the paper there.
    const CPrintDocument proposed = LayoutShown(view, CPrintLayout::EOrientation::kAuto);
    printer.setPageOrientation(proposed.width > proposed.height ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, &view);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    CWaitCursorScope wait;
    if (!PrintTo(view, printer))
        ShowMessage(&view, tr("The list could not be printed: the printer did not start."));
}

void CRecordPrinter::ExportPdf(CTabellanView& view) {
    if (!view.Database() || !view.GetDocument())
        return;
    const QString suggested =
        QDir(CPlatformServices::Current().StorageLocations().DocumentsFolderQ())
            .filePath(view.GetDocument()->GetTitle() + QStringLiteral(".pdf"));
    QString path = CPlatformServices::Current().FileChooser().SaveFile(
        &view, tr("Export PDF"), suggested, tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name without an extension gets one: list becomes list.pdf, while list.txt stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    CWaitCursorScope wait;
    const CPrintDocument doc = LayoutShown(view, CPrintLayout::EOrientation::kAuto);
    const CStatus written = CPdfWriter::WriteFile(doc, QFile::encodeName(path).toStdString());
    if (!written.IsOk())
        ShowMessage(
            &view,
            tr("The PDF could not be written: %1").arg(QString::fromStdString(written.Message())));
}

}  // namespace tabellan
