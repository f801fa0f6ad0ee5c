#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "catalogue/download_run.h"
#include "widgets/tbl_dialog.h"

class QLabel;
class QProgressBar;
class QThread;

namespace tabellan {

class CCatalogueClient;
class CGuiDownloadPrompts;
class IDownloadChoices;

// Downloading Files (resource 213): downloads every chosen file of the
// client's result list on a worker thread and shows the progress: status
// line 1061, detail line 1062, progress bar 1060.
//
// The worker reports with posted calls (queued to this dialog, in order:
// started, one per file, finished). When it needs the folder or an answer
// about an existing file it asks the GUI thread with a blocking queued call
// and waits for the answer there; see CGuiDownloadPrompts. Cancel asks
// first, then sets the cancel request and waits for the worker, serving its
// questions meanwhile (they are answered "cancelled" at once).
//
// When the dialog has closed, the caller's count holds the number of files
// whose download was started and the last path the last one's full path.
class CDownloadDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 213;

    // The client, the count and the path must outlive the dialog.
    CDownloadDlg(CCatalogueClient& client, int& count, QString& lastPath, QWidget* parent);
    ~CDownloadDlg() override;

    // The questions asked on the GUI thread; null restores the desktop's.
    // Not owned.
    static void SetChoices(IDownloadChoices* choices);
    static IDownloadChoices& Choices();

    QString StatusText() const;
    QString DetailText() const;
    // The number of files saved, and those that were not, with the reason.
    int Saved() const { return m_saved; }
    const std::vector<CDownloadRun::SFailure>& Failures() const { return m_failures; }
    bool IsWorking() const;
    // Shows a state of the progress without a download (for pictures of
    // the dialog): the two lines and the bar at value of maximum.
    void ShowProgress(const QString& status, const QString& detail, int value, int maximum);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    friend class CGuiDownloadPrompts;
    void OnDownloadStarted();
    void OnDownloadFile(int position, const QString& name);
    void OnDownloadFinished();
    void ShowTexts(const QString& status, const QString& detail);
    void CollectResults();
    void ReportFailures();

    CCatalogueClient& m_client;
    int& m_count;
    QString& m_lastPath;
    QLabel* m_status;
    QLabel* m_detail;
    QProgressBar* m_progress;
    std::atomic<bool> m_cancel{false};
    bool m_cancelling = false;
    bool m_finished = false;
    std::unique_ptr<CGuiDownloadPrompts> m_prompts;
    std::unique_ptr<CDownloadRun> m_run;
    QThread* m_worker = nullptr;
    int m_saved = 0;
    std::vector<CDownloadRun::SFailure> m_failures;
};

}  // namespace tabellan
