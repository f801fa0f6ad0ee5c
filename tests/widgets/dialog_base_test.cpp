/*
 * Checks the title banner's hit boxes in both of its sizes and drives a dialog derived from
 * CTBLDialog through modal runs. CProbeDlg overrides the data exchange, so opening loads m_value
 * into an edit and OK stores the text back only when it is valid. The dialog tests hand RunModal a
 * callback that acts on the open dialog. They then compare its result, the probe's members and
 * what the fixture recorded of messages, help topics and the input panel.
 */
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest/QTest>

#include "platform/message_box.h"
#include "tests/support/gui_test.h"
#include "widgets/tbl_dialog.h"
#include "widgets/title_banner.h"

using namespace tabellan;

namespace {

// A dialog of the base with one edit and a member that must be 1..100.
class CProbeDlg : public CTBLDialog {
public:
    explicit CProbeDlg(QWidget* parent = nullptr) : CTBLDialog(133, parent) {
        SetTitle("Probe");
        SetHelpTopic("Tabellan.htm#Tabellan_Preferences");
        m_edit = new QLineEdit(this);
        // The tests look the edits up by these numbers through FindById, so a changed name must be
        // changed there too.
        m_edit->setObjectName("1005");
        BodyLayout()->addWidget(m_edit);
        m_password = new QLineEdit(this);
        m_password->setObjectName("1034");
        BodyLayout()->addWidget(m_password);
        WatchWordCompletion(m_password);
    }
    using CTBLDialog::SetShowInputPanel;

    int m_value = 5;
    int m_okCount = 0;

protected:
    // Works in both directions: with save false it loads m_value into the edit, with save true it
    // parses the edit back. Returning false stops the opening or the closing, and m_value then
    // keeps its old value.
    bool DoDataExchange(bool save) override {
        if (!save) {
            if (m_value < 1 || m_value > 100)
                return false;
            m_edit->setText(QString::number(m_value));
            return true;
        }
        bool ok = false;
        const int v = m_edit->text().toInt(&ok);
        if (!ok || v < 1 || v > 100) {
            ShowMessage(this, "Please enter an integer between 1 and 100.");
            return false;
        }
        m_value = v;
        // Counts only saves that passed the range check, so a test can tell an accepted OK from a
        // Cancel.
        ++m_okCount;
        return true;
    }

private:
    QLineEdit* m_edit;
    QLineEdit* m_password;
};

}  // namespace

TEST(TitleBanner, HitBoxes) {
    const int w = 240;
    // Both sides of the edges are probed. With w = 240 the OK box takes x 208 to 223 and y 2 to
    // 18, Cancel x 184 to 199 and Help x 160 to 175, which leaves gaps of 8 between them.
    const struct {
        int x, y;
        CTitleBanner::EHit hit;
    } cases[] = {
        {w - 32, 2, CTitleBanner::kHitOk},      {w - 17, 2, CTitleBanner::kHitOk},
        {w - 16, 2, CTitleBanner::kHitNone},    {w - 17, 18, CTitleBanner::kHitOk},
        {w - 32, 19, CTitleBanner::kHitNone},   {w - 32, 1, CTitleBanner::kHitNone},
        {w - 56, 10, CTitleBanner::kHitCancel}, {w - 41, 10, CTitleBanner::kHitCancel},
        {w - 40, 10, CTitleBanner::kHitNone},   {w - 80, 10, CTitleBanner::kHitHelp},
        {w - 65, 10, CTitleBanner::kHitHelp},   {w - 64, 10, CTitleBanner::kHitNone},
        {w - 81, 10, CTitleBanner::kHitNone},   {3, 10, CTitleBanner::kHitNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTitleBanner::HitTest(c.x, c.y, w), c.hit) << c.x << "," << c.y;
}

TEST(TitleBanner, TouchSizeGrowsTheButtonsAndTheirHitBoxes) {
    CTitleBanner banner;
    banner.SetTouchSize(true);
    banner.resize(360, banner.sizeHint().height());
    EXPECT_EQ(banner.height(), CTitleBanner::kTouchHeight);
    const int w = banner.width();
    // The handheld's boxes 40/22 times as large from the right edge, over
    // the banner's whole height.
    const struct {
        // Scaled back by 22/40, 58 from the right is 31.9 and still inside the OK box, which
        // starts 32 from the right; 59 is 32.45 and misses it.
        int fromRight, y;
        CTitleBanner::EHit hit;
    } cases[] = {
        {44, 20, CTitleBanner::kHitOk},    {58, 0, CTitleBanner::kHitOk},
        {59, 39, CTitleBanner::kHitNone},  {24, 39, CTitleBanner::kHitNone},
        {88, 5, CTitleBanner::kHitCancel}, {130, 38, CTitleBanner::kHitHelp},
        {10, 20, CTitleBanner::kHitNone},  {44, 40, CTitleBanner::kHitNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(banner.Hit(QPoint(w - c.fromRight, c.y)), c.hit) << c.fromRight << "," << c.y;
    // Nothing resizes the banner here, so the switch itself must bring the height back. The point
    // 24 from the right, a miss in touch size, must hit OK again.
    banner.SetTouchSize(false);
    EXPECT_EQ(banner.height(), CTitleBanner::kHeight);
    EXPECT_EQ(banner.Hit(QPoint(w - 24, 10)), CTitleBanner::kHitOk);
}

using DialogBase = CGuiTest;

TEST_F(DialogBase, BannerButtonsSendOkCancelAndHelp) {
    CProbeDlg dlg;
    EXPECT_EQ(test::RunModal(dlg, [](QDialog& d) { test::PressOk(d); }), QDialog::Accepted);
    EXPECT_EQ(dlg.m_okCount, 1);

    CProbeDlg cancelled;
    EXPECT_EQ(test::RunModal(cancelled,
                             [&](QDialog& d) {
                                 // Help must record its topic without closing the dialog; the
                                 // Cancel after it ends the run without a save.
                                 test::PressHelp(d);
                                 EXPECT_TRUE(d.isVisible());
                                 test::PressCancel(d);
                             }),
              QDialog::Rejected);
    EXPECT_EQ(cancelled.m_okCount, 0);
    // ASSERT stops the test here on a wrong count, so Topics()[0] is not read from an empty list.
    ASSERT_EQ(Help().Topics().size(), 1u);
    EXPECT_EQ(Help().Topics()[0], "Tabellan.htm#Tabellan_Preferences");
}

TEST_F(DialogBase, AWrongEntryKeepsTheDialogOpen) {
    CProbeDlg dlg;
    const int result = test::RunModal(dlg, [&](QDialog& d) {
        // 101 is the first value above the range and must be refused with a message; 100 is the
        // last valid one. Return has to take the same path as the OK button.
        test::FindById<QLineEdit>(&d, 1005)->setText("101");
        test::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Messages().LastText(), "Please enter an integer between 1 and 100.");
        test::FindById<QLineEdit>(&d, 1005)->setText("100");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dlg.m_value, 100);
}

TEST_F(DialogBase, RunAgainTheDialogOpensAfresh) {
    CProbeDlg dlg;
    test::RunModal(dlg, [](QDialog& d) { test::PressOk(d); });
    // Changed between two runs of the same object: the second run must load 42, not show the 5
    // left in the edit by the first.
    dlg.m_value = 42;
    QString shown;
    test::RunModal(dlg, [&](QDialog& d) {
        shown = test::FindById<QLineEdit>(&d, 1005)->text();
        d.reject();
    });
    EXPECT_EQ(shown, "42");
}

TEST_F(DialogBase, AFailedInitialDataExchangeEndsWithMinusOne) {
    CProbeDlg dlg;
    // 0 is below the range, so the load fails before the dialog is shown. The result -1 differs
    // from both Rejected (0) and Accepted (1).
    dlg.m_value = 0;
    bool shown = false;
    EXPECT_EQ(test::RunModal(dlg, [&](QDialog&) { shown = true; }), -1);
    EXPECT_FALSE(shown);
}

TEST_F(DialogBase, InputPanelShownUnlessFlagIsZeroAndHiddenAtClose) {
    {
        CProbeDlg dlg;
        test::RunModal(dlg, [&](QDialog& d) {
            EXPECT_TRUE(InputPanel().IsVisible());
            d.reject();
        });
        EXPECT_FALSE(InputPanel().IsVisible());
    }
    // The first dialog is already destroyed by the block above, so the counts from here on belong
    // to the quiet one alone.
    InputPanel().ResetCounts();
    CProbeDlg quiet;
    quiet.SetShowInputPanel(0);
    test::RunModal(quiet, [&](QDialog& d) {
        EXPECT_EQ(InputPanel().ShowCount(), 0);
        d.reject();
    });
    // The flag suppresses only the showing; closing still hides the panel once.
    EXPECT_EQ(InputPanel().HideCount(), 1);
}

TEST_F(DialogBase, WordCompletionIsRestoredWhenThePasswordEditLosesFocus) {
    CProbeDlg dlg;
    test::RunModal(dlg, [&](QDialog& d) {
        auto* password = test::FindById<QLineEdit>(&d, 1034);
        auto* other = test::FindById<QLineEdit>(&d, 1005);
        // A hint set beforehand shows that losing focus restores the old hints rather than just
        // clearing them.
        password->setInputMethodHints(Qt::ImhPreferUppercase);
        // Focus events arrive only in an active window, and the watch on the password edit depends
        // on them.
        d.activateWindow();
        password->setFocus();
        test::ProcessEvents();
        EXPECT_TRUE(password->inputMethodHints() & Qt::ImhNoPredictiveText);
        EXPECT_TRUE(InputPanel().IsVisible());
        other->setFocus();
        test::ProcessEvents();
        EXPECT_EQ(password->inputMethodHints(), Qt::ImhPreferUppercase);
        EXPECT_TRUE(InputPanel().IsVisible());
        d.reject();
    });
}

TEST_F(DialogBase, CoversTheMainWindow) {
    QMainWindow main;
    main.setGeometry(100, 80, 300, 420);
    main.show();
    test::ProcessEvents();
    CProbeDlg dlg(&main);
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(d.geometry(), main.geometry());
        d.reject();
    });
}
