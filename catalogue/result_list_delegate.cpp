/*
 * Paints the check boxes and symbols in the first two columns of the results list and leaves the
 * other columns to Qt's standard delegate. ItemOf leads from a cell to its item, whose state
 * selects the image. BoxRect and SymbolRect give the places both for painting and for finding
 * taps, so the two cannot drift apart.
 */
#include "catalogue/result_list_delegate.h"

#include <QPainter>

#include "catalogue/catalogue_images.h"
#include "catalogue/catalogue_item.h"

namespace tabellan {

// The address is kept in the row's first column, so any cell of the row will do. A cell without it
// gives null.
CCatalogueItem* CResultListDelegate::ItemOf(const QModelIndex& index) {
    const QModelIndex first = index.sibling(index.row(), 0);
    return reinterpret_cast<CCatalogueItem*>(first.data(kItemRole).value<quintptr>());
}

// For a cell at left 20, top 0 and height 17 the centre is at 8, so the box starts at 24, 3.
QRect CResultListDelegate::BoxRect(const QRect& cell) {
    return QRect(cell.left() + 4, cell.center().y() - 5, CCatalogueImages::kBoxSize,
                 CCatalogueImages::kBoxSize);
}

QRect CResultListDelegate::SymbolRect(const QRect& cell) {
    // At the top of a row of the symbol's height; in the middle of a taller
    // one (a phone's).
    const int top = cell.center().y() - CCatalogueImages::kSymbolSize / 2;
    return QRect(QPoint(cell.left(), qMax(cell.top(), top)),
                 QSize(CCatalogueImages::kSymbolSize, CCatalogueImages::kSymbolSize));
}

QSize CResultListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A row is at least one pixel higher than the symbol, even with a small font.
    size.setHeight(qMax(size.height(), CCatalogueImages::kSymbolSize + 1));
    return size;
}

void CResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const CCatalogueItem* item = ItemOf(index);
    if (index.column() > 1 || !item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's selection background, then the image.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const QRect cell = option.rect;
    // Both entries and members show this box, but in different columns.
    const int box = item->Selected() ? CCatalogueImages::kChecked : CCatalogueImages::kUnchecked;
    int image;
    bool small;
    if (!item->IsMember()) {
        if (index.column() == 0) {
            image = box;
            small = true;
        } else {
            image = !item->IsOpenableArchive() ? CCatalogueImages::kEntry
                    : item->m_expanded         ? CCatalogueImages::kArchiveOpened
                                               : CCatalogueImages::kArchiveClosed;
            small = false;
        }
    } else if (index.column() == 0) {
        // A member's first column stays blank and its box moves to the second, which sets it in
        // below its archive.
        image = CCatalogueImages::kBlank;
        small = false;
    } else {
        image = box;
        small = true;
    }
    const QPixmap& pixmap = CCatalogueImages::Image(image);
    // The box is drawn where a tap finds it (BoxRect).
    painter->drawPixmap(small ? BoxRect(cell).topLeft() : SymbolRect(cell).topLeft(), pixmap);
}

}  // namespace tabellan
