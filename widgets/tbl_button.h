#pragma once

#include <QCheckBox>

#include "widgets/field_control.h"

namespace tabellan {

// The program's check box. By default a plain Qt check box with the flags
// of CFieldControl. In owner-drawn style (the record form's Checkbox rows)
// it draws itself: white, with the program's 15 x 15 check image for its
// state and read-only flag at the top-left corner, and its whole rectangle
// takes the tap.
//
// Getting the focus hides the input panel and posts UWM_SHOW_FIELD to the
// parent. With the hardware-keys flag, Up sends UWM_PREV_FIELD, and Down or
// the device's action key (code 0x84, Qt::Key_F21 here) UWM_NEXT_FIELD,
// both without a control. While read-only a tap only asks the parent to
// leave the viewing state and takes the focus, and no key toggles it.
class CTBLButton : public QCheckBox, public CFieldControl {
    Q_OBJECT
public:
    // The device's key 0x84, which moves to the next field from a check box.
    static constexpr int kActionNextKey = Qt::Key_F21;

    explicit CTBLButton(QWidget* parent = nullptr);

    bool OwnerDrawn() const { return m_ownerDrawn; }
    void SetOwnerDrawn(bool on);

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void ReadOnlyChanged() override;

private:
    bool m_ownerDrawn = false;
};

}  // namespace tabellan
