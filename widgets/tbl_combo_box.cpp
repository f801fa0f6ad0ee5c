/*
 * Puts a read-only check in front of QComboBox's mouse, key and wheel handling, so that the base
 * class acts on such input only while the field may be changed.
 */
#include "widgets/tbl_combo_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace tabellan {

CTBLComboBox::CTBLComboBox(QWidget* parent) : QComboBox(parent), CFieldControl(this) {
    setEditable(false);
}

void CTBLComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    HideInputPanel();
    PostShowField();
}

void CTBLComboBox::mousePressEvent(QMouseEvent* event) {
    // QComboBox opens its list on the press, so returning before the base call keeps it closed.
    if (ReadOnlyFlag()) {
        LeaveViewingAndFocus();
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CTBLComboBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (ReadOnlyFlag()) {
        event->accept();
        return;
    }
    QComboBox::mouseDoubleClickEvent(event);
}

void CTBLComboBox::keyPressEvent(QKeyEvent* event) {
    if (HandleViewingKey(event) || HandleHardwareKey(event, true))
        return;
    // Tab and Backtab still pass; other keys are accepted, so they do not travel on to the parent.
    if (ReadOnlyFlag() && !(event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CTBLComboBox::wheelEvent(QWheelEvent* event) {
    if (ReadOnlyFlag()) {
        event->ignore();  // the form scrolls instead
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace tabellan
