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

// Loaded on first use and shared by every later drawing; ShowSplashScreen shows nothing if the
// picture did not load.
QSvgRenderer& Picture() {
    static QSvgRenderer renderer(QStringLiteral(":/images/splash.svg"));
    return renderer;
}

}  // namespace

CSplashWnd* CSplashWnd::Show(QWidget* parent, int durationMs) {
    if (!Picture().isValid())
        return nullptr;
    auto* splash = new CSplashWnd(parent, durationMs);
    splash->show();
    splash->raise();
    // On screen before the database loads. A platform that paints a window
    // as it is shown has drawn it already: the picture is not drawn twice.
    if (!splash->m_painted)
        splash->repaint();
    return splash;
}

CSplashWnd::CSplashWnd(QWidget* parent, int durationMs)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(kWidth, kHeight);
    // Centred on the screen: the one the owner stands on, else the primary
    // one. A main window placed off the middle does not carry it along.
    const QWidget* owner = parent ? parent->window() : nullptr;
    const QScreen* screen = owner && owner->isVisible() ? owner->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
    }
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CSplashWnd::OnTimer);
    m_timer->start(durationMs);
}

CSplashWnd::~CSplashWnd() = default;

int CSplashWnd::DurationMs() const {
    return m_timer->interval();
}

void CSplashWnd::OnTimer() {
    m_timer->stop();
    // Read before close(), which schedules this window's deletion.
    QWidget* owner = parentWidget();
    close();
    if (owner)
        owner->window()->repaint();
}

void CSplashWnd::DrawPicture(QPainter& painter, const QRect& textRect, bool lift) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The lift of 10 matches the text rectangles, whose tops are 266 and 256, so the version text
    // keeps its place on the picture.
    Picture().render(&painter, QRectF(0, lift ? -10 : 0, kWidth, kHeight));
    painter.setFont(fonts::Font(7));
    painter.setPen(QColor(0x24, 0x3a, 0x5e));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromLatin1(kVersion));
    painter.restore();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    m_painted = true;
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
