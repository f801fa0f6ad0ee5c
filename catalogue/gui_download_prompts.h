#pragma once

#include <QPointer>
#include <atomic>

#include "catalogue/download_run.h"

namespace tabellan {

class CDownloadDlg;

// The download run's prompts for the Downloading Files dialog. Called on
// the worker thread: AskFolder and AskExisting hand the question to the GUI
// thread with a blocking queued call (QMetaObject::invokeMethod with
// Qt::BlockingQueuedConnection on the dialog), which shows the dialog's
// choices there while the worker waits for the answer; once the user has
// asked to cancel they answer "cancelled" / "skip" without showing
// anything. OnFile and OnBytes post the step to the dialog and do not wait.
class CGuiDownloadPrompts : public IDownloadPrompts {
public:
    CGuiDownloadPrompts(CDownloadDlg* dialog, const std::atomic<bool>& cancel)
        : m_dialog(dialog), m_cancel(cancel) {}

    std::optional<std::string> AskFolder() override;
    EExisting AskExisting(const std::string& path) override;
    void OnFile(int position, const std::string& name) override;
    void OnBytes(uint64_t received, uint64_t expected) override;

private:
    CDownloadDlg* m_dialog;  // outlives the worker: it waits for it
    const std::atomic<bool>& m_cancel;
};

}  // namespace tabellan
