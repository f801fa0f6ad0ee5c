/*
 * A check box with two ways of painting, chosen by m_ownerDrawn, which also decides its size hint
 * and the area that takes a tap. The read-only flag of CFieldControl is asked afresh in the paint,
 * mouse and key handlers, so a change of it needs no more than a repaint.
 */
#include "widgets/tbl_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "widgets/editing_images.h"

namespace tabellan {

CTBLButton::CTBLButton(QWidget* parent) : QCheckBox(parent), CFieldControl(this) {}

void CTBLButton::SetOwnerDrawn(bool on) {
    m_ownerDrawn = on;
    updateGeometry();
    update();
}

QSize CTBLButton::sizeHint() const {
    if (m_ownerDrawn)
        return QSize(CEditingImages::kCheckSize, CEditingImages::kCheckSize);
    return QCheckBox::sizeHint();
}

bool CTBLButton::hitButton(const QPoint& pos) const {
    return m_ownerDrawn ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

void CTBLButton::paintEvent(QPaintEvent* event) {
    if (!m_ownerDrawn) {
        if (ReadOnlyFlag()) {
            QPainter g(this);
            // The grey goes down first, since the base class paints the box and label over it.
            g.fillRect(rect(), ReadOnlyColour());
        }
        QCheckBox::paintEvent(event);
        return;
    }
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    const QPixmap& image = CEditingImages::CheckImage(isChecked(), ReadOnlyFlag());
    g.drawPixmap(0, 0, image);
    if (hasFocus()) {
        // A focus frame round the image, for keyboard users.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Grows the frame a pixel beyond the image and clips it to the widget: a 15-pixel image in
        // a larger widget gets a frame from 0,0 of 16 x 16.
        focus.rect = QRect(0, 0, CEditingImages::kCheckSize, CEditingImages::kCheckSize)
                         .adjusted(-1, -1, 1, 1)
                         .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &g, this);
    }
}

void CTBLButton::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    HideInputPanel();
    PostShowField();
}

void CTBLButton::mousePressEvent(QMouseEvent* event) {
    // The base class never sees this press, so the button does not go down and the release cannot
    // toggle it.
    if (ReadOnlyFlag()) {
        LeaveViewingAndFocus();
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void CTBLButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's default double-click handler calls mousePressEvent(), which would ask the parent
    // to leave viewing once more.
    if (ReadOnlyFlag()) {
        event->accept();
        return;
    }
    QCheckBox::mouseDoubleClickEvent(event);
}

void CTBLButton::keyPressEvent(QKeyEvent* event) {
    if (HandleViewingKey(event) || HandleHardwareKey(event, false, kActionNextKey))
        return;
    if (ReadOnlyFlag() && !(event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        event->accept();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

void CTBLButton::keyReleaseEvent(QKeyEvent* event) {
    // QAbstractButton toggles on the release of Space, so the release is held back as well as the
    // press.
    if (ReadOnlyFlag()) {
        event->accept();
        return;
    }
    QCheckBox::keyReleaseEvent(event);
}

void CTBLButton::ReadOnlyChanged() {
    // The owner-drawn style shows read-only through its images; the plain
    // style paints its background grey itself.
    update();
}

}  // namespace tabellan
