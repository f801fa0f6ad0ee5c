#pragma once

#include <functional>

#include <QColor>
#include <QPalette>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QPoint;
class QWidget;

namespace tabellan {

// The flags and conventions that the program's own controls share (the field
// edits, CTBLButton, CTBLComboBox, CFieldDateTimeCtrl). Both flags are 0 by
// default, and then the control behaves as a plain Qt control (apart from
// the input panel rules of each control). The record form sets them:
//
// - read-only flag: the control shows a value but takes no input, is drawn
//   on light grey, and a tap on it sends UWM_LEAVE_VIEWING to its parent and
//   takes the focus instead of acting;
// - hardware-keys flag: while the control has the focus, the Up and Down
//   keys (without modifiers) send UWM_PREV_FIELD / UWM_NEXT_FIELD to the
//   parent and are consumed, unless the control has a use of its own for
//   the key (UsesVerticalKey: a caret that can move to another line, a
//   picker's value) while it is editable.
//
// A read-only control started from the keyboard: a typed character, F2 or
// Enter sends UWM_LEAVE_VIEWING to the parent (HandleViewingKey); the
// character then goes to the control as typed.
//
// Messages always go to the control's parent widget (CFieldMessage).
// A mix-in: the control class derives from its Qt widget and from this one.
class CFieldControl {
public:
    // Light grey of read-only controls (192, 192, 192).
    static QColor ReadOnlyColour() { return QColor(192, 192, 192); }

    virtual ~CFieldControl() = default;
    CFieldControl(const CFieldControl&) = delete;
    CFieldControl& operator=(const CFieldControl&) = delete;

    bool HardwareKeysFlag() const { return m_hardwareKeys; }
    void SetHardwareKeysFlag(bool on) { m_hardwareKeys = on; }
    bool ReadOnlyFlag() const { return m_readOnly; }
    // Calls ReadOnlyChanged() and repaints when the flag changes.
    void SetReadOnlyFlag(bool on);

    // The widget this mix-in belongs to.
    QWidget* Widget() const { return m_self; }

protected:
    // REQUIRES: self is the object that derives from this class; it outlives
    // every call.
    explicit CFieldControl(QWidget* self);

    // The control applies the read-only flag to its Qt widget here. The
    // default greys the widget's background roles (and restores them).
    virtual void ReadOnlyChanged();

    // The hardware-keys handling of a key press: with the flag set, Up sends
    // UWM_PREV_FIELD and Down (or `alsoNextKey` when it is not 0) sends
    // UWM_NEXT_FIELD to the parent, with the control as parameter when
    // `withControl` is set. True when the key was consumed.
    bool HandleHardwareKey(QKeyEvent* event, bool withControl, int alsoNextKey = 0);

    // Whether the editable control uses Up (`key` Qt::Key_Up) or Down
    // itself. The default: no.
    virtual bool UsesVerticalKey(int key) const;

    // The keyboard's way out of the read-only state: with the read-only flag
    // set, a typed character, F2, Return or Enter sends UWM_LEAVE_VIEWING
    // to the parent. True when the key was consumed (F2, Return, Enter);
    // false lets the control handle the key (a character goes in).
    bool HandleViewingKey(QKeyEvent* event);

    // The read-only tap: UWM_LEAVE_VIEWING to the parent, then the focus.
    void LeaveViewingAndFocus();

    // Posts UWM_SHOW_FIELD with this control to the parent.
    void PostShowField();

    // Event handling shared by the program's text edits (single- and
    // multi-line). Each returns true when it consumed the event.
    // A finished tap-and-hold gesture calls openMenu at its point.
    bool HandleEditMenuGesture(QEvent* event, const std::function<void(QPoint)>& openMenu);
    // After the widget's own focus-in: the input panel unless read-only,
    // then UWM_SHOW_FIELD.
    void AfterEditFocusIn();
    // A left press on a read-only edit leaves the viewing state instead.
    bool HandleViewingPress(QMouseEvent* event);
    // A double click on a read-only edit is swallowed.
    bool HandleViewingDoubleClick(QMouseEvent* event);

    // The input panel (on-screen keyboard) for typed text.
    static void ShowInputPanel();
    static void HideInputPanel();

private:
    QWidget* m_self;
    bool m_hardwareKeys = false;
    bool m_readOnly = false;
    bool m_paletteSaved = false;
    QPalette m_savedPalette;
};

}  // namespace tabellan
