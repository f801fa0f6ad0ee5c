#pragma once

#include <QComboBox>

#include "widgets/field_control.h"

namespace tabellan {

// The program's drop-down list: a QComboBox with the flags of CFieldControl.
// Getting the focus hides the input panel and posts UWM_SHOW_FIELD to the
// parent. While read-only it is grey, a tap only asks the parent to leave
// the viewing state and takes the focus (the list does not drop down), and
// no key or wheel turn changes the selection. With the hardware-keys flag,
// Up and Down send UWM_PREV_FIELD / UWM_NEXT_FIELD with the list.
class CTBLComboBox : public QComboBox, public CFieldControl {
    Q_OBJECT
public:
    explicit CTBLComboBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace tabellan
