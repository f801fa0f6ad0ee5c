#include "widgets/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <limits>

namespace tabellan {

namespace {

// A control that shows no text of its own a reader could speak.
bool NeedsName(const QWidget* w) {
    if (w->focusPolicy() == Qt::NoFocus || !w->accessibleName().isEmpty())
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().isEmpty();
    return true;
}

// The label beside or above `w` among `labels`, by their places in `root`.
const QLabel* NearestLabel(const QWidget* root, const QWidget* w, const QList<QLabel*>& labels) {
    const QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
    const QLabel* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QLabel* label : labels) {
        if (label->text().trimmed().isEmpty() || label->isHidden() || label->buddy())
            continue;
        const QRect l(label->mapTo(root, QPoint(0, 0)), label->size());
        int distance = -1;
        const int middle = l.center().y();
        if (l.right() <= r.left() + 2 && middle >= r.top() - 2 && middle <= r.bottom() + 2)
            distance = r.left() - l.right();  // on the left, same height
        else if (l.bottom() <= r.top() + 2 && r.top() - l.bottom() <= 12 && l.left() < r.right() &&
                 l.right() > r.left())
            distance = r.top() - l.bottom() + 1000;  // just above
        if (distance >= 0 && distance < bestDistance) {
            bestDistance = distance;
            best = label;
        }
    }
    return best;
}

}  // namespace

QString CAccessibleNames::FromLabel(const QString& text) {
    QString name = text;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name = name.simplified();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void CAccessibleNames::Assign(QWidget* root) {
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        QWidget* buddy = label->buddy();
        if (buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(FromLabel(label->text()));
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!NeedsName(w) || qobject_cast<QLabel*>(w))
            continue;
        // Parts of a compound control (a combo box's edit, a spin box's
        // edit) are named through their owner.
        const QWidget* parent = w->parentWidget();
        if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
            continue;
        if (const QLabel* label = NearestLabel(root, w, labels))
            w->setAccessibleName(FromLabel(label->text()));
        else if (!w->toolTip().isEmpty())
            w->setAccessibleName(w->toolTip());
    }
    // The text part of an editable combo box is read by the box's name.
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        QLineEdit* edit = box->lineEdit();
        if (edit && edit->accessibleName().isEmpty() && !box->accessibleName().isEmpty())
            edit->setAccessibleName(box->accessibleName());
    }
}

}  // namespace tabellan
