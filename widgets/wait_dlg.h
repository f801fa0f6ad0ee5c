#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>

class QLabel;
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
// UI thread only; the work must not touch widgets.
class CWaitDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowAfterMs = 300;

    // Returns when `work` has ended; true when it ended without the cancel
    // flag set. The flag is cleared before the work starts.
    static bool Run(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                    const std::function<void()>& work);

    QString Text() const;
    // What Cancel does (the button, Escape, closing).
    void Cancel();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWaitDlg(QWidget* parent, const QString& text, std::atomic<bool>& cancel);

    std::atomic<bool>& m_cancel;
    QLabel* m_text;
    QPushButton* m_button;
};

}  // namespace tabellan
