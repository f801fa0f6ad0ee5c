#include "shell/about_dlg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/splash_wnd.h"

namespace tabellan {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::number(kResourceId));
    setWindowTitle(tr("About Tabellan"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    // A box without controls: it takes the focus itself, and Return, Enter
    // or Space close it as Escape does.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(windowTitle());
}

void CAboutDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            event->accept();
            accept();
            return;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void CAboutDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
}

void CAboutDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CSplashWnd::DrawPicture(painter, CSplashWnd::AboutTextRect(), true);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    // A tap on the picture closes the box, as its window's close button does.
    if (event->button() == Qt::LeftButton)
        accept();
}

}  // namespace tabellan
