#pragma once

#include <QStyledItemDelegate>
#include <cstdint>

namespace tabellan {

// Draws the cells of the record list: every second row (odd index) on the
// application's alternating row colour (CTabellanApp::AlternatingRowColor(),
// read at each paint) unless it is white (0x00FFFFFF) or the row is
// selected, Checkbox cells as the 11 x 11 checked or unchecked box centred
// in the cell, and all other text on one line, left-aligned 2 pixels into
// the cell in column 0 and 5 pixels in the others (right-aligned 5 pixels
// from the right edge for Number and Sequence fields).
class CRecordListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kBoxSize = 11;

    explicit CRecordListDelegate(QObject* parent = nullptr);

    // Where the check box of a cell sits.
    static QRect BoxRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The colour of a COLORREF.
QColor ColorFromColorref(uint32_t colorref);

}  // namespace tabellan
