/*
 * Shows a colour grid with optional text boxes and turns pointer and key input into one final
 * answer. CellAt() or Move() finds a cell, SetHighlight() records and announces the colour it
 * offers, and End() hides the window and sends the closing signal. Cells are plain numbers, zero
 * and up in the grid and negative for the boxes, and hit testing, key movement and drawing all
 * rely on that split. Layout() has to run before Place(), which needs the window size it works
 * out.
 */
#include "widgets/colour_popup.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/program_fonts.h"
#include "widgets/colour_table.h"
#include "widgets/touch_targets.h"

namespace tabellan {

namespace {

constexpr int kLastCell = colours::kColourCount - 1;

// A one-pixel edge: `topLeft` on the top and left sides, `bottomRight` on
// the others.
void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The bottom-left and top-right corner pixels belong to both pairs of lines; drawn last,
    // `bottomRight` wins them.
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

CColourPopup::CColourPopup(const QRect& pickerGlobal, const QRect& screen, uint32_t initial,
                           const QString& defaultText, const QString& customText, QWidget* parent)
    : QWidget(parent, Qt::Popup),
      m_initial(initial),
      m_offered(initial),
      m_defaultText(defaultText),
      m_customText(customText) {
    // Closing must not delete the popup by itself: End() sends the final signal and then schedules
    // the deletion.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Move events then arrive with no button held, so the highlight follows a hovering pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const auto* picker = qobject_cast<const QAbstractButton*>(parent);
    setAccessibleName(picker && !picker->text().isEmpty() ? picker->text() : tr("Colors"));
    // Must be ready before Layout(), which measures the text boxes with this font.
    m_font = QFont(fonts::Family());
    m_font.setPixelSize(11);
    m_font.setWeight(QFont::Normal);
    setFont(m_font);

    // The cell of the initial colour: a table colour, else the default box
    // for the default colour, else the custom box for any other colour.
    for (int i = 0; i < colours::kColourCount; ++i) {
        if (colours::kColourTable[i].colour == initial) {
            m_initialCell = i;
            break;
        }
    }
    if (m_initialCell == kNoCell) {
        if (initial == colours::kDefaultColour && HasDefaultBox())
            m_initialCell = kDefaultBox;
        else if (initial != colours::kDefaultColour && HasCustomBox())
            m_initialCell = kCustomBox;
    }
    // Written directly, not through SetHighlight(): opening is no change of selection, so no
    // selChange is sent, and m_offered already holds the initial colour.
    m_highlighted = m_initialCell;
    Describe();

    Layout(CTouchTargets::IsPhoneArea(screen));
    setGeometry(Place(m_windowRect.size(), pickerGlobal, screen));
}

// Sets the box size and the rectangles that CellRect(), CellAt() and the drawing share. The frame
// takes 2 * (2 + 1) = 6 pixels, so an 18-pixel box leaves 12 for its colour and need not grow.
void CColourPopup::Layout(bool phone) {
    // Boxes too small to hold a colour rectangle grow.
    if (kBoxSize - 2 * (kMargin + 1) < 5)
        m_boxSize = 2 * kMargin + 7;
    // A finger's tap needs more than the pen's.
    if (phone)
        m_boxSize = qMax(m_boxSize, CTouchTargets::kMinHeight);
    const QFontMetrics metrics(m_font);
    const int gridWidth = kColumns * m_boxSize;
    int textBoxHeight = metrics.height() + 2 * kMargin;
    if (phone)
        textBoxHeight = qMax(textBoxHeight, CTouchTargets::kMinHeight);
    // `top` and `bottom` run down the window, each naming the first free row. With a font 14
    // pixels high and both boxes shown off a phone, the default box covers rows 2 to 19, the grid
    // 20 to 109 and the custom box 112 to 129, in a window of 148 x 132.
    int top = kMargin;
    if (HasDefaultBox()) {
        m_defaultRect = QRect(kMargin, top, gridWidth, textBoxHeight);
        top += textBoxHeight;
    }
    int bottom = top + kRows * m_boxSize;
    if (HasCustomBox()) {
        // Two pixels for the etched line between the grid and the box.
        m_customRect = QRect(kMargin, bottom + 2, gridWidth, textBoxHeight);
        bottom = m_customRect.bottom() + 1;
    }
    m_windowRect = QRect(0, 0, gridWidth + 2 * kMargin, bottom + kMargin);
}

// The order of the tests matters, since a later one overrides an earlier one: a window wider than
// the screen keeps its left edge visible, and one too tall its top. For a picker on rows 560 to
// 579 and a screen ending at 599, a popup 132 high would reach 711, so it moves to rows 428 to
// 559.
QRect CColourPopup::Place(const QSize& size, const QRect& picker, const QRect& screen) {
    QRect r(QPoint(picker.left(), picker.bottom() + 1), size);
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    if (r.bottom() > screen.bottom())
        r.moveBottom(picker.top() - 1);
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r;
}

QRect CColourPopup::CellRect(int cell) const {
    if (cell == kDefaultBox)
        return m_defaultRect;
    if (cell == kCustomBox)
        return m_customRect;
    if (cell < 0 || cell > kLastCell)
        return {};
    // Has to agree with the grid's start in Layout(). Cell 19 is column 19 % 8 = 3, row 19 / 8 =
    // 2; with 18-pixel boxes and no default box it starts at (56, 38).
    const int top = HasDefaultBox() ? m_defaultRect.bottom() + 1 : kMargin;
    return QRect(kMargin + (cell % kColumns) * m_boxSize, top + (cell / kColumns) * m_boxSize,
                 m_boxSize, m_boxSize);
}

int CColourPopup::CellAt(const QPoint& pos) const {
    // A box that is not shown keeps its null rectangle, which contains no point.
    if (m_defaultRect.contains(pos))
        return kDefaultBox;
    if (m_customRect.contains(pos))
        return kCustomBox;
    const QRect grid = CellRect(0).united(CellRect(kLastCell));
    if (!grid.contains(pos))
        return kNoCell;
    // The grid check above keeps these differences from being negative. Without it a point one
    // pixel left of the grid would give -1 / 18 = 0 and pass for column 0.
    const int column = (pos.x() - grid.left()) / m_boxSize;
    const int row = (pos.y() - grid.top()) / m_boxSize;
    return row * kColumns + column;
}

int CColourPopup::Move(int from, int key) const {
    // Past the end of the grid: the custom box, the default box, cell 0.
    const auto forwardFrom = [this](int cell) {
        // The sign test admits only grid cells, and the next test shuts out the default box, so no
        // box follows itself and a hidden one is skipped. With the custom box alone, the way on
        // from cell 39 is the custom box, then cell 0.
        if (cell >= 0 && HasCustomBox())
            return kCustomBox;
        if (cell != kDefaultBox && HasDefaultBox())
            return kDefaultBox;
        return 0;
    };
    // Before its start: the default box, the custom box, the last cell.
    const auto backwardFrom = [this](int cell) {
        if (cell >= 0 && HasDefaultBox())
            return kDefaultBox;
        if (cell != kCustomBox && HasCustomBox())
            return kCustomBox;
        return kLastCell;
    };
    if (from == kNoCell)
        return 0;
    const bool inGrid = from >= 0;
    switch (key) {
        case Qt::Key_Down:
            // The column is lost on leaving the grid: from 31 Down reaches 39, but from 35 it
            // would be 43, so it goes to the boxes, or to cell 0 if there are none. Left and Right
            // run straight through row ends, from 7 to 8.
            return inGrid && from + kColumns <= kLastCell ? from + kColumns : forwardFrom(from);
        case Qt::Key_Up:
            return inGrid && from - kColumns >= 0 ? from - kColumns : backwardFrom(from);
        case Qt::Key_Right:
            return inGrid && from < kLastCell ? from + 1 : forwardFrom(from);
        case Qt::Key_Left:
            return inGrid && from > 0 ? from - 1 : backwardFrom(from);
        default:
            return from;
    }
}

uint32_t CColourPopup::ColourOf(int cell) const {
    if (cell == kDefaultBox)
        return colours::kDefaultColour;
    if (cell >= 0 && cell <= kLastCell)
        return colours::kColourTable[cell].colour;
    return m_initial;  // the custom box, or nothing
}

void CColourPopup::Describe() {
    if (m_highlighted == kDefaultBox)
        setAccessibleDescription(m_defaultText);
    else if (m_highlighted == kCustomBox)
        setAccessibleDescription(m_customText);
    else if (m_highlighted >= 0 && m_highlighted <= kLastCell)
        setAccessibleDescription(colours::SpokenName(colours::kColourTable[m_highlighted].name));
    else
        setAccessibleDescription(QString());
}

void CColourPopup::SetHighlight(int cell) {
    // Pointer moves within one cell end here, so selChange is sent once per change of cell.
    if (cell == m_highlighted)
        return;
    m_highlighted = cell;
    m_offered = ColourOf(cell);
    Describe();
    update();
    emit selChange(m_offered);
}

void CColourPopup::Accept() {
    End(true);
}

void CColourPopup::Cancel() {
    End(false);
}

void CColourPopup::End(bool accepted) {
    if (m_ended)
        return;
    // Set before hide(), because hideEvent() calls End(false) while this is unset and would turn
    // an accepted colour into a cancel.
    m_ended = true;
    const bool custom = accepted && m_highlighted == kCustomBox && m_customOpensDialog;
    const uint32_t colour = accepted ? m_offered : m_initial;
    if (isVisible())
        hide();  // ends the grab
    if (custom)
        emit customBoxChosen();
    else if (accepted)
        emit selEndOk(colour);
    else
        emit selEndCancel(colour);
    // Deferred because the event handler that called End() may still be running on this object.
    deleteLater();
}

void CColourPopup::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos)) {
        // A tap on the picker itself only closes the popup: it must not
        // reach the picker again and open a new one.
        if (QWidget* picker = parentWidget()) {
            const QPoint onPicker = picker->mapFromGlobal(event->globalPosition().toPoint());
            if (picker->rect().contains(onPicker))
                setAttribute(Qt::WA_NoMouseReplay);
        }
        End(false);
        return;
    }
    const int cell = CellAt(pos);
    // A press on the margin or the etched line leaves the highlight as it was. Nothing is accepted
    // until the release.
    if (cell != kNoCell)
        SetHighlight(cell);
}

void CColourPopup::mouseMoveEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (cell != kNoCell)
        SetHighlight(cell);
}

void CColourPopup::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos)) {
        End(false);
        return;
    }
    const int cell = CellAt(pos);
    if (cell != kNoCell)
        SetHighlight(cell);
    // A release on the margin accepts the cell highlighted earlier; with none highlighted,
    // m_offered is still the initial colour.
    End(true);
}

void CColourPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Right:
            SetHighlight(Move(m_highlighted, event->key()));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            End(true);
            return;
        case Qt::Key_Escape:
            // Brings OfferedColour() in line with the colour that selEndCancel reports.
            m_offered = m_initial;
            End(false);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool CColourPopup::focusNextPrevChild(bool next) {
    SetHighlight(Move(m_highlighted, next ? Qt::Key_Right : Qt::Key_Left));
    // Reporting the move as done stops Qt from passing the focus to another widget.
    return true;
}

void CColourPopup::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closed from outside (a click elsewhere, the window system).
    if (!m_ended)
        End(false);
}

void CColourPopup::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Colours are read from the palette at each paint, so a repaint is enough.
    if (event->type() == QEvent::PaletteChange)
        update();
}

void CColourPopup::DrawCell(QPainter& p, int cell) const {
    const QRect r = CellRect(cell);
    // Lets paintEvent() ask for the default box even when it is not shown.
    if (r.isEmpty())
        return;
    const QPalette& pal = palette();
    const bool highlighted = cell == m_highlighted;
    const bool initial = cell == m_initialCell;
    p.fillRect(
        r, initial && !highlighted ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));
    if (highlighted)  // a raised inner edge
        DrawEdge(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light),
                 pal.color(QPalette::Dark));
    if (initial)  // a sunken outer edge
        DrawEdge(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));

    // Three pixels on each side make room for both edges; an 18-pixel box keeps 12 x 12 for the
    // colour.
    const QRect inner = r.adjusted(kMargin + 1, kMargin + 1, -(kMargin + 1), -(kMargin + 1));
    if (cell >= 0) {
        p.fillRect(inner, colours::FromColourRef(colours::kColourTable[cell].colour));
        p.setPen(pal.color(QPalette::Dark));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -
        // 1.
        p.drawRect(inner.adjusted(0, 0, -1, -1));
        return;
    }
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter, cell == kDefaultBox ? m_defaultText : m_customText);
}

void CColourPopup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    for (int i = 0; i < colours::kColourCount; ++i)
        DrawCell(p, i);
    DrawCell(p, kDefaultBox);
    if (HasCustomBox()) {
        // The etched line between the grid and the custom box.
        const int y = m_customRect.top() - 2;
        // The two lines fill the gap Layout() leaves above the box: with the box at row 112 they
        // lie on 110 and 111.
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(m_customRect.left(), y, m_customRect.right(), y);
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(m_customRect.left(), y + 1, m_customRect.right(), y + 1);
        DrawCell(p, kCustomBox);
    }
    // A raised edge around the whole popup.
    qDrawShadePanel(&p, rect(), pal, false, 2);
}

}  // namespace tabellan
