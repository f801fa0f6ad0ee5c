#pragma once

#include <QLineEdit>

#include "widgets/field_control.h"

class QMenu;

namespace tabellan {

// The program's single-line text edit, for the record form and for every
// dialog's text boxes. Besides the flags of CFieldControl it has the
// tap-and-hold (and right-click) edit menu of CFieldEditMenu.
//
// Getting the focus shows the input panel (unless read-only) and posts
// UWM_SHOW_FIELD to the parent; outside the record form both flags stay 0,
// and it never sends UWM_PREV_FIELD or UWM_NEXT_FIELD.
class CFieldEdit : public QLineEdit, public CFieldControl {
    Q_OBJECT
public:
    explicit CFieldEdit(QWidget* parent = nullptr);

    // A new edit menu for this edit (owned by `owner`; Create() of
    // CFieldEditMenu). The menu commands work also while read-only.
    QMenu* CreateEditMenu(QWidget* owner);
    // Carries out one command of the edit menu (CFieldEditMenu::ECommand);
    // other ids do nothing.
    void ExecuteEditCommand(int command);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void ReadOnlyChanged() override;

private:
    void OpenEditMenu(QPoint globalPos);
};

}  // namespace tabellan
