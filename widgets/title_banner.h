#pragma once

#include <QWidget>

namespace tabellan {

// The title banner at the top of the program's dialogs (control 1000): the
// heading in bold on the window colour, a black line along the bottom, and
// three round buttons at the right: "?" (help), "x" (Cancel) and "ok".
//
// A press at (x, y), W the banner's width, with 2 <= y < 19, tested in this
// order: W-32 <= x < W-16 is "ok" (commandRequested(1)), W-56 <= x < W-40
// is "x" (commandRequested(2)), W-80 <= x < W-64 is "?" (helpRequested()).
// Figures are logical pixels of the handheld screen. At touch size (a
// phone) the banner is kTouchHeight high, the buttons grow with it in the
// same proportion, and a press anywhere in the banner's height counts.
//
// For the keyboard and screen readers the three buttons are also real
// buttons over their pictures (object names "bannerOk", "bannerCancel",
// "bannerHelp"), pressed with Space or Return when they have the focus.
class CBannerButton;

class CTitleBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kId = 1000;
    static constexpr int kHeight = 22;
    static constexpr int kButtonsWidth = 65;  // the button picture: 65 x 17
    static constexpr int kButtonsHeight = 17;
    static constexpr int kButtonsTop = 2;
    static constexpr int kButtonsRight = 80;  // its left edge is at W - 80
    static constexpr int kTouchHeight = 40;
    enum EHit { kHitNone, kHitOk, kHitCancel, kHitHelp };

    explicit CTitleBanner(QWidget* parent = nullptr);

    // The heading shown (the control's window text).
    QString Text() const { return m_text; }
    void SetText(const QString& text);

    // Touch size on or off (off at first).
    void SetTouchSize(bool on);
    bool TouchSize() const { return m_zoom > 1.0; }

    // Which button, if any, a point of a banner of width w hits.
    static EHit HitTest(int x, int y, int w);
    // The same for a point of this banner, at its present size.
    EHit Hit(QPoint pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The buttons, in the order of the keyboard: OK, Cancel, Help.
    QList<QWidget*> Buttons() const;

signals:
    // 1 for OK, 2 for Cancel.
    void commandRequested(int id);
    void helpRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    QString m_text;
    // The buttons' size against the handheld's (kTouchHeight / kHeight at
    // touch size).
    double m_zoom = 1.0;
    CBannerButton* m_ok;
    CBannerButton* m_cancel;
    CBannerButton* m_help;
};

}  // namespace tabellan
