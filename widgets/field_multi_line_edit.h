#pragma once

#include <QStringList>
#include <QTextEdit>

#include "widgets/field_control.h"

class QMenu;

namespace tabellan {

// The multi-line form of CFieldEdit, for the record form's Text rows: the
// same flags, focus, tap and edit-menu rules; Enter makes a new line and the
// text scrolls vertically as it is typed.
//
// The lines stand apart by CLineSpacing::LineDistance() (the font's height,
// its descent and a pixel), so that descenders (g, j) keep clear of the next
// line at every scale.
//
// Text() and SetText() use CR LF line breaks, the form that stored Text
// values and the record list use; the widget itself keeps plain LF. What
// the user did not touch comes back exactly as SetText() gave it: each
// line break of the untouched text keeps its own form (CR LF, a lone CR or
// LF), and no-break spaces stay no-break spaces.
class CFieldMultiLineEdit : public QTextEdit, public CFieldControl {
    Q_OBJECT
public:
    explicit CFieldMultiLineEdit(QWidget* parent = nullptr);

    // The text shown: line breaks outside the part the user edited as they
    // were given, those the user typed as CR LF.
    QString Text() const;
    // Shows `text`; CR LF, a lone CR and a lone LF each make one line break.
    void SetText(const QString& text);

    // The distance between two lines' tops: the font's height and descent
    // and a pixel (at least 3 beyond the height).
    int LineDistance() const;

    QMenu* CreateEditMenu(QWidget* owner);
    // Carries out one command of the edit menu (CFieldEditMenu::ECommand).
    void ExecuteEditCommand(int command);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void ReadOnlyChanged() override;
    bool UsesVerticalKey(int key) const override;

private:
    // The text given to SetText() with its line breaks as LF, and the
    // form of each of its line breaks in order.
    QString m_givenPlain;
    QStringList m_givenBreaks;

    void OpenEditMenu(QPoint globalPos);
    // Gives every line of the text the line distance (new lines take it
    // from the line they are made in); not an edit the user can undo.
    void ApplyLineDistance();
};

}  // namespace tabellan
