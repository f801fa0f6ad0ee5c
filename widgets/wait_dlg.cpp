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

namespace tabellan {

namespace {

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

CWaitDlg::CWaitDlg(QWidget* parent, const QString& text, std::atomic<bool>& cancel)
    : QDialog(parent),
      m_cancel(cancel),
      m_text(new QLabel(text, this)),
      m_button(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("wait"));
    setWindowTitle(tr("Tabellan"));
    setWindowModality(Qt::ApplicationModal);
    m_text->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("waitText"));
    m_button->setObjectName(QStringLiteral("cancel"));
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);  // busy
    bar->setTextVisible(false);
    bar->setAccessibleName(tr("Waiting"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_button, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(bar);
    layout->addWidget(buttons);
    connect(m_button, &QPushButton::clicked, this, &CWaitDlg::Cancel);
}

QString CWaitDlg::Text() const {
    return m_text->text();
}

void CWaitDlg::Cancel() {
    if (m_cancel.exchange(true))
        return;
    m_text->setText(tr("Cancelling..."));
    m_button->setEnabled(false);
}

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
    return true;
}

bool CWaitDlg::Run(QWidget* parent, const QString& text, std::atomic<bool>& cancel,
                   const std::function<void()>& work) {
    cancel = false;
    CWaitDlg dialog(parent, text, cancel);
    qApp->installEventFilter(&dialog);

    QThread* thread = QThread::create(work);
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer show;
    show.setSingleShot(true);
    connect(&show, &QTimer::timeout, &dialog, [&dialog, thread] {
        if (thread->isRunning())
            dialog.show();
    });
    thread->start();
    show.start(kShowAfterMs);
    loop.exec();
    thread->wait();
    delete thread;

    qApp->removeEventFilter(&dialog);
    dialog.hide();
    return !cancel.load();
}

}  // namespace tabellan
