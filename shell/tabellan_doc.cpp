/*
 * Keeps one open database together with its undo history and decides whether a file may be shown.
 * Opening runs through the load, the check of version and columns, the password prompt and the
 * damage warning; after that the history starts on the loaded data and updated() tells the views.
 * Reload follows a similar path but examines the file before it touches the copy in memory, and
 * leaves refreshing to its caller. The constructor sets reporter, storage locations and code page,
 * so they are in place before a load.
 */
#include "shell/tabellan_doc.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>

#include "platform/desktop_storage_locations.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "platform/wait_cursor.h"
#include "shell/enter_password_dlg.h"

namespace tabellan {

CTabellanDoc::CTabellanDoc(QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_reporter(dialogParent), m_dialogParent(dialogParent) {
    m_db.SetReporter(&m_reporter);
    PrepareDatabase(m_db);
}

// Static because a database can need this setup before it has a document: CTabellanApp::OnFileNew
// makes one on the stack and calls this before its dialogs run.
void CTabellanDoc::PrepareDatabase(CTBLDatabase& db) {
    db.NewFile().SetStorageLocations(&CPlatformServices::Current().StorageLocations());
    // The handheld's code page, when the settings name another one than
    // Windows-1252; a name iconv does not know keeps the default.
    const QString codePage =
        CPlatformServices::Current().Settings().ReadString(settings::kCodePage, {});
    if (!codePage.isEmpty()) {
        if (auto page = CCodePage::Get(codePage.trimmed().toStdString()))
            db.SetCodePage(std::move(page));
    }
}

CTabellanDoc::~CTabellanDoc() {
    m_db.SetReporter(nullptr);
}

// The window is held twice, here and in the reporter. Both must change together, or one would keep
// pointing at the former window.
void CTabellanDoc::SetDialogParent(QWidget* parent) {
    m_dialogParent = parent;
    m_reporter.SetParent(parent);
}

QString CTabellanDoc::GetTitle() const {
    return QString::fromStdU16String(m_db.File().GetName());
}

bool CTabellanDoc::OnOpenDocument(const QString& path) {
    m_path = path;
    CWaitCursorScope wait;
    const CStatus status = m_db.File().Load(QFile::encodeName(path).toStdString());
    if (!status.IsOk() || m_db.Info().GetVersion() != 0 || m_db.Columns().GetColumnCount() == 0) {
        wait.End();
        m_db.Clear();
        m_history.Clear();
        // Searching with start position 0 tests just the beginning: a status that already opens
        // with this message adds nothing, while another reason follows after a blank line.
        QString message = QString::fromUtf8(msg::kInvalidDatabase);
        // What the file layer found (too large, an unfinished save, no
        // permission) is said too; the reader's own reasons are not.
        if (!status.IsOk() && status.Message().rfind(msg::kInvalidDatabase, 0) != 0)
            message += QStringLiteral("\n\n") + QString::fromStdString(status.Message());
        ShowMessage(m_dialogParent, message);
        return false;
    }
    if (m_db.Passwords().HasPassword()) {
        // The prompt ends the wait cursor of the reading.
        wait.End();
        CEnterPasswordDlg prompt(&m_db, m_dialogParent);
        if (prompt.exec() != QDialog::Accepted) {
            m_db.Clear();
            return false;
        }
    }
    if (m_db.File().DamagedRecordCount() > 0) {
        wait.End();
        const int damaged = m_db.File().DamagedRecordCount();
        ShowMessage(m_dialogParent,
                    damaged == 1 ? tr("%n damaged record could not be read; a change saved to "
                                      "this file will leave it out.",
                                      nullptr, damaged)
                                 : tr("%n damaged records could not be read; a change saved to "
                                      "this file will leave them out.",
                                      nullptr, damaged));
    }
    // Reached after a password, if there is one, was accepted. The history takes the loaded state
    // as its start before the views are told, so a view that reacts finds both ready.
    m_history.Reset(m_db);
    UpdateAllViews(0);
    return true;
}

bool CTabellanDoc::Reload() {
    const std::string path = QFile::encodeName(m_path).toStdString();
    // The copy in memory stays when the file no longer reads.
    const CStatus readable = CheckReadableFile(path);
    if (!readable.IsOk() || !CDatabaseFile::IsDatabaseFile(path)) {
        ShowMessage(m_dialogParent,
                    QString::fromStdString(readable.IsOk() ? std::string(msg::kInvalidDatabase)
                                                           : readable.Message()));
        return false;
    }
    // Taken before Load replaces the passwords. The comparison below needs the hash the user has
    // already unlocked, so that an unchanged password is not asked for again.
    const int32_t hash = m_db.Passwords().GetPasswordHash();
    CWaitCursorScope wait;
    const CStatus loaded = m_db.File().Load(path);
    // The history belonged to the file as it was.
    m_history.Clear();
    if (!loaded.IsOk() || m_db.Columns().GetColumnCount() == 0) {
        wait.End();
        ShowMessage(m_dialogParent, QString::fromUtf8(msg::kInvalidDatabase));
        return false;
    }
    if (m_db.Passwords().HasPassword() && m_db.Passwords().GetPasswordHash() != hash) {
        wait.End();
        CEnterPasswordDlg prompt(&m_db, m_dialogParent);
        if (prompt.exec() != QDialog::Accepted) {
            m_db.Clear();
            return false;
        }
    }
    m_history.Reset(m_db);
    return true;
}

void CTabellanDoc::OnNewDocument() {
    UpdateAllViews(kHintNewDocument);
}

void CTabellanDoc::UpdateAllViews(int hint) {
    emit updated(hint);
}

}  // namespace tabellan
