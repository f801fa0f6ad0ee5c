/*
 * A keyboard-only button laid over a painted picture: the constructor lets pointer events fall
 * through, painting adds nothing but a dotted ring while focused, and an unmodified Return is
 * turned into a click.
 */
#include "widgets/banner_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace tabellan {

CBannerButton::CBannerButton(const QString& text, QWidget* banner) : QAbstractButton(banner) {
    setText(text);
    setToolTip(text);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QSize CBannerButton::sizeHint() const {
    return {16, 17};
}

void CBannerButton::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 1.5, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The side is cut by the pen width, because half the stroke lies outside the ellipse: a 16 x
    // 17 button gets a 14.5 ring whose outer edge just fits.
    const qreal side = qMin(width(), height()) - 1.5;
    QRectF ring(0, 0, side, side);
    ring.moveCenter(QRectF(rect()).center());
    p.drawEllipse(ring);
}

void CBannerButton::keyPressEvent(QKeyEvent* event) {
    // Return presses the focused button, as on a push button; the dialog
    // would take it for OK.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace tabellan
