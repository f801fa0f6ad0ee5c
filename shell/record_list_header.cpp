/*
 * Draws the titles of a horizontal header and tells a finished border drag from other width
 * changes. sectionResized() is recorded only between mouse press and release, and the release then
 * reports the last section recorded. Painting leaves the frame to the style and adds the title and
 * sort marker by hand, from the model's header data and the state that SetMarker() stores.
 */
#include "shell/record_list_header.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace tabellan {

namespace {

QSvgRenderer& AscendingMarker() {
    static QSvgRenderer renderer(QStringLiteral(":/images/sort_ascending.svg"));
    return renderer;
}

QSvgRenderer& DescendingMarker() {
    static QSvgRenderer renderer(QStringLiteral(":/images/sort_descending.svg"));
    return renderer;
}

}  // namespace

CRecordListHeader::CRecordListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int) {
        // Widths set by code raise sectionResized() too; without this check they would be reported
        // as a drag.
        if (m_pressed)
            m_resizedSection = section;
    });
}

void CRecordListHeader::SetMarker(int section, bool descending) {
    m_markerSection = section;
    m_markerDescending = descending;
    viewport()->update();
}

void CRecordListHeader::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    m_resizedSection = -1;
    QHeaderView::mousePressEvent(event);
}

void CRecordListHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, while m_pressed is still true, so a resize it makes on release
    // still counts.
    QHeaderView::mouseReleaseEvent(event);
    m_pressed = false;
    if (m_resizedSection >= 0) {
        const int section = m_resizedSection;
        // The section is cleared and m_pressed is false before the signal goes out, so widths
        // changed by a slot are not taken for another drag.
        m_resizedSection = -1;
        emit resizeFinished(section, sectionSize(section));
    }
}

void CRecordListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    // The frame and background of the section without its text; the title
    // and marker are drawn here.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.text.clear();
    opt.sortIndicator = QStyleOptionHeader::None;
    opt.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);

    const QString title =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QVariant alignValue =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole)
                : QVariant();
    const bool right = alignValue.isValid() && (alignValue.toInt() & Qt::AlignRight);
    const bool marked = logicalIndex == m_markerSection;
    const int markerWidth = marked ? 14 : 0;

    painter->save();
    painter->setClipRect(rect.adjusted(0, 0, -1, 0));
    const QFontMetrics fm(font());
    const QRect area = rect.adjusted(5, 0, -5, 0);
    // For a marked, right-aligned section at x 0 and 100 wide, `area` runs from 5 to 94 and
    // textRoom is 76. A 40 pixel title then starts at 94 + 1 - 14 - 40 = 41, and the marker fills
    // 81 to 94.
    const int textRoom = qMax(0, area.width() - markerWidth);
    const QString shown = fm.elidedText(title, Qt::ElideRight, textRoom);
    const int textWidth = fm.horizontalAdvance(shown);
    const int textLeft = right ? area.right() + 1 - markerWidth - textWidth : area.left();
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(QRect(textLeft, rect.top(), textWidth + 1, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    if (marked) {
        const int h = m_markerDescending ? 9 : 8;
        const QRectF box(textLeft + textWidth, rect.top() + (rect.height() - h) / 2, 14, h);
        painter->setRenderHint(QPainter::Antialiasing);
        (m_markerDescending ? DescendingMarker() : AscendingMarker()).render(painter, box);
    }
    painter->restore();
}

}  // namespace tabellan
