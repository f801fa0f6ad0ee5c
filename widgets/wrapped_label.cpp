/*
 * Measures and paints wrapped plain text with its own line spacing in place of QLabel's. Size
 * hints, line rectangles and painting all go through LayOut(), which breaks the text from
 * ShownText() into lines, so the height a layout reserves comes from the same line breaking that
 * is drawn. TextTop() then places that block in TextArea(). No layout is cached: each call builds
 * a fresh QTextLayout from the label's current text, font and alignment.
 */
#include "widgets/wrapped_label.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include "widgets/line_spacing.h"

namespace tabellan {

namespace {

// The narrowest a label asks to be, in average character widths: longer
// words (a folder's path) break rather than widen the window.
constexpr int kMinimumChars = 16;
// A width no text reaches: lines broken only where the text breaks them.
constexpr int kUnbounded = QWIDGETSIZE_MAX;

}  // namespace

CWrappedLabel::CWrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // The painted lines get their wrapping from LayOut(); this flag makes QLabel::sizeHint() pick
    // a width for wrapped text, which sizeHint() borrows.
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int CWrappedLabel::LineDistance() const {
    return CLineSpacing::LineDistance(fontMetrics());
}

QString CWrappedLabel::ShownText(int* underline) const {
    *underline = -1;
    QString shown = text();
    // Line breaks as the text layout knows them.
    shown.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    // Must follow the "\r\n" replacement, or each such pair would turn into two line breaks.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    if (!buddy())
        return shown;
    // "&&" is an ampersand, "&x" underlines x.
    QString out;
    out.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // With a buddy, "&Save && E&xit" gives "Save & Exit" and underline 0: only the first
        // mnemonic is recorded, as an index into the stripped text. An "&" at the very end has no
        // character to mark and stays visible.
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size()) {
            ++i;
            if (shown[i] != QLatin1Char('&') && *underline < 0)
                *underline = static_cast<int>(out.size());
        }
        out += shown[i];
    }
    return out;
}

int CWrappedLabel::HorizontalMargins() const {
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * (frameWidth() + margin());
}

int CWrappedLabel::VerticalMargins() const {
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * (frameWidth() + margin());
}

QRect CWrappedLabel::TextArea() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int CWrappedLabel::TextTop(const QRect& area, int height) const {
    // Text taller than the label shows from its first line.
    if (height >= area.height() || (alignment() & Qt::AlignTop))
        return area.top();
    if (alignment() & Qt::AlignBottom)
        return area.bottom() + 1 - height;
    return area.top() + (area.height() - height) / 2;
}

int CWrappedLabel::LayOut(QTextLayout& layout, int width) const {
    int underline = -1;
    layout.setText(ShownText(&underline));
    layout.setFont(font());
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) &
                       Qt::AlignHorizontal_Mask);
    // Breaks between words where possible, and inside a word only when it is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    if (underline >= 0 && style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) {
        QTextLayout::FormatRange range;
        range.start = underline;
        range.length = 1;
        range.format.setFontUnderline(true);
        layout.setFormats({range});
    }
    const QFontMetrics metrics(font());
    const int distance = CLineSpacing::LineDistance(metrics);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width can be zero or negative once the margins are taken from a narrow label; at
        // least 1 is kept.
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, lines * distance));
        ++lines;
    }
    layout.endLayout();
    if (lines == 0)
        return 0;
    // The last line counts with the font's height, not the full distance: 3 lines at distance 18
    // and font height 15 take 2 * 18 + 15 = 51.
    return (lines - 1) * distance + metrics.height();
}

int CWrappedLabel::heightForWidth(int width) const {
    QTextLayout layout;
    return LayOut(layout, width - HorizontalMargins()) + VerticalMargins();
}

QSize CWrappedLabel::sizeHint() const {
    // QLabel's choice of a width for wrapped text, with the height of the
    // lines at that width.
    ensurePolished();
    const int width = QLabel::sizeHint().width();
    return QSize(width, heightForWidth(width));
}

QSize CWrappedLabel::minimumSizeHint() const {
    ensurePolished();
    int underline = -1;
    QString shown = ShownText(&underline);
    // The pattern's \s does not match the Unicode line separator, so without this two words on
    // either side of a line break would be measured as one.
    shown.replace(QChar::LineSeparator, QLatin1Char(' '));
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& word :
         shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    // With an average character width of 7 the cap is 112: a widest word of 60 asks for 60, one of
    // 200 for 112 and breaks when laid out that narrow.
    const int width =
        HorizontalMargins() + qMin(widest, kMinimumChars * metrics.averageCharWidth());
    // As QLabel: the height of the unbroken lines; a layout asks for the
    // height at the width it gives (heightForWidth).
    return QSize(width, qMin(heightForWidth(kUnbounded), sizeHint().height()));
}

QList<QRect> CWrappedLabel::LineRects() const {
    const QRect area = TextArea();
    QTextLayout layout;
    const int top = TextTop(area, LayOut(layout, area.width()));
    QList<QRect> rects;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF r = line.naturalTextRect();
        // The left edge includes the shift from the alignment, and rounding the sizes up keeps
        // fractional widths inside the rectangle.
        rects << QRect(area.left() + qRound(r.left()), top + qRound(line.y()), qCeil(r.width()),
                       qCeil(line.height()));
    }
    return rects;
}

void CWrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // QLabel::paintEvent() is not called, since it would draw the text at its own spacing; the
    // frame therefore has to be drawn here.
    drawFrame(&painter);
    const QRect area = TextArea();
    QTextLayout layout;
    const int top = TextTop(area, LayOut(layout, area.width()));
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

}  // namespace tabellan
