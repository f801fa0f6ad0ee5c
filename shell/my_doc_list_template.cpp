/*
 * Fills the document list and strips out files that are not databases, driven mainly by signals
 * from the list and the frame. The start of a fill turns redraw off; its end runs the clean-up and
 * turns redraw on again. What the clean-up does hangs on the refresh flag, so the flag has to be
 * set before a fill starts. Opening a file loads it into a new document first and then hands that
 * to the frame.
 */
#include "shell/my_doc_list_template.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include "platform/desktop_storage_locations.h"
#include "platform/platform_services.h"
#include "platform/wait_cursor.h"
#include "shell/doc_list_wnd.h"
#include "shell/main_frame.h"
#include "shell/tabellan_doc.h"
#include "tbl_database.h"

namespace tabellan {

CMyDocListTemplate::CMyDocListTemplate(CMainFrame* frame, QObject* parent)
    : QObject(parent), m_frame(frame) {
    CDocListWnd* list = DocList();
    connect(list, &CDocListWnd::fillStarted, this, &CMyDocListTemplate::SuspendRedraw);
    // This clean-up uses up the refresh flag, so a later CleanUp() with no new request only sizes
    // the first column.
    connect(list, &CDocListWnd::fillFinished, this, [this] {
        CleanUp();
        ResumeRedraw();
    });
    connect(list, &CDocListWnd::refreshRequested, this, [this] { SetRefreshFlag(true); });
    connect(list, &CDocListWnd::filesChanged, this, [this] { SetRefreshFlag(true); });
    // With the flag clear, a resize checks no files and just fits the first column again.
    connect(frame, &CMainFrame::resized, this, [this] {
        SuspendRedraw();
        CleanUp();
        ResumeRedraw();
    });
    // Shown again after a database was closed, the list fills itself anew:
    // files may have come or gone meanwhile (a delete, a download).
    connect(frame, &CMainFrame::documentListShown, this, [this] {
        SetRefreshFlag(true);
        CDocListWnd* docs = DocList();
        docs->SetRoots(Roots());
        docs->Fill();
    });
    connect(list, &CDocListWnd::openRequested, this,
            [this](const QString& path) { OpenDocumentFile(path); });
}

void CMyDocListTemplate::SetRootsProvider(std::function<QStringList()> provider) {
    m_roots = std::move(provider);
}

CDocListWnd* CMyDocListTemplate::DocList() const {
    return m_frame ? m_frame->DocList() : nullptr;
}

QStringList CMyDocListTemplate::Roots() const {
    // A provider replaces the platform's folders altogether, even when it returns an empty list.
    if (m_roots)
        return m_roots();
    const CDesktopStorageLocations& locations = CPlatformServices::Current().StorageLocations();
    QStringList roots{locations.DocumentsFolderQ()};
    roots << locations.StorageCardsQ();
    return roots;
}

void CMyDocListTemplate::ShowDocumentList() {
    SetRefreshFlag(true);
    if (m_frame->ShowsDatabase()) {
        // Closing the view shows the list, which fills itself.
        m_frame->CloseActiveView();
        CleanUp();
        return;
    }
    m_frame->ShowDocumentListLook();
    CDocListWnd* list = DocList();
    list->SetRoots(Roots());
    list->Fill();
    CleanUp();
}

void CMyDocListTemplate::CleanUp() {
    CDocListWnd* list = DocList();
    if (!list)
        return;
    if (!RefreshFlag()) {
        list->SizeFirstColumn();
        return;
    }
    // Cleared before the loop, so one request pays for one pass over the files.
    SetRefreshFlag(false);
    CWaitCursorScope wait;
    SuspendRedraw();
    // Runs from the end because a removal shifts the items after it: with five items, removing
    // item 2 moves only 3 and 4, which are already checked.
    for (int i = list->Count() - 1; i >= 0; --i) {
        ++m_checked;
        if (!CDatabaseFile::IsDatabaseFile(QFile::encodeName(list->PathAt(i)).toStdString()))
            list->RemoveAt(i);
    }
    // Sized once, to the files that are left.
    list->SizeFirstColumn();
    ResumeRedraw();
}

void CMyDocListTemplate::SuspendRedraw() {
    if (CDocListWnd* list = DocList())
        list->List()->setUpdatesEnabled(false);
}

void CMyDocListTemplate::ResumeRedraw() {
    if (CDocListWnd* list = DocList())
        list->List()->setUpdatesEnabled(true);
}

CTabellanDoc* CMyDocListTemplate::OpenDocumentFile(const QString& path) {
    auto doc = std::make_unique<CTabellanDoc>(m_frame);
    // On a refusal the unique_ptr deletes the document, and the frame has not been touched yet.
    if (!doc->OnOpenDocument(path))
        return nullptr;
    // Taken before the move, which leaves `doc` null.
    CTabellanDoc* opened = doc.get();
    m_frame->ShowDocument(std::move(doc));
    return opened;
}

}  // namespace tabellan
