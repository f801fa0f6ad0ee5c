/*
 * Draws the cells of the record list and proposes their size. Painting fills the background first,
 * then draws either a checkbox picture or one line of text, depending on the field type the model
 * reports. The insets used for text are matched by the width sizeHint asks for, so a change to one
 * calls for a look at the other.
 */
#include "shell/record_list_delegate.h"

#include <QPainter>
#include <QSvgRenderer>

#include "field_options.h"
#include "shell/record_list_model.h"
#include "shell/tabellan_app.h"

namespace tabellan {

namespace {

// Loaded from the resources on first use and shared by the cells painted afterwards, so the SVG is
// not parsed for each cell.
QSvgRenderer& CheckedBox() {
    static QSvgRenderer renderer(QStringLiteral(":/images/check_on.svg"));
    return renderer;
}

QSvgRenderer& UncheckedBox() {
    static QSvgRenderer renderer(QStringLiteral(":/images/check_off.svg"));
    return renderer;
}

}  // namespace

// Red sits in the lowest byte: 0x00FF8040 gives red 64, green 128 and blue 255. The top byte is
// ignored.
QColor ColorFromColorref(uint32_t colorref) {
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

CRecordListDelegate::CRecordListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Centres the box using QRect's inclusive edges, hence the + 1. A cell with left 10 and width 100
// has right 109, so the box starts at 10 + 50 - 5 = 55.
QRect CRecordListDelegate::BoxRect(const QRect& cell) {
    // Integer halves, as the cell's own coordinates give them.
    const int left = cell.left() + (cell.right() + 1 - cell.left()) / 2 - 5;
    const int top = cell.top() + (cell.bottom() + 1 - cell.top()) / 2 - 5;
    return QRect(left, top, kBoxSize, kBoxSize);
}

void CRecordListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;
    painter->save();
    if (selected) {
        // The selection shows the same with and without the focus.
        painter->fillRect(cell, option.palette.color(QPalette::Active, QPalette::Highlight));
    } else if (const uint32_t alternating = CTabellanApp::AlternatingRowColor();
               (index.row() % 2) == 1 && alternating != 0x00FFFFFF) {
        // Odd rows counted from 0 get the stripe. White stands for no stripe, and those rows then
        // take the palette's base colour.
        painter->fillRect(cell, ColorFromColorref(alternating));
    } else {
        painter->fillRect(cell, option.palette.color(QPalette::Active, QPalette::Base));
    }

    const int type = index.data(CRecordListModel::kFieldTypeRole).toInt();
    if (type == kFieldCheckbox) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        painter->setRenderHint(QPainter::Antialiasing);
        (checked ? CheckedBox() : UncheckedBox()).render(painter, QRectF(BoxRect(cell)));
        painter->restore();
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const bool right = alignment & Qt::AlignRight;
        // Left-aligned text starts 2 pixels in for the first column and 5 for the others, with 2
        // kept free on the right; right-aligned text keeps 5 on both sides. A 100-pixel cell in
        // column 1 thus leaves 93 or 90 pixels before the text is elided.
        const int inset = index.column() == 0 && !right ? 2 : 5;
        const QRect textRect = cell.adjusted(right ? 5 : inset, 0, right ? -5 : -2, 0);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(
            QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(
            textRect,
            (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
            shown);
    }
    painter->restore();
}

QSize CRecordListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    // The 10 extra pixels cover the widest insets of paint, 5 on each side, so a column of this
    // width shows its text in full.
    return QSize(option.fontMetrics.horizontalAdvance(text) + 10, option.fontMetrics.height() + 3);
}

}  // namespace tabellan
