#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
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
// The worker lists the chosen archives that were not opened, then
// downloads; it reports with posted calls (queued to this dialog, in order:
// started, the number of files, per file its start and its bytes,
// finished). When it needs the folder or an answer about an existing file
// it asks the GUI thread with a blocking queued call and waits for the
// answer there; see CGuiDownloadPrompts. The bar shows the files done and
// the part of the file in progress; line 1063 its bytes ("1.2 MB of 18 MB,
// file 1 of 3"). Cancel asks first, then sets the cancel request, which
// abandons the file in progress within a second (nothing of it is left),
// and waits for the worker, serving its questions meanwhile (they are
// answered "cancelled" at once).
//
// At the end the status says "Download Complete." only when every chosen
// file was saved; otherwise it says how many were, and a message lists each
// file that was not with the reason.
//
// When the dialog has closed, the caller's count holds the number of files
// whose download was started and the last path the last one's full path.
class CDownloadDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 213;

    // The client, the count and the path must outlive the dialog.
    // `choices` (not owned; it must outlive the dialog too) asks the
    // questions on the GUI thread; null: the desktop's dialogs.
    CDownloadDlg(CCatalogueClient& client, int& count, QString& lastPath, QWidget* parent,
                 IDownloadChoices* choices = nullptr);
    ~CDownloadDlg() override;

    IDownloadChoices& Choices() const { return *m_choices; }

    QString StatusText() const;
    QString DetailText() const;
    // The bytes line (1063).
    QString BytesText() const;
    int ProgressValue() const;
    int ProgressMaximum() const;
    // The number of files saved, and those that were not, with the reason.
    int Saved() const { return m_saved; }
    const std::vector<CDownloadRun::SFailure>& Failures() const { return m_failures; }
    bool IsWorking() const;
    // Shows a state of the progress without a download (for pictures of
    // the dialog): the two lines, file `file` of `files` with `received` of
    // `expected` bytes.
    void ShowProgress(const QString& status, const QString& detail, int file, int files,
                      uint64_t received, uint64_t expected);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    friend class CGuiDownloadPrompts;
    void OnDownloadStarted();
    void OnDownloadCounted(int files);
    void OnDownloadFile(int position, const QString& name);
    void OnDownloadBytes(uint64_t received, uint64_t expected);
    void OnDownloadFinished();
    void ShowBytes(uint64_t received, uint64_t expected);
    void ShowTexts(const QString& status, const QString& detail);
    void CollectResults();
    void ReportFailures();

    CCatalogueClient& m_client;
    std::unique_ptr<IDownloadChoices> m_desktopChoices;  // when none was given
    IDownloadChoices* m_choices;
    int& m_count;
    QString& m_lastPath;
    QLabel* m_status;
    QLabel* m_detail;
    QLabel* m_bytes;
    QProgressBar* m_progress;
    int m_files = 0;
    int m_file = 0;  // the file in progress, from 1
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
