#include "shell/splash_wnd.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

#include "platform/program_fonts.h"

namespace tabellan {

namespace {

bool g_enabled = false;
CSplashWnd* g_current = nullptr;

QSvgRenderer& Picture() {
    static QSvgRenderer renderer(QStringLiteral(":/images/splash.svg"));
    return renderer;
}

}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) {
    g_enabled = enable;
}

CSplashWnd* CSplashWnd::Current() {
    return g_current;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent) {
    if (!g_enabled || g_current || !Picture().isValid())
        return;
    g_current = new CSplashWnd(parent);
    g_current->show();
    g_current->raise();
    g_current->repaint();
}

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(kWidth, kHeight);
    // Centred over the owner when it is placed, else on the screen.
    const QWidget* owner = parent ? parent->window() : nullptr;
    QRect over = owner && owner->isVisible() ? owner->geometry() : QRect();
    if (over.isEmpty()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
    }
    if (!over.isEmpty())
        move(over.center() - QPoint(kWidth / 2, kHeight / 2));
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CSplashWnd::OnTimer);
    m_timer->start(kTimeoutMs);
}

CSplashWnd::~CSplashWnd() {
    if (g_current == this)
        g_current = nullptr;
}

void CSplashWnd::OnTimer() {
    m_timer->stop();
    QWidget* owner = parentWidget();
    close();
    if (owner)
        owner->window()->repaint();
}

void CSplashWnd::DrawPicture(QPainter& painter, const QRect& textRect, bool lift) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Picture().render(&painter, QRectF(0, lift ? -10 : 0, kWidth, kHeight));
    painter.setFont(fonts::Font(7));
    painter.setPen(QColor(0x24, 0x3a, 0x5e));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromLatin1(kVersion));
    painter.restore();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPicture(painter, SplashTextRect(), false);
}

void CSplashWnd::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CSplashWnd::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

}  // namespace tabellan
