/*
 * Lends the client's session a cancel flag while a request runs behind a wait dialog, and turns
 * the resulting status into a message or a yes or no answer.
 */
#include "catalogue/catalogue_request.h"

#include <atomic>

#include "catalogue/catalogue_client.h"
#include "platform/message_box.h"
#include "widgets/wait_dlg.h"

namespace tabellan {

CStatus RunCatalogueRequest(QWidget* parent, CCatalogueClient& client, const QString& text,
                            const std::function<CStatus()>& request) {
    std::atomic<bool> cancel{false};
    CStatus status;
    client.Session().SetCancelFlag(&cancel);
    CWaitDlg::Run(parent, text, cancel, [&] { status = request(); });
    // The flag lives on this stack frame, so the session must let go of it before the return.
    client.Session().SetCancelFlag(nullptr);
    return status;
}

bool ReportCatalogueStatus(QWidget* parent, const CStatus& status) {
    if (status.IsOk())
        return true;
    if (!status.Is(CStatus::ECode::kCancelled))
        ShowMessage(parent, QString::fromStdString(status.Message()));
    return false;
}

}  // namespace tabellan
