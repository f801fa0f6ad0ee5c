/*
 * Draws a sorted column's arrow beside its title instead of leaving the header icon to the style.
 * paintSection takes the icon from the model and ArrowRect places it, while
 * sectionSizeFromContents reserves the room beforehand. Sections without an icon are painted by
 * QHeaderView.
 */
#include "catalogue/result_list_header.h"

#include <QIcon>
#include <QPainter>
#include <QStyleOptionHeader>

#include "catalogue/catalogue_images.h"

namespace tabellan {

namespace {

// The arrow's size: that of the icon's first picture.
QSize ArrowSize(const QIcon& icon) {
    // An icon may list no sizes; 8 x 8 is then assumed.
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize(8, 8) : sizes.first();
}

}  // namespace

CResultListHeader::CResultListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QRect CResultListHeader::ArrowRect(const QRect& rect, const QString& text, Qt::Alignment alignment,
                                   QSize arrow) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // QRect::right() is the last pixel inside, hence the + 1. For a section from 0 to 99, a margin
    // of 4 and an arrow 8 wide, left is 88. A left-aligned title 40 wide moves the arrow to 4 + 40
    // + 3 = 47; one 90 wide would give 97, so the arrow stays at 88.
    int left = rect.right() - margin - arrow.width() + 1;
    if (!(alignment & Qt::AlignRight))
        left = qMin(left, rect.left() + margin + fontMetrics().horizontalAdvance(text) + kGap);
    return QRect(QPoint(left, rect.top() + (rect.height() - arrow.height()) / 2), arrow);
}

void CResultListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QIcon icon =
        model()->headerData(logicalIndex, orientation(), Qt::DecorationRole).value<QIcon>();
    if (icon.isNull()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // The icon is removed from the option, or the style would draw it with the label a second
    // time.
    option.icon = QIcon();
    const QSize arrow = ArrowSize(icon);
    const QRect arrowRect = ArrowRect(rect, option.text, option.textAlignment, arrow);
    painter->save();
    // The background comes first, then the title, then the arrow, as each is painted over the one
    // before.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    // The title keeps clear of the arrow.
    QStyleOptionHeader label = option;
    label.rect.setRight(arrowRect.left() - kGap);
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->drawPixmap(arrowRect, icon.pixmap(arrow));
    painter->restore();
}

QSize CResultListHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Room for an arrow beside every title, so that sorting does not hide
    // part of it.
    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    const bool hasIcon = !model()
                              ->headerData(logicalIndex, orientation(), Qt::DecorationRole)
                              .value<QIcon>()
                              .isNull();
    // The base size already includes an icon that is set, so room is added only when there is
    // none. Sections without a title get no extra room.
    if (!text.isEmpty() && !hasIcon)
        size.rwidth() += kGap + CCatalogueImages::Image(CCatalogueImages::kArrowAscending).width();
    return size;
}

}  // namespace tabellan
