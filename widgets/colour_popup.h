#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace tabellan {

// The drop-down of the colour picker: a pop-up window with a grid of the 40
// colours of colours::kColourTable (8 columns, 5 rows of 18-pixel boxes), an
// optional default box above the grid (offers colours::kDefaultColour) and
// an optional custom box below it (offers the initial colour), each shown
// when its text is not empty. On a phone-sized screen (CTouchTargets) the
// boxes and the two text boxes are a touch target high (8 x 40 pixels fit
// the narrowest phone).
//
// Cells 0-39 are the colours, kCustomBox and kDefaultBox the two boxes,
// kNoCell nothing. The popup grabs the pointer and the keyboard while it is
// open. Pressing on a cell or box highlights it (selChange with the colour
// it offers); releasing inside accepts, pressing or releasing outside
// cancels. Keys: Up/Down move by a row, Left/Right by a cell, wrapping
// through the boxes shown (forward: custom box, default box, cell 0;
// backward: default box, custom box, cell 39); Enter or Space accept;
// Escape cancels; Tab and Shift+Tab move as Right and Left. A screen reader
// hears the picker's text as the popup's name and the highlighted colour's
// name (or box text) as its description. On the end the popup sends selEndOk with the chosen
// colour or selEndCancel with the initial colour, hides and deletes itself
// (deleteLater). Losing its window (a click elsewhere, another window)
// cancels.
//
// With SetCustomOpensDialog(true), accepting the custom box sends
// customBoxChosen instead of selEndOk: the picker then asks the desktop's
// colour dialog.
class CColourPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 5;  // ceiling of 40 / 8
    static constexpr int kBoxSize = 18;
    // The system edge width of the handheld, the popup's margin.
    static constexpr int kMargin = 2;
    static constexpr int kNoCell = -1;
    static constexpr int kCustomBox = -2;
    static constexpr int kDefaultBox = -3;

    // Lays the popup out below-left of `pickerGlobal` (the picker's
    // rectangle in screen coordinates), kept on `screen`, the available
    // area of the picker's screen (see Place()); the box size follows that
    // screen's size.
    // `parent` is the picker; the popup is a top-level window of its own.
    CColourPopup(const QRect& pickerGlobal, const QRect& screen, uint32_t initial,
                 const QString& defaultText, const QString& customText, QWidget* parent);

    void SetCustomOpensDialog(bool on) { m_customOpensDialog = on; }

    // The side of a colour box: kBoxSize, a touch target on a phone.
    int BoxSize() const { return m_boxSize; }

    int Highlighted() const { return m_highlighted; }
    // The cell matching the initial colour: a colour cell, the custom box
    // (a colour not in the table, when the custom box is shown), the
    // default box (kDefaultColour, when it is shown), else kNoCell.
    int InitialCell() const { return m_initialCell; }
    uint32_t InitialColour() const { return m_initial; }
    // The colour the highlighted cell offers.
    uint32_t OfferedColour() const { return m_offered; }
    bool HasDefaultBox() const { return !m_defaultText.isEmpty(); }
    bool HasCustomBox() const { return !m_customText.isEmpty(); }
    // The rectangle of a cell or box in the popup's coordinates; empty for
    // a box that is not shown and for kNoCell.
    QRect CellRect(int cell) const;
    // The cell or box at `pos`, kNoCell when none.
    int CellAt(const QPoint& pos) const;
    // The cell that a key moves to from `from` (kNoCell moves to cell 0).
    int Move(int from, int key) const;

    // Where a window of `size` opens for a picker at `picker` (both in
    // screen coordinates): at the picker's lower-left corner, moved left so
    // as not to pass the right edge of `screen`, right so as not to pass
    // its left edge, and above the picker when it would pass its bottom;
    // where above it would pass the top, at the top (over the picker).
    static QRect Place(const QSize& size, const QRect& picker, const QRect& screen);

    // Ends the popup as the keys do (accept the highlighted cell, or cancel).
    void Accept();
    void Cancel();

signals:
    void selChange(uint32_t colour);
    void selEndOk(uint32_t colour);
    void selEndCancel(uint32_t colour);
    void customBoxChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab move through the cells as Right and Left do.
    bool focusNextPrevChild(bool next) override;

private:
    // `phone`: boxes a touch target high.
    void Layout(bool phone);
    void SetHighlight(int cell);
    // The highlighted cell's name as the accessible description.
    void Describe();
    uint32_t ColourOf(int cell) const;
    void End(bool accepted);
    void DrawCell(QPainter& p, int cell) const;

    uint32_t m_initial;
    uint32_t m_offered;
    QString m_defaultText;
    QString m_customText;
    int m_boxSize = kBoxSize;
    int m_highlighted = kNoCell;
    int m_initialCell = kNoCell;
    QRect m_defaultRect;
    QRect m_customRect;
    QRect m_windowRect;
    QFont m_font;
    bool m_customOpensDialog = false;
    bool m_ended = false;
};

}  // namespace tabellan
