#include "editing/link_button.h"

#include <QPainter>

#include "widgets/field_edit.h"

namespace tabellan {

CLinkButton::CLinkButton(const QPixmap& image, QWidget* parent)
    : QAbstractButton(parent), m_image(image) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &CLinkButton::OnClicked);
}

QSize CLinkButton::sizeHint() const {
    return m_image.deviceIndependentSize().toSize();
}

void CLinkButton::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // Pressed: the image moves by one pixel, as a bitmap button's face does.
    const int shift = isDown() ? 1 : 0;
    // A touch-sized button (on a phone) shows its face in its middle.
    const QSize face = m_image.deviceIndependentSize().toSize();
    g.drawPixmap(qMax(0, (width() - face.width()) / 2) + shift,
                 qMax(0, (height() - face.height()) / 2) + shift, m_image);
}

void CLinkButton::OnClicked() {
    if (CFieldEdit* edit = m_edit.data())
        Activate(edit->text());
}

}  // namespace tabellan
