#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include "widgets/field_control.h"

class QMenu;

namespace tabellan {

// The multi-line form of CFieldEdit, for the record form's Text rows: the
// same flags, focus, tap and edit-menu rules; Enter makes a new line and the
// text scrolls vertically as it is typed.
//
// Text() and SetText() use CR LF line breaks, the form that stored Text
// values and the record list use; the widget itself keeps plain LF. What
// the user did not touch comes back exactly as SetText() gave it: each
// line break of the untouched text keeps its own form (CR LF, a lone CR or
// LF), and no-break spaces stay no-break spaces.
class CFieldMultiLineEdit : public QPlainTextEdit, public CFieldControl {
    Q_OBJECT
public:
    explicit CFieldMultiLineEdit(QWidget* parent = nullptr);

    // The text shown: line breaks outside the part the user edited as they
    // were given, those the user typed as CR LF.
    QString Text() const;
    // Shows `text`; CR LF, a lone CR and a lone LF each make one line break.
    void SetText(const QString& text);

    QMenu* CreateEditMenu(QWidget* owner);
    // Carries out one command of the edit menu (CFieldEditMenu::ECommand).
    void ExecuteEditCommand(int command);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void ReadOnlyChanged() override;
    bool UsesVerticalKey(int key) const override;

private:
    // The text given to SetText() with its line breaks as LF, and the
    // form of each of its line breaks in order.
    QString m_givenPlain;
    QStringList m_givenBreaks;

    void OpenEditMenu(QPoint globalPos);
};

}  // namespace tabellan
