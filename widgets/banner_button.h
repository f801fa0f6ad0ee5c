#pragma once

#include <QAbstractButton>

namespace tabellan {

// One of the title banner's three round buttons (OK, Cancel, Help) as a
// real button for the keyboard and for screen readers: it takes the focus
// with Tab, is pressed with Space or Return, carries its name and is
// announced as a push button with a press action. The banner paints the
// picture; the button draws only its focus frame over its part of it. Pen
// and mouse presses go through to the banner, which tests its hit boxes.
class CBannerButton : public QAbstractButton {
    Q_OBJECT
public:
    // `text` is the name a screen reader speaks ("OK").
    CBannerButton(const QString& text, QWidget* banner);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tabellan
