#pragma once

#include <QStyledItemDelegate>

namespace tabellan {

class CCatalogueItem;

// Draws the first two columns of the catalogue results list: on an entry's
// row the check box (column 0) and the entry symbol (column 1: a database,
// or a closed or opened archive); on a member's row a blank (column 0) and
// the check box (column 1). 11 x 11 boxes sit 4 pixels right of the cell's
// left edge, vertically centred (top = middle - 5), exactly where a tap
// finds them; 16 x 16 images at the cell's top-left corner. The other columns are drawn as usual.
class CResultListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The item of a row is kept in column 0 under this role.
    static constexpr int kItemRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    static CCatalogueItem* ItemOf(const QModelIndex& index);
    // The check box's target and the entry symbol's target in a cell.
    static QRect BoxRect(const QRect& cell);
    static QRect SymbolRect(const QRect& cell);

    // Rows are at least as tall as the entry symbols.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tabellan
