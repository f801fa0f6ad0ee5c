/*
 * Carries the run's questions and progress from the worker to the dialog's thread. Questions block
 * the worker until answered; progress is posted and not waited for.
 */
#include "catalogue/gui_download_prompts.h"

#include <QMetaObject>

#include "catalogue/download_choices.h"
#include "catalogue/download_dlg.h"

namespace tabellan {

std::optional<std::string> CGuiDownloadPrompts::AskFolder() {
    QString folder;
    // The lambda may refer to the local folder because this call blocks until it has run. Calling
    // it from the dialog's own thread would deadlock.
    QMetaObject::invokeMethod(
        m_dialog,
        [this, &folder] {
            if (!m_cancel.load())
                folder = m_dialog->Choices().ChooseFolder(m_dialog);
        },
        Qt::BlockingQueuedConnection);
    // Tested again, since the cancel may come while the chooser is open.
    if (folder.isEmpty() || m_cancel.load())
        return std::nullopt;
    return folder.toStdString();
}

IDownloadPrompts::EExisting CGuiDownloadPrompts::AskExisting(const std::string& path) {
    // This answer stands when the cancel came first.
    EExisting answer = EExisting::kSkip;
    QMetaObject::invokeMethod(
        m_dialog,
        [this, &answer, &path] {
            if (!m_cancel.load())
                answer = m_dialog->Choices().AskExisting(m_dialog, QString::fromStdString(path));
        },
        Qt::BlockingQueuedConnection);
    return answer;
}

void CGuiDownloadPrompts::OnFile(int position, const std::string& name) {
    // The name is copied into the lambda, which runs after this method has returned.
    QMetaObject::invokeMethod(
        m_dialog,
        [dialog = m_dialog, position, text = QString::fromStdString(name)] {
            dialog->OnDownloadFile(position, text);
        },
        Qt::QueuedConnection);
}

void CGuiDownloadPrompts::OnBytes(uint64_t received, uint64_t expected) {
    QMetaObject::invokeMethod(
        m_dialog,
        [dialog = m_dialog, received, expected] { dialog->OnDownloadBytes(received, expected); },
        Qt::QueuedConnection);
}

}  // namespace tabellan
