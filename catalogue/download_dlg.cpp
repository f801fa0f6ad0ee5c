#include "catalogue/download_dlg.h"

#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QThread>

#include "catalogue/catalogue_client.h"
#include "catalogue/desktop_download_choices.h"
#include "catalogue/gui_download_prompts.h"
#include "platform/message_box.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

namespace {

IDownloadChoices* g_choices = nullptr;

}  // namespace

void CDownloadDlg::SetChoices(IDownloadChoices* choices) {
    g_choices = choices;
}

IDownloadChoices& CDownloadDlg::Choices() {
    static CDesktopDownloadChoices desktop;
    return g_choices ? *g_choices : desktop;
}

CDownloadDlg::CDownloadDlg(CCatalogueClient& client, int& count, QString& lastPath, QWidget* parent)
    : CTBLDialog(kResourceId, parent),
      m_client(client),
      m_count(count),
      m_lastPath(lastPath),
      m_status(new QLabel(this)),
      m_detail(new CWrappedLabel(QString(), this)),
      m_progress(new QProgressBar(this)) {
    SetTitle(tr("Downloading Files"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Remote_Results"));
    SetShowInputPanel(0);
    m_status->setObjectName(QStringLiteral("1061"));
    m_detail->setObjectName(QStringLiteral("1062"));
    m_progress->setObjectName(QStringLiteral("1060"));
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Download progress"));
    BodyLayout()->addWidget(m_status);
    BodyLayout()->addWidget(m_detail);
    BodyLayout()->addWidget(m_progress);
    BodyLayout()->addStretch(1);
}

CDownloadDlg::~CDownloadDlg() {
    // Never leave a worker running on a dialog that is gone.
    if (m_worker) {
        m_cancel = true;
        QEventLoop loop;
        if (m_worker->isRunning()) {
            connect(m_worker, &QThread::finished, &loop, &QEventLoop::quit);
            if (m_worker->isRunning())
                loop.exec();
        }
        m_worker->wait();
        delete m_worker;
    }
}

QString CDownloadDlg::StatusText() const {
    return m_status->text();
}

QString CDownloadDlg::DetailText() const {
    return m_detail->text();
}

bool CDownloadDlg::IsWorking() const {
    return m_worker && !m_finished;
}

void CDownloadDlg::ShowProgress(const QString& status, const QString& detail, int value,
                                int maximum) {
    m_progress->setRange(0, maximum);
    m_progress->setValue(value);
    ShowTexts(status, detail);
}

void CDownloadDlg::ShowTexts(const QString& status, const QString& detail) {
    m_status->setText(status);
    m_detail->setText(detail);
}

bool CDownloadDlg::OnInitDialog() {
    ShowTexts(tr("Initializing"), QString());
    if (!CTBLDialog::OnInitDialog())
        return false;
    // Archives chosen without being opened are listed now, on this thread,
    // before the worker takes over the client.
    m_failures.clear();
    const int files = CDownloadRun::PrepareAndCount(m_client, &m_failures);
    m_progress->setRange(0, qMin(files, 0xFFFF));
    m_progress->setValue(0);

    if (m_worker) {  // a second run of the same dialog
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    m_cancel = false;
    m_finished = false;
    m_cancelling = false;
    m_prompts = std::make_unique<CGuiDownloadPrompts>(this, m_cancel);
    m_run = std::make_unique<CDownloadRun>(m_client, *m_prompts, m_cancel);
    m_worker = QThread::create([this] {
        QMetaObject::invokeMethod(
            this, [this] { OnDownloadStarted(); }, Qt::QueuedConnection);
        m_run->Run();
        QMetaObject::invokeMethod(
            this, [this] { OnDownloadFinished(); }, Qt::QueuedConnection);
    });
    m_worker->start(QThread::NormalPriority);
    QMetaObject::invokeMethod(
        this, [this] { OnDownloadStarted(); }, Qt::QueuedConnection);
    return true;
}

void CDownloadDlg::OnDownloadStarted() {
    // No visible effect: the worker is running.
}

void CDownloadDlg::OnDownloadFile(int, const QString& name) {
    if (m_cancelling)
        return;
    m_progress->setValue(qMin(m_progress->value() + 1, m_progress->maximum()));
    ShowTexts(tr("Downloading:"), name);
}

void CDownloadDlg::CollectResults() {
    if (m_worker)
        m_worker->wait();
    m_count = m_run->Count();
    m_lastPath = QString::fromStdString(m_run->LastPath());
    m_saved = m_run->Saved();
    for (const auto& failure : m_run->Failures())
        m_failures.push_back(failure);
}

void CDownloadDlg::ReportFailures() {
    if (m_failures.empty())
        return;
    QString text = tr("These files were not saved:");
    for (const auto& failure : m_failures) {
        text +=
            QStringLiteral("\n\n%1: %2")
                .arg(QString::fromStdString(failure.name), QString::fromStdString(failure.reason));
    }
    ShowMessage(this, text);
}

void CDownloadDlg::OnDownloadFinished() {
    if (m_finished)
        return;
    m_finished = true;
    if (m_cancelling)
        return;  // OnCancel is waiting for the worker and closes the dialog
    CollectResults();
    ShowTexts(tr("Download Complete."), QString());
    ReportFailures();
    done(QDialog::Accepted);
}

void CDownloadDlg::OnOK() {
    // Only the end of the download closes the dialog with OK.
}

void CDownloadDlg::OnCancel() {
    if (!m_worker || m_cancelling) {
        if (!m_worker)
            CTBLDialog::OnCancel();
        return;
    }
    if (!AskYesNo(this, tr("Are you sure you want to cancel the download?")))
        return;
    if (m_finished)
        return;  // it ended while the question was open; the finish closes
    m_cancelling = true;
    m_cancel = true;
    ShowTexts(tr("Cancelling download."), tr("Please stand by."));
    repaint();
    // Wait for the worker, serving its blocking calls meanwhile (they answer
    // "cancelled" at once), so that it can reach its end.
    if (!m_finished) {
        QEventLoop loop;
        connect(m_worker, &QThread::finished, &loop, &QEventLoop::quit);
        if (m_worker->isRunning())
            loop.exec();
    }
    m_finished = true;
    CollectResults();
    ReportFailures();
    done(QDialog::Rejected);
}

}  // namespace tabellan
