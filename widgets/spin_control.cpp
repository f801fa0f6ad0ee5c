/*
 * Steps the number in an attached line edit. Arrow clicks arrive through StepUp() and StepDown(),
 * the Up and Down keys through an event filter on the edit, and both end in Step(). The number is
 * kept only in the edit's text, which is parsed afresh for each step.
 */
#include "widgets/spin_control.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tabellan {

namespace {

QToolButton* MakeArrow(Qt::ArrowType type, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    // Tapping an arrow leaves the focus where it was, so typing in the edit can go on.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
    return button;
}

}  // namespace

CSpinControl::CSpinControl(QWidget* parent) : QWidget(parent) {
    m_up = MakeArrow(Qt::UpArrow, this);
    m_down = MakeArrow(Qt::DownArrow, this);
    // What a screen reader says of the arrows.
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &CSpinControl::StepUp);
    connect(m_down, &QToolButton::clicked, this, &CSpinControl::StepDown);
}

void CSpinControl::SetBuddy(QLineEdit* edit) {
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = edit;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void CSpinControl::SetRange(int lower, int upper) {
    // Bounds given in reverse are swapped, as std::clamp requires lower <= upper. The edit's text
    // is not adjusted.
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
}

void CSpinControl::Step(int delta) {
    if (!m_buddy || !isEnabled())
        return;
    bool ok = false;
    const int current = m_buddy->text().trimmed().toInt(&ok);
    // With a range of 0 to 100, "100" stays 100 on a step up, "250" becomes 100 on a step down,
    // and "abc" becomes 0 either way.
    const int next = ok ? std::clamp(current + delta, m_lower, m_upper) : m_lower;
    m_buddy->setText(QString::number(next));
}

bool CSpinControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed even when Step() does nothing because the control is disabled.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize CSpinControl::sizeHint() const {
    return QSize(16, 20);
}

}  // namespace tabellan
