/*
 * Draws the toolbar pictures with QPainter and hands them out as icons. Icon draws a picture at
 * its first request and keeps it in a static array, so later requests for the same image just copy
 * the QIcon.
 */
#include "editing/field_toolbar_images.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tabellan {

namespace {

// Two text lines on a sheet, with a marker of the command in front.
QPixmap Draw(CFieldToolbarImages::EImage image) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap is sized in device pixels while the drawing below stays in 16 x 15 units: at a
    // ratio of 2 it has 32 x 30 pixels.
    QPixmap pixmap(QSize(CFieldToolbarImages::kWidth, CFieldToolbarImages::kHeight) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 10, 12));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(7.5, 5), QPointF(13.5, 5));
    p.drawLine(QPointF(7.5, 10), QPointF(13.5, 10));
    switch (image) {
        case CFieldToolbarImages::kInsert:
            p.setPen(QPen(QColor(0, 130, 0), 2.2));
            p.drawLine(QPointF(4, 3.5), QPointF(4, 11.5));
            p.drawLine(QPointF(0, 7.5), QPointF(8, 7.5));
            break;
        case CFieldToolbarImages::kRemove:
            p.setPen(QPen(QColor(200, 0, 0), 2.2));
            p.drawLine(QPointF(1, 4.5), QPointF(7, 10.5));
            p.drawLine(QPointF(7, 4.5), QPointF(1, 10.5));
            break;
        case CFieldToolbarImages::kMoveUp:
        case CFieldToolbarImages::kMoveDown: {
            // The down arrow mirrors the up arrow about y = 7.5, so each pair of heights adds up
            // to 15: tip 1 and 14, head base 7 and 8, shaft end 13 and 2.
            const bool up = image == CFieldToolbarImages::kMoveUp;
            QPainterPath arrow;
            const qreal tip = up ? 1 : 14;
            const qreal base = up ? 7 : 8;
            arrow.moveTo(4, tip);
            arrow.lineTo(8, base);
            arrow.lineTo(5.5, base);
            arrow.lineTo(5.5, up ? 13 : 2);
            arrow.lineTo(2.5, up ? 13 : 2);
            arrow.lineTo(2.5, base);
            arrow.lineTo(0, base);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 70, 170));
            p.drawPath(arrow);
            break;
        }
    }
    return pixmap;
}

}  // namespace

QIcon CFieldToolbarImages::Icon(EImage image) {
    static QIcon icons[4];
    // The enum value is the index, so a further image needs a larger array as well as a case in
    // Draw.
    QIcon& icon = icons[image];
    if (icon.isNull())
        icon = QIcon(Draw(image));
    return icon;
}

}  // namespace tabellan
