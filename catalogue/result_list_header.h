#pragma once

#include <QHeaderView>

namespace tabellan {

// The heading of the catalogue result list: a column's sort arrow (its
// header icon) is drawn to the right of the title, never over it, and each
// sortable column is wide enough for both. Other columns draw as usual.
class CResultListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CResultListHeader(QWidget* parent);

    // Pixels between the title and the arrow.
    static constexpr int kGap = 3;
    // Where the arrow of a section at `rect` goes, for the title `text`
    // aligned by `alignment`: right after the text, or at the right edge
    // for right-aligned titles (the text then ends before it).
    QRect ArrowRect(const QRect& rect, const QString& text, Qt::Alignment alignment,
                    QSize arrow) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace tabellan
