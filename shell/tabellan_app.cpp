#include "shell/tabellan_app.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>
#include <QTimer>
#include "platform/file_chooser.h"
#include "shell/csv_transfer.h"

#include "byte_block.h"
#include "catalogue/download_database_command.h"
#include "database_file.h"
#include "editing/field_defs_dlg.h"
#include "platform/desktop_storage_locations.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/platform_reporter.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/status_text.h"
#include "settings/create_database_dlg.h"
#include "shell/about_dlg.h"
#include "shell/command_ids.h"
#include "shell/doc_list_wnd.h"
#include "shell/main_frame.h"
#include "shell/my_doc_list_template.h"
#include "shell/preferences_command.h"
#include "shell/splash_wnd.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"

namespace tabellan {

namespace {

// How often a hand-over that waits for a dialog to close is tried again.
constexpr int kHandOverRetryMs = 300;

}  // namespace

CTabellanApp::CTabellanApp() = default;

CTabellanApp::~CTabellanApp() {
    // The template refers to the frame.
    m_template.reset();
    m_frame.reset();
}

bool CTabellanApp::InitInstance(const COptions& options) {
    CPlatformServices::Current().InputPanel().Hide();
    if (!options.documentsFolder.isEmpty())
        CPlatformServices::Current().StorageLocations().SetDocumentsOverride(
            options.documentsFolder);

    // The database named is read once the window is built; the memory it
    // is read into is made ready meanwhile, on another thread.
    if (!options.file.isEmpty()) {
        const QFileInfo file(options.file);
        if (file.size() <= static_cast<qint64>(CDatabaseFile::kMaxFileBytes) &&
            CDatabaseFile::IsDatabaseFile(QFile::encodeName(options.file).toStdString()))
            CByteBlock::Prepare(static_cast<size_t>(file.size()));
    }
    m_frame = std::make_unique<CMainFrame>();
    if (options.splash)
        m_frame->ShowStartUpScreen();
    m_template = std::make_unique<CMyDocListTemplate>(m_frame.get());
    m_frame->SetApplicationCommandRule([this](int id) { return IsCommandEnabled(id); });
    connect(m_frame.get(), &CMainFrame::commandTriggered, this, &CTabellanApp::OnCommand);
    connect(m_frame.get(), &CMainFrame::fileDropped, this, &CTabellanApp::OpenDroppedFile);
    m_frame->show();

    if (options.file.isEmpty() || !OpenDocumentFile(options.file))
        m_template->ShowDocumentList();
    m_frame->raise();
    return true;
}

void CTabellanApp::SetSingleInstance(CSingleInstance* instance) {
    if (instance)
        connect(instance, &CSingleInstance::handOverReceived, this, &CTabellanApp::ReceiveHandOver);
}

CTabellanDoc* CTabellanApp::OpenDocumentFile(const QString& path) {
    if (!m_template)
        return nullptr;
    return m_template->OpenDocumentFile(path);
}

void CTabellanApp::BringToFront() {
    if (!m_frame)
        return;
    if (m_frame->isMinimized())
        m_frame->showNormal();
    m_frame->show();
    m_frame->raise();
    m_frame->activateWindow();
}

void CTabellanApp::ReceiveHandOver(const QString& path) {
    if (!m_frame) {
        emit handOverDone();
        return;
    }
    // A dialog works on the shown database: the file is opened once the
    // dialog has closed, so that the database is not closed under it.
    if (QApplication::activeModalWidget()) {
        m_pendingHandOver = path;
        BringToFront();
        QTimer::singleShot(kHandOverRetryMs, this, [this] {
            const QString pending = m_pendingHandOver;
            m_pendingHandOver.clear();
            if (!pending.isNull())
                ReceiveHandOver(pending);
        });
        return;
    }
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isReadable()) {
        BringToFront();
        emit handOverDone();
        return;
    }
    if (m_frame->ShowsDatabase())
        m_frame->CloseActiveView();
    if (OpenDocumentFile(info.absoluteFilePath())) {
        m_frame->DocList()->Update();
    } else {
        m_template->ShowDocumentList();
    }
    BringToFront();
    emit handOverDone();
}

bool CTabellanApp::IsCommandEnabled(int id) const {
    switch (id) {
        case cmd::kAbout:
        case cmd::kOpen:
        case cmd::kClose:
            return true;
        case cmd::kNew:
            // A new record on a shown database, else a new database.
            return m_frame != nullptr;
        case cmd::kDownloadDatabase:
            // The document list's command; a shown database has none.
            return m_frame && !m_frame->ShowsDatabase();
        case cmd::kDocListPreferences:
        case cmd::kImportCsv:
            return true;
        default:
            return false;
    }
}

void CTabellanApp::OnCommand(int id) {
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
        case cmd::kNew:
            OnFileNew();
            break;
        case cmd::kOpen:
            OnFileOpen();
            break;
        case cmd::kAbout:
            OnAppAbout();
            break;
        case cmd::kDownloadDatabase:
            OnDownloadDatabase();
            break;
        case cmd::kDocListPreferences:
            OnPreferences();
            break;
        case cmd::kImportCsv:
            OnImportCsv();
            break;
        default:
            break;
    }
}

void CTabellanApp::OnFileNew() {
    if (!m_frame) {
        return;
    }
    if (CTabellanDoc* doc = m_frame->ActiveDocument()) {
        // A shown database: the document announces itself as new and the
        // record list opens the editor on a new record.
        doc->OnNewDocument();
        return;
    }
    // A new database lives in memory until it has a name and its fields;
    // cancelling either dialog, or a file that cannot be made, leaves
    // nothing behind and shows the document list again.
    CTBLDatabase db;
    CPlatformReporter reporter(m_frame.get());
    db.SetReporter(&reporter);  // the wait cursor
    CTabellanDoc::PrepareDatabase(db);
    db.NewFile().InitNew(true);
    CCreateDatabaseDlg create(m_frame.get());
    create.SetDatabase(&db);
    if (create.exec() != QDialog::Accepted) {
        m_template->ShowDocumentList();
        return;
    }
    CFieldDefsDlg fields(m_frame.get());
    fields.SetDatabase(&db);
    if (fields.exec() != QDialog::Accepted) {
        m_template->ShowDocumentList();
        return;
    }
    if (const CStatus status = db.NewFile().CreateFile(create.GetName().toStdU16String());
        !status.IsOk()) {
        ShowMessage(m_frame.get(), CStatusText::Message(status));
        m_template->ShowDocumentList();
        return;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(db.File().GetPath()));
    db.SetReporter(nullptr);
    if (!OpenDocumentFile(path))
        m_template->ShowDocumentList();
}

void CTabellanApp::OnFileOpen() {
    if (!m_frame)
        return;
    const QString start = CPlatformServices::Current().StorageLocations().DocumentsFolderQ();
    const QString path = QFileDialog::getOpenFileName(m_frame.get(), tr("Open"), start,
                                                      tr("Tabellan Files (*.pdb);;All Files (*)"));
    if (path.isEmpty())
        return;
    if (m_frame->ShowsDatabase())
        m_frame->CloseActiveView();
    if (!OpenDocumentFile(path))
        m_template->ShowDocumentList();
}

void CTabellanApp::OnAppAbout() {
    CAboutDlg about(m_frame.get());
    about.exec();
}

void CTabellanApp::OnDownloadDatabase() {
    // The catalogue command owns the flow; a single downloaded file is
    // opened here, after which the document list is updated; after any
    // other download run the list checks its files when next shown.
    CDownloadDatabaseCommand command(m_frame.get());
    const auto outcome =
        command.Run([this](const QString& path) { return OpenDocumentFile(path) != nullptr; });
    if (outcome == CDownloadDatabaseCommand::EOutcome::kOpened) {
        if (m_frame && m_frame->DocList())
            m_frame->DocList()->Update();
    } else if (outcome == CDownloadDatabaseCommand::EOutcome::kDownloaded) {
        m_template->SetRefreshFlag(true);
        if (m_frame && m_frame->DocList() && !m_frame->ShowsDatabase())
            m_frame->DocList()->Update();
    }
}

void CTabellanApp::OnPreferences() {
    if (!m_frame)
        return;
    // The documents folder may have changed: the document list shows it.
    if (CPreferencesCommand::Run(m_frame.get()) && !m_frame->ShowsDatabase())
        m_frame->DocList()->Update();
}

void CTabellanApp::OnImportCsv() {
    if (!m_frame)
        return;
    const QString path = CPlatformServices::Current().FileChooser().OpenFile(
        m_frame.get(), tr("Import CSV"),
        CPlatformServices::Current().StorageLocations().DocumentsFolderQ(),
        tr("CSV files (*.csv *.txt);;All files (*)"));
    if (!path.isEmpty())
        ImportCsv(path);
}

void CTabellanApp::ImportCsv(const QString& csvPath) {
    if (!m_frame)
        return;
    const QString made = CCsvTransfer::ImportWithDialog(m_frame.get(), csvPath);
    if (made.isEmpty())
        return;
    m_frame->DocList()->Update();
    OpenDocumentFile(made);
}

void CTabellanApp::OpenDroppedFile(const QString& path) {
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        ImportCsv(path);
    else
        OpenDocumentFile(path);
}

}  // namespace tabellan
