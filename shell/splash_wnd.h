#pragma once

#include <QWidget>

#include "tabellan_version.h"

class QTimer;

namespace tabellan {

// The start-up screen: the product picture (240 x 320) with the version
// text ("v4.1": "v" and the release), shown centred on the screen (the main frame's, else the
// primary one) for 1.5 seconds once per program start. Taps and keys do not end it earlier. The
// main frame shows it and keeps the one on show (CMainFrame::ShowStartUpScreen).
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;
    static constexpr int kTimeoutMs = 1500;
    static constexpr const char* kVersion = "v" TABELLAN_VERSION;

    // Shows a start-up screen over `parent` for `durationMs`; it deletes
    // itself when its time is up. Null when the picture cannot be drawn.
    static CSplashWnd* Show(QWidget* parent, int durationMs = kTimeoutMs);

    // The common drawing of the start-up screen and the About box: the
    // picture at (0, 0), or 10 pixels higher with `lift`, and the version
    // text in 7-point Tahoma on one line in `textRect`.
    static void DrawPicture(QPainter& painter, const QRect& textRect, bool lift);
    // The text rectangles of the two uses.
    static QRect SplashTextRect() { return QRect(QPoint(199, 266), QPoint(229, 314)); }
    static QRect AboutTextRect() { return QRect(QPoint(199, 256), QPoint(229, 304)); }

    // How long this one stays, in milliseconds.
    int DurationMs() const;

    ~CSplashWnd() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CSplashWnd(QWidget* parent, int durationMs);
    void OnTimer();

    QTimer* m_timer;
    bool m_painted = false;  // drawn at least once
};

}  // namespace tabellan
