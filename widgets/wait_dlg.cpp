/*
 * Runs a piece of work on its own thread and keeps the UI thread's events flowing until it ends,
 * with a cancel dialog for work that takes long. Run builds the dialog hidden, installs it as an
 * event filter on the whole application, starts the thread and stays in a local event loop that
 * the thread's finish quits. Dialog and work are linked by the cancel flag and the optional
 * counter, both atomic and held by reference or pointer, so they must outlive Run. Cancelling does
 * not stop the thread: Run still waits for the work to return.
 */
#include "widgets/wait_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tabellan {

namespace {

// Paint, timer and mouse-move events are not listed, so the filter lets them pass and the windows
// go on painting.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

}  // namespace

CWaitDlg::CWaitDlg(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                   const SCount& count)
    : QDialog(parent),
      m_cancel(cancel),
      m_count(count),
      m_text(new QLabel(text, this)),
      m_countText(new QLabel(this)),
      m_bar(new QProgressBar(this)),
      m_button(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("wait"));
    setWindowTitle(tr("Tabellan"));
    setWindowModality(Qt::ApplicationModal);
    m_text->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("waitText"));
    m_button->setObjectName(QStringLiteral("cancel"));
    m_countText->setObjectName(QStringLiteral("waitCount"));
    m_bar->setObjectName(QStringLiteral("waitBar"));
    m_bar->setTextVisible(false);
    m_bar->setAccessibleName(tr("Waiting"));
    if (m_count.done) {
        // The range comes before ShowCount because QProgressBar ignores a value outside its range:
        // 180 of 250 would be lost under the default 0 to 100. At least 1, since 0 to 0 means a
        // busy bar.
        m_bar->setRange(0, std::max(m_count.total, 1));
        ShowCount();
    } else {
        m_bar->setRange(0, 0);  // busy
        m_countText->hide();
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_button, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_countText);
    layout->addWidget(m_bar);
    layout->addWidget(buttons);
    connect(m_button, &QPushButton::clicked, this, &CWaitDlg::Cancel);
}

CWaitDlg* CWaitDlg::Current() {
    CWaitDlg* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A hidden dialog is taken only while none is found; a visible one replaces it.
        if (auto* wait = qobject_cast<CWaitDlg*>(window); wait && (!found || wait->isVisible()))
            found = wait;
    }
    return found;
}

QString CWaitDlg::Text() const {
    return m_text->text();
}

QString CWaitDlg::CountText() const {
    return m_count.done ? m_countText->text() : QString();
}

int CWaitDlg::CountValue() const {
    return m_count.done ? m_bar->value() : 0;
}

void CWaitDlg::ShowCount() {
    if (!m_count.done)
        return;
    // The inner max keeps clamp's upper bound from falling below 0. A count of 12 with a total of
    // 10 shows as 10.
    const int done = std::clamp(m_count.done->load(), 0, std::max(m_count.total, 0));
    m_bar->setValue(done);
    m_countText->setText(m_count.format.arg(done).arg(m_count.total));
}

void CWaitDlg::Cancel() {
    // Only the call that turns the flag from false to true changes the dialog; repeats do nothing.
    if (m_cancel.exchange(true))
        return;
    m_text->setText(tr("Cancelling..."));
    m_button->setEnabled(false);
}

// QDialog sends Escape and closing here; without the base call the dialog stays open.
void CWaitDlg::reject() {
    Cancel();  // the dialog closes when the work has ended
}

bool CWaitDlg::eventFilter(QObject* watched, QEvent* event) {
    // Before the dialog shows, input meant for other windows waits for the
    // work (Escape cancels it); once shown, the dialog is modal itself.
    if (isVisible() || !IsUserInput(event->type()))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && isAncestorOf(widget))
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        Cancel();
    // True ends the delivery; the event is not kept for later.
    return true;
}

bool CWaitDlg::Run(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                   const std::function<void()>& work) {
    return Run(parent, text, cancel, work, SCount());
}

bool CWaitDlg::Run(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                   const std::function<void()>& work, const SCount& count) {
    cancel = false;
    CWaitDlg dialog(parent, text, cancel, count);
    qApp->installEventFilter(&dialog);

    QThread* thread = QThread::create(work);
    QEventLoop loop;
    // The loop belongs to the UI thread, so quit arrives as a queued event: work that finishes
    // before exec() still ends the loop.
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer show;
    show.setSingleShot(true);
    connect(&show, &QTimer::timeout, &dialog, [&dialog, thread] {
        // The timer may fire after the work has ended but before quit is delivered; the dialog
        // then stays hidden.
        if (thread->isRunning())
            dialog.show();
    });
    QTimer counter;
    if (count.done) {
        connect(&counter, &QTimer::timeout, &dialog, &CWaitDlg::ShowCount);
        counter.start(kCountEveryMs);
    }
    thread->start();
    show.start(kShowAfterMs);
    loop.exec();
    // finished is emitted just before the thread really ends, and a QThread must not be deleted
    // while running.
    thread->wait();
    delete thread;

    qApp->removeEventFilter(&dialog);
    dialog.hide();
    return !cancel.load();
}

}  // namespace tabellan
