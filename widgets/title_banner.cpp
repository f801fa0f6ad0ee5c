#include "widgets/title_banner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "platform/program_fonts.h"
#include "widgets/banner_button.h"

namespace tabellan {

namespace {

// Shared by every banner: the heading font and the button picture.
const QFont& HeadingFont() {
    static const QFont font = fonts::Font(12, true);
    return font;
}

QSvgRenderer& ButtonPicture() {
    static QSvgRenderer renderer(QStringLiteral(":/images/banner_buttons.svg"));
    return renderer;
}

}  // namespace

CTitleBanner::CTitleBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(kId));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    m_ok = new CBannerButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("bannerOk"));
    m_cancel = new CBannerButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("bannerCancel"));
    m_help = new CBannerButton(tr("Help"), this);
    m_help->setObjectName(QStringLiteral("bannerHelp"));
    connect(m_ok, &QAbstractButton::clicked, this, [this] { emit commandRequested(1); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { emit commandRequested(2); });
    connect(m_help, &QAbstractButton::clicked, this, [this] { emit helpRequested(); });
    PlaceButtons();
}

QList<QWidget*> CTitleBanner::Buttons() const {
    return {m_ok, m_cancel, m_help};
}

void CTitleBanner::PlaceButtons() {
    // Over the pictures: 16 x 17 at W-32, W-56 and W-80, two from the top;
    // at touch size larger in proportion and as high as the banner, where
    // a press counts too.
    const int w = width();
    const auto place = [&](QWidget* button, int fromRight) {
        const int left = w - qRound(fromRight * m_zoom);
        const int size = qRound(16 * m_zoom);
        if (TouchSize())
            button->setGeometry(left, 0, size, height());
        else
            button->setGeometry(left, kButtonsTop, size, kButtonsHeight);
    };
    place(m_ok, 32);
    place(m_cancel, 56);
    place(m_help, 80);
}

void CTitleBanner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceButtons();
}

void CTitleBanner::SetText(const QString& text) {
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void CTitleBanner::SetTouchSize(bool on) {
    const double zoom = on ? double(kTouchHeight) / kHeight : 1.0;
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedHeight(on ? kTouchHeight : kHeight);
    PlaceButtons();
    updateGeometry();
    update();
}

QSize CTitleBanner::sizeHint() const {
    // Wide enough for the heading beside the buttons (a dialog that sizes
    // itself shows its whole title), and at least the handheld's width.
    const int heading = QFontMetrics(HeadingFont()).horizontalAdvance(m_text);
    return {qMax(240, 3 + heading + 4 + qRound(kButtonsRight * m_zoom)), height()};
}

QSize CTitleBanner::minimumSizeHint() const {
    return {qRound(kButtonsRight * m_zoom) + 8, TouchSize() ? kTouchHeight : kHeight};
}

CTitleBanner::EHit CTitleBanner::Hit(QPoint pos) const {
    if (!TouchSize())
        return HitTest(pos.x(), pos.y(), width());
    // The handheld's figures measured from the right edge, and any height.
    const int w = width();
    const int x = w - static_cast<int>(std::ceil((w - pos.x()) / m_zoom));
    if (pos.y() < 0 || pos.y() >= height())
        return kHitNone;
    return HitTest(x, kButtonsTop, w);
}

CTitleBanner::EHit CTitleBanner::HitTest(int x, int y, int w) {
    if (y < 2 || y >= 19)
        return kHitNone;
    if (x >= w - 32 && x < w - 16)
        return kHitOk;
    if (x >= w - 56 && x < w - 40)
        return kHitCancel;
    if (x >= w - 80 && x < w - 64)
        return kHitHelp;
    return kHitNone;
}

void CTitleBanner::paintEvent(QPaintEvent*) {
    // The painter is double-buffered by the widget backing store.
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setFont(HeadingFont());
    // The caption colour of the desktop's active windows: its selection
    // colour, deepened so that the heading reads as one.
    p.setPen(palette().color(QPalette::Active, QPalette::Highlight).darker(135));
    const int buttonsLeft = w - qRound(kButtonsRight * m_zoom);
    const QRect textRect(3, 0, qMax(0, buttonsLeft - 3), h - 1);
    const Qt::Alignment vertical = TouchSize() ? Qt::AlignVCenter : Qt::AlignTop;
    p.drawText(textRect, Qt::AlignLeft | vertical | Qt::TextSingleLine,
               p.fontMetrics().elidedText(m_text, Qt::ElideRight, textRect.width()));
    p.setPen(Qt::black);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.setRenderHint(QPainter::Antialiasing);
    ButtonPicture().render(&p, QRectF(buttonsLeft, kButtonsTop * m_zoom, kButtonsWidth * m_zoom,
                                      kButtonsHeight * m_zoom));
}

void CTitleBanner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    switch (Hit(pos)) {
        case kHitOk:
            emit commandRequested(1);
            return;
        case kHitCancel:
            emit commandRequested(2);
            return;
        case kHitHelp:
            emit helpRequested();
            return;
        case kHitNone:
            break;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace tabellan
