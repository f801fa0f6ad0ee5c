#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tabellan {

// An up-down control attached to an edit (its buddy), as the handheld's spin
// control with the "set buddy integer" and "arrow keys" styles: its two
// arrows, and Up and Down pressed in the edit, step the edit's number by one
// within the range and write it back as an integer. A text that is not a
// number steps from the range's lower end. The control limits only its own
// steps: a number typed into the edit is the edit's owner to check.
class CSpinControl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinControl(QWidget* parent = nullptr);

    // The edit to step; not owned. Installs the arrow-key handling on it.
    void SetBuddy(QLineEdit* edit);
    QLineEdit* Buddy() const { return m_buddy; }
    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }

    void StepUp() { Step(1); }
    void StepDown() { Step(-1); }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int delta);

    QPointer<QLineEdit> m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
};

}  // namespace tabellan
