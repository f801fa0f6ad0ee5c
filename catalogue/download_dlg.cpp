/*
 * Runs a download on a worker thread and shows its progress in a dialog. OnInitDialog builds the
 * prompts, the run and the thread; the worker counts the files, runs the download and posts each
 * step back, so the widgets and m_failures are touched on the dialog's thread. The threads share
 * m_cancel, which is atomic, and m_run, whose results are read after the worker has ended. A run
 * ends through either OnDownloadFinished or OnCancel; m_finished and m_cancelling decide which one
 * collects the results and closes the dialog.
 */
#include "catalogue/download_dlg.h"

#include <QEventLoop>
#include <QLabel>
#include <QLocale>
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

// The bar's steps per file: files done and the part of the one in progress.
constexpr int kStepsPerFile = 1000;
// Keeps the bar's maximum within an int: 65535 files * 1000 steps = 65535000.
constexpr int kMaxFiles = 0xFFFF;

// One decimal and units of 1024: 1536 bytes give "1.5 kB" in an English locale.
QString Size(uint64_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1,
                                       QLocale::DataSizeTraditionalFormat);
}

}  // namespace

// m_choices reads m_desktopChoices, so that member must stay declared before it in the class. The
// widgets are children of the dialog, which deletes them.
CDownloadDlg::CDownloadDlg(CCatalogueClient& client, int& count, QString& lastPath, QWidget* parent,
                           IDownloadChoices* choices)
    : CTBLDialog(kResourceId, parent),
      m_client(client),
      m_desktopChoices(choices ? nullptr : std::make_unique<CDesktopDownloadChoices>()),
      m_choices(choices ? choices : m_desktopChoices.get()),
      m_count(count),
      m_lastPath(lastPath),
      m_status(new QLabel(this)),
      m_detail(new CWrappedLabel(QString(), this)),
      m_bytes(new QLabel(this)),
      m_progress(new QProgressBar(this)) {
    SetTitle(tr("Downloading Files"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Remote_Results"));
    SetShowInputPanel(0);
    m_status->setObjectName(QStringLiteral("1061"));
    m_detail->setObjectName(QStringLiteral("1062"));
    m_bytes->setObjectName(QStringLiteral("1063"));
    m_progress->setObjectName(QStringLiteral("1060"));
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Download progress"));
    BodyLayout()->addWidget(m_status);
    BodyLayout()->addWidget(m_detail);
    BodyLayout()->addWidget(m_progress);
    BodyLayout()->addWidget(m_bytes);
    BodyLayout()->addStretch(1);
}

// The worker may be blocked in a queued question to this dialog, so a bare wait() could deadlock;
// the event loop answers the question first. All this must happen before the members go, because
// the worker uses m_run and m_prompts.
CDownloadDlg::~CDownloadDlg() {
    // Never leave a worker running on a dialog that is gone.
    if (m_worker) {
        m_cancel = true;
        QEventLoop loop;
        if (m_worker->isRunning()) {
            // Connected before isRunning is asked again: if the thread ended between the first
            // test and this line, its signal is already gone and loop.exec() would never return.
            connect(m_worker, &QThread::finished, &loop, &QEventLoop::quit);
            if (m_worker->isRunning())
                loop.exec();
        }
        // finished is emitted shortly before the thread really ends, and a QThread must not be
        // deleted while it runs.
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

QString CDownloadDlg::BytesText() const {
    return m_bytes->text();
}

int CDownloadDlg::ProgressValue() const {
    return m_progress->value();
}

int CDownloadDlg::ProgressMaximum() const {
    return m_progress->maximum();
}

// m_worker stays set after the download has ended, so m_finished has to be tested too.
bool CDownloadDlg::IsWorking() const {
    return m_worker && !m_finished;
}

void CDownloadDlg::ShowProgress(const QString& status, const QString& detail, int file, int files,
                                uint64_t received, uint64_t expected) {
    // Must come before m_file is set, because it resets m_file to 0.
    OnDownloadCounted(files);
    m_file = file;
    ShowTexts(status, detail);
    ShowBytes(received, expected);
}

// Sets the bar to the finished files plus the share of the current one. File 2 of 3 with 512 of
// 1024 bytes: 1 * 1000 + 500 = 1500 of 3000. With an unknown length (expected 0) the bar stays at
// the start of the file and the text gives the received bytes alone.
void CDownloadDlg::ShowBytes(uint64_t received, uint64_t expected) {
    const int done = qMax(0, m_file - 1);
    int part = 0;
    if (expected > 0)
        part = static_cast<int>(qMin<uint64_t>(received, expected) * kStepsPerFile / expected);
    m_progress->setValue(qMin(done * kStepsPerFile + part, m_progress->maximum()));
    const QString bytes =
        expected > 0 ? tr("%1 of %2").arg(Size(received), Size(expected)) : Size(received);
    m_bytes->setText(tr("%1, file %2 of %3").arg(bytes).arg(m_file).arg(m_files));
}

void CDownloadDlg::ShowTexts(const QString& status, const QString& detail) {
    m_status->setText(status);
    m_detail->setText(detail);
}

bool CDownloadDlg::OnInitDialog() {
    ShowTexts(tr("Initializing"), QString());
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_failures.clear();
    m_bytes->clear();
    OnDownloadCounted(0);

    // The old worker uses m_run and m_cancel, so it must have ended before they are replaced and
    // reset below.
    if (m_worker) {  // a second run of the same dialog
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    m_cancel = false;
    m_finished = false;
    m_cancelling = false;
    m_prompts = std::make_unique<CGuiDownloadPrompts>(this, m_cancel);
    m_run.reset();
    // The run keeps a reference to the prompts, so they are made first; as m_run is declared after
    // m_prompts, it is also destroyed first.
    m_run = std::make_unique<CDownloadRun>(m_client, *m_prompts, m_cancel);
    m_worker = QThread::create([this] {
        QMetaObject::invokeMethod(
            this, [this] { OnDownloadStarted(); }, Qt::QueuedConnection);
        // Archives chosen without being opened are listed first, here, off
        // the window's thread.
        auto failures = std::make_shared<std::vector<CDownloadRun::SFailure>>();
        // Set here as well as in Run, so that a cancel can also stop the listing of archives.
        m_client.Session().SetCancelFlag(&m_cancel);
        const int files = CDownloadRun::PrepareAndCount(m_client, failures.get());
        // Posted before Run starts, so the total arrives ahead of the first file's call. The
        // shared pointer keeps the list alive until the call is served.
        QMetaObject::invokeMethod(
            this,
            [this, files, failures] {
                m_failures.insert(m_failures.end(), failures->begin(), failures->end());
                OnDownloadCounted(files);
            },
            Qt::QueuedConnection);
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

// Sets up the bar for a new total. At least one file is assumed, because a range of 0 to 0 would
// turn the bar into a busy indicator.
void CDownloadDlg::OnDownloadCounted(int files) {
    m_files = qMin(files, kMaxFiles);
    m_file = 0;
    m_progress->setRange(0, qMax(1, m_files) * kStepsPerFile);
    m_progress->setValue(0);
}

// Counts the files itself: the position is that of the top-level item, which all members of an
// archive share. Calls still queued after a cancel are ignored, so that they don't overwrite
// "Cancelling download.".
void CDownloadDlg::OnDownloadFile(int, const QString& name) {
    if (m_cancelling)
        return;
    ++m_file;
    ShowTexts(tr("Downloading:"), name);
    ShowBytes(0, 0);
}

void CDownloadDlg::OnDownloadBytes(uint64_t received, uint64_t expected) {
    if (!m_cancelling)
        ShowBytes(received, expected);
}

// Waits first, because the worker writes the run's results without a lock. Call it once per run:
// it appends to m_failures, where the listing failures already are, and a second call would list
// the run's failures twice.
void CDownloadDlg::CollectResults() {
    if (m_worker)
        m_worker->wait();
    m_count = m_run->Count();
    m_lastPath = QString::fromStdString(m_run->LastPath());
    m_saved = m_run->Saved();
    for (const auto& failure : m_run->Failures())
        m_failures.push_back(failure);
}

// Lists failures by name and files never started by number. With 5 planned and 3 started, 2 are
// missing; a file that was started and failed is in m_failures, not among the missing.
void CDownloadDlg::ReportFailures() {
    const int missing = m_run ? m_run->Planned() - m_run->Count() : 0;
    if (m_failures.empty() && missing <= 0)
        return;
    QString text = tr("These files were not saved:");
    for (const auto& failure : m_failures) {
        text +=
            QStringLiteral("\n\n%1: %2")
                .arg(QString::fromStdString(failure.name), QString::fromStdString(failure.reason));
    }
    if (missing > 0)
        text += QStringLiteral("\n\n") +
                (m_run->Cancelled()
                     ? tr("%n more not downloaded: the download was cancelled.", nullptr, missing)
                     : tr("%n more not downloaded.", nullptr, missing));
    ShowMessage(this, text);
}

void CDownloadDlg::OnDownloadFinished() {
    if (m_finished)
        return;
    // Set before anything else, so that OnCancel, if its question is still open, sees that the
    // download has ended.
    m_finished = true;
    if (m_cancelling)
        return;  // OnCancel is waiting for the worker and closes the dialog
    CollectResults();
    // AllSaved knows nothing of archives that could not be listed: with 2 of 2 planned files saved
    // and one archive unlisted it is true, so m_failures is checked too.
    if (m_run->AllSaved() && m_failures.empty())
        ShowTexts(tr("Download Complete."), QString());
    else if (m_run->FolderCancelled())
        ShowTexts(tr("Nothing was downloaded."), QString());
    else
        ShowTexts(tr("Saved %1 of %n files.", nullptr, m_run->Planned()).arg(m_saved), QString());
    // Without a folder nothing was started, and the report would count every planned file as
    // missing.
    if (!m_run->FolderCancelled())
        ReportFailures();
    done(QDialog::Accepted);
}

void CDownloadDlg::OnOK() {
    // Only the end of the download closes the dialog with OK.
}

// Without a worker the dialog simply closes. A second cancel is ignored, since the first is still
// waiting below and will close the dialog.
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
    // Makes OnDownloadFinished leave the closing to this method, while m_cancel is what the worker
    // sees.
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
    // A finish call may still be queued and be served while the report is open; this makes it
    // return at once.
    m_finished = true;
    CollectResults();
    ReportFailures();
    // The caller's count and last path are filled in on this way out too.
    done(QDialog::Rejected);
}

}  // namespace tabellan
