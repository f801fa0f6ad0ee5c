/*
 * Paints small list icons as vector shapes when an id is first asked for and serves the kept
 * pixmap afterwards. Image looks the id up in its map; on a miss Draw picks the painting function,
 * which starts from the transparent pixmap that Canvas scales to the screen. Shapes are therefore
 * given in logical units, 0 to 11 for boxes and arrows and 0 to 16 for symbols, whatever the pixel
 * density. The map has no lock, so calls belong on the GUI thread.
 */
#include "catalogue/catalogue_images.h"

#include <map>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace tabellan {

namespace {

const QColor kInk(32, 32, 32);
const QColor kPaper(255, 255, 255);
const QColor kFolder(214, 170, 60);
const QColor kFolderDark(150, 110, 30);
const QColor kSheet(40, 90, 170);

QPixmap Canvas(int size) {
    // At a ratio of 2 an 11-unit box gets 22 x 22 device pixels. The ratio is read when an image
    // is first drawn and stays with the kept pixmap.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new QPixmap holds undefined content, so it has to be cleared before painting.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap DrawBox(bool checked) {
    QPixmap p = Canvas(CCatalogueImages::kBoxSize);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kInk, 1));
    g.setBrush(kPaper);
    // A 1-wide pen is centred on the path: edges at 0.5 and 10.5 cover 0 to 1 and 10 to 11, which
    // fills the canvas exactly.
    g.drawRect(QRectF(0.5, 0.5, 10, 10));
    if (checked) {
        QPainterPath tick;
        tick.moveTo(2.5, 5.5);
        tick.lineTo(4.5, 8);
        tick.lineTo(8.5, 3);
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPath(tick);
    }
    return p;
}

// A database: a sheet with table rows.
QPixmap DrawEntry() {
    QPixmap p = Canvas(CCatalogueImages::kSymbolSize);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kSheet, 1));
    g.setBrush(kPaper);
    g.drawRect(QRectF(2.5, 1.5, 11, 13));
    g.fillRect(QRectF(3, 2, 10, 3), kSheet);
    // Rows fall at 7.5, 10 and 12.5; the next, 15, would lie below the sheet's bottom edge at
    // 14.5.
    for (qreal y = 7.5; y < 14; y += 2.5)
        g.drawLine(QPointF(4, y), QPointF(12, y));
    return p;
}

// An archive: a folder, closed or open.
QPixmap DrawArchive(bool opened) {
    QPixmap p = Canvas(CCatalogueImages::kSymbolSize);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kFolderDark, 1));
    g.setBrush(kFolder);
    QPainterPath back;
    back.moveTo(1.5, 4.5);
    back.lineTo(6, 4.5);
    back.lineTo(7.5, 6);
    back.lineTo(14.5, 6);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    g.drawPath(back);
    if (opened) {
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4, 8.5);
        front.lineTo(15.5, 8.5);
        front.lineTo(13.5, 13.5);
        front.closeSubpath();
        g.setBrush(kFolder.lighter(125));
        g.drawPath(front);
    } else {
        g.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
    }
    return p;
}

QPixmap DrawArrow(bool ascending) {
    QPixmap p = Canvas(CCatalogueImages::kBoxSize);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(80, 80, 80));
    QPainterPath arrow;
    if (ascending) {
        // y grows downwards, so an apex at 2 points up.
        arrow.moveTo(5.5, 2);
        arrow.lineTo(10, 9);
        arrow.lineTo(1, 9);
    } else {
        arrow.moveTo(1, 2);
        arrow.lineTo(10, 2);
        arrow.lineTo(5.5, 9);
    }
    arrow.closeSubpath();
    g.drawPath(arrow);
    return p;
}

QPixmap Draw(int id) {
    switch (id) {
        case CCatalogueImages::kChecked:
            return DrawBox(true);
        case CCatalogueImages::kUnchecked:
            return DrawBox(false);
        case CCatalogueImages::kEntry:
            return DrawEntry();
        case CCatalogueImages::kArchiveClosed:
            return DrawArchive(false);
        case CCatalogueImages::kArchiveOpened:
            return DrawArchive(true);
        case CCatalogueImages::kArrowAscending:
            return DrawArrow(true);
        case CCatalogueImages::kArrowDescending:
            return DrawArrow(false);
        default:
            // Unknown ids end here too and are kept like the rest.
            return Canvas(CCatalogueImages::kSymbolSize);  // 208: blank
    }
}

}  // namespace

const QPixmap& CCatalogueImages::Image(int id) {
    // Map nodes do not move and nothing is erased, so a returned reference stays good as later
    // images are added.
    static std::map<int, QPixmap> images;
    auto it = images.find(id);
    if (it == images.end())
        it = images.emplace(id, Draw(id)).first;
    return it->second;
}

}  // namespace tabellan
