#pragma once

#include <QDialog>

namespace tabellan {

// "About Tabellan": a plain modal dialog showing the product picture (10
// pixels higher than on the start-up screen) with the version text,
// centred on its parent.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 100;
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 310;

    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tabellan
