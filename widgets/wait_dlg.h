#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tabellan {

// Runs a piece of work that waits on something outside (a server) on a
// worker thread while the window goes on painting and answering: Run's own
// event loop serves the window until the work has ended. When the work
// takes longer than kShowAfterMs, a small modal dialog (object name "wait")
// shows `text` with a busy bar and a Cancel button ("cancel"). Cancel,
// Escape or closing the dialog sets the cancel flag, which the work watches
// and ends soon after; the dialog then says "Cancelling..." until it has.
// Until the dialog shows, clicks and keys meant for the program's other
// windows are held back (Escape cancels), so that nothing else starts
// meanwhile.
//
// Work that counts its steps (items sent) hands a counter: the dialog then
// shows a bar of `done` out of `total` and a line of its own (object name
// "waitCount", the format's %1 the count done and %2 the total), read
// about ten times a second.
//
// UI thread only; the work must not touch widgets.
class CWaitDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowAfterMs = 300;
    static constexpr int kCountEveryMs = 100;

    // The steps of a work that counts them: `done` (not owned; set by the
    // work's thread) out of `total`, shown with `format` ("%1 of %2 sent").
    struct SCount {
        const std::atomic<int>* done = nullptr;
        int total = 0;
        QString format;
    };

    // Returns when `work` has ended; true when it ended without the cancel
    // flag set. The flag is cleared before the work starts.
    static bool Run(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                    const std::function<void()>& work);
    static bool Run(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                    const std::function<void()>& work, const SCount& count);

    // The dialog of a Run in progress (a shown one first), or null. Found
    // among the windows: nothing else keeps it.
    static CWaitDlg* Current();

    QString Text() const;
    // The count line; empty for work that does not count.
    QString CountText() const;
    int CountValue() const;
    // What Cancel does (the button, Escape, closing).
    void Cancel();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWaitDlg(QWidget* parent, const QString& text, std::atomic<bool>& cancel, const SCount& count);
    // Shows the count as it is now.
    void ShowCount();

    std::atomic<bool>& m_cancel;
    SCount m_count;
    QLabel* m_text;
    QLabel* m_countText;
    QProgressBar* m_bar;
    QPushButton* m_button;
};

}  // namespace tabellan
