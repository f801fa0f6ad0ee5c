#pragma once

#include <QHeaderView>

namespace tabellan {

// The column titles of the record list. A tap on a title is reported with
// sectionClicked(); the end of a border drag with resizeFinished() (once,
// when the pen is lifted, not while it moves). One column at a time may
// carry the sort marker at the right of its title: a triangle pointing down
// when ascending, up when descending.
class CRecordListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CRecordListHeader(QWidget* parent = nullptr);

    // -1 clears the marker.
    void SetMarker(int section, bool descending);
    void ClearMarkers() { SetMarker(-1, false); }
    int MarkerSection() const { return m_markerSection; }
    bool MarkerDescending() const { return m_markerDescending; }

signals:
    void resizeFinished(int section, int width);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_markerSection = -1;
    bool m_markerDescending = false;
    bool m_pressed = false;
    int m_resizedSection = -1;
};

}  // namespace tabellan
