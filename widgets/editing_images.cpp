/*
 * Draws small icons with QPainter and keeps each one after its first use. The three public methods
 * look up their own map by id or position, call the matching draw function on a miss, and return a
 * reference to the stored pixmap. The draw functions start from Canvas(), which gives a
 * transparent pixmap scaled for the display, and then work in logical coordinates. A reference
 * stays valid as more images are added, because std::map does not move its elements.
 */
#include "widgets/editing_images.h"

#include <map>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace tabellan {

namespace {

const QColor kInk(32, 32, 32);
const QColor kBlue(40, 90, 170);
const QColor kRed(190, 40, 40);
const QColor kGreen(40, 140, 60);
const QColor kPaper(255, 255, 255);
const QColor kGrey(192, 192, 192);

// A 16 x 15 canvas at a ratio of 2 has 32 x 30 real pixels, but is still drawn on in 16 x 15
// units. The fill is needed because a new QPixmap has undefined contents. Cached images keep the
// ratio in force when they were first drawn.
QPixmap Canvas(int w, int h) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(w, h) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap DrawCheck(bool checked, bool readOnly) {
    QPixmap p = Canvas(CEditingImages::kCheckSize, CEditingImages::kCheckSize);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(readOnly ? QColor(96, 96, 96) : kInk, 1));
    g.setBrush(readOnly ? kGrey : kPaper);
    // The half-pixel offset centres the one-pixel pen in a pixel, so the outline is sharp at a
    // ratio of 1 despite antialiasing.
    g.drawRect(QRectF(1.5, 1.5, 12, 12));
    if (checked) {
        QPainterPath tick;
        tick.moveTo(4, 7.5);
        tick.lineTo(6.5, 10.5);
        tick.lineTo(11.5, 4);
        // drawPath() fills even an open path, so the brush is cleared to leave only the stroke of
        // the tick.
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(readOnly ? QColor(64, 64, 64) : kInk, 2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        g.drawPath(tick);
    }
    return p;
}

// Everything is a fraction of `box`, except that the grip is at least 2.5 wide: a box 12 wide
// gives 2.64, one 10 wide would give 2.2 and gets 2.5. The painter is left with no pen and a brush
// of `colour`, so later drawing must set its own.
void DrawHandset(QPainter& g, QRectF box, const QColor& colour) {
    // A telephone handset: two ear/mouth pieces joined by a curved grip.
    const qreal w = box.width(), h = box.height();
    QPainterPath path;
    path.moveTo(box.left() + w * 0.18, box.top() + h * 0.10);
    path.cubicTo(box.left() - w * 0.05, box.top() + h * 0.35, box.left() + w * 0.35,
                 box.top() + h * 0.95, box.left() + w * 0.85, box.top() + h * 0.85);
    g.setPen(QPen(colour, qMax<qreal>(2.5, w * 0.22), Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawEllipse(QPointF(box.left() + w * 0.20, box.top() + h * 0.14), w * 0.17, h * 0.14);
    g.drawEllipse(QPointF(box.left() + w * 0.84, box.top() + h * 0.82), w * 0.17, h * 0.14);
}

// The shapes use fixed coordinates, so changing kLinkWidth or kLinkHeight would resize the canvas
// but not the drawing. An unknown id gives the bare button face.
QPixmap DrawLink(int id) {
    QPixmap p = Canvas(CEditingImages::kLinkWidth, CEditingImages::kLinkHeight);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // A raised button face common to the three.
    g.setPen(QPen(QColor(120, 120, 120), 1));
    g.setBrush(QColor(236, 236, 236));
    g.drawRoundedRect(QRectF(0.5, 0.5, 23, 22), 3, 3);
    switch (id) {
        case CEditingImages::kPhoneLink:
            DrawHandset(g, QRectF(6, 4, 12, 15), kGreen);
            break;
        case CEditingImages::kMailLink: {
            const QRectF env(4.5, 6.5, 15, 10);
            g.setPen(QPen(kBlue, 1.2));
            g.setBrush(kPaper);
            g.drawRect(env);
            // The two flap lines meet at (12, 12.5), six units below the top of the envelope.
            g.drawLine(env.topLeft(), QPointF(env.center().x(), env.top() + 6));
            g.drawLine(env.topRight(), QPointF(env.center().x(), env.top() + 6));
            break;
        }
        case CEditingImages::kWebLink: {
            const QRectF globe(5, 4.5, 14, 14);
            g.setPen(QPen(kBlue, 1.2));
            g.setBrush(QColor(210, 228, 250));
            g.drawEllipse(globe);
            g.setBrush(Qt::NoBrush);
            // A narrow ellipse, six units wide around the centre of the globe, serves as the
            // curved meridians; the two lines after it are the equator and the straight meridian.
            g.drawEllipse(QRectF(globe.center().x() - 3, globe.top(), 6, globe.height()));
            g.drawLine(QPointF(globe.left(), globe.center().y()),
                       QPointF(globe.right(), globe.center().y()));
            g.drawLine(QPointF(globe.center().x(), globe.top()),
                       QPointF(globe.center().x(), globe.bottom()));
            break;
        }
        default:
            break;
    }
    return p;
}

// The upper-right corner is cut off by three units. The paper fill makes a page hide what lies
// under it, which gives the duplicate image its overlap.
void DrawPage(QPainter& g, QRectF r) {
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 3, r.top());
    page.lineTo(r.right(), r.top() + 3);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    g.setPen(QPen(kInk, 1));
    g.setBrush(kPaper);
    g.drawPath(page);
}

// The two shapes mirror each other about x = 8: each x of one is 16 minus that of the other, such
// as 4 and 12.
void DrawTriangle(QPainter& g, bool pointsLeft) {
    QPolygonF t;
    if (pointsLeft)
        t << QPointF(4, 7.5) << QPointF(11, 2.5) << QPointF(11, 12.5);
    else
        t << QPointF(12, 7.5) << QPointF(5, 2.5) << QPointF(5, 12.5);
    g.setPen(QPen(kBlue.darker(130), 1));
    g.setBrush(kBlue);
    g.drawPolygon(t);
}

// The image depends on the position alone, so these cases must keep the order of the toolbar's
// images. An unknown position gives a fully transparent pixmap.
QPixmap DrawToolbar(int position) {
    QPixmap p = Canvas(CEditingImages::kToolbarWidth, CEditingImages::kToolbarHeight);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (position) {
        case 0:  // New: a page with a plus
            // The page comes first, so the plus, centred on (12, 11), lies over its lower-right
            // corner.
            DrawPage(g, QRectF(2.5, 1.5, 9, 12));
            g.setPen(QPen(kGreen, 2));
            g.drawLine(QPointF(12, 8), QPointF(12, 14));
            g.drawLine(QPointF(9, 11), QPointF(15, 11));
            break;
        case 1:  // Duplicate: two pages
            DrawPage(g, QRectF(1.5, 0.5, 8, 10));
            DrawPage(g, QRectF(6.5, 4.5, 8, 10));
            break;
        case 2:  // Delete: a red cross
            g.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(4, 3.5), QPointF(12, 11.5));
            g.drawLine(QPointF(12, 3.5), QPointF(4, 11.5));
            break;
        case 3:  // Previous
            DrawTriangle(g, true);
            break;
        case 4:  // Next
            DrawTriangle(g, false);
            break;
        case 5: {  // Export to Calendar: a calendar sheet
            const QRectF sheet(1.5, 2.5, 13, 11);
            g.setPen(QPen(kInk, 1));
            g.setBrush(kPaper);
            g.drawRect(sheet);
            // fillRect() draws no outline, so the band stays within the sheet's border.
            g.fillRect(QRectF(2, 3, 12, 3), kRed);
            g.setPen(QPen(kInk, 1));
            // Two rows of four dots stand for the days, at x 4, 7, 10 and 13 and y 8.5 and 11.5.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 4; ++col)
                    g.drawPoint(QPointF(4 + col * 3, 8.5 + row * 3));
            break;
        }
        case 6:  // Dial
            DrawHandset(g, QRectF(3, 1, 10, 13), kGreen);
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

const QPixmap& CEditingImages::CheckImage(bool checked, bool readOnly) {
    // Never freed: pixmaps must not outlive the application object.
    static auto& cache = *new std::map<int, QPixmap>;
    // The id is only the cache key; the drawing is made from the two flags, so each pair of flags
    // needs an id of its own.
    const int id = readOnly ? (checked ? kCheckedReadOnly : kUncheckedReadOnly)
                            : (checked ? kChecked : kUnchecked);
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, DrawCheck(checked, readOnly)).first;
    return it->second;
}

const QPixmap& CEditingImages::LinkImage(int id) {
    // Never freed: pixmaps must not outlive the application object.
    static auto& cache = *new std::map<int, QPixmap>;
    // An unknown id is cached as well, with its bare button face. The map is separate from the
    // other two, so a link id may equal a toolbar position without a clash.
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, DrawLink(id)).first;
    return it->second;
}

const QPixmap& CEditingImages::ToolbarImage(int position) {
    // Never freed: pixmaps must not outlive the application object.
    static auto& cache = *new std::map<int, QPixmap>;
    // The drawing is done once for each position; later calls return the same pixmap.
    auto it = cache.find(position);
    if (it == cache.end())
        it = cache.emplace(position, DrawToolbar(position)).first;
    return it->second;
}

}  // namespace tabellan
