/*
 * Runs the main window, which shows either the document list or one open database and swaps menus,
 * toolbars and command states between these two looks. Actions are built once for each look, and
 * SetLook shows one set and hides the other. A triggered action goes through OnCommand, which
 * closes the database, hands the command to the view or emits it for the application. ShowDocument
 * takes over a document and makes its view; CloseActiveView undoes this, and the view must go
 * before the document it refers to. The window's place is kept in the settings between runs.
 */
#include "shell/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <cstdio>

#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "shell/command_ids.h"
#include "shell/doc_list_wnd.h"
#include "shell/splash_wnd.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "widgets/accessible_names.h"
#include "widgets/touch_targets.h"

namespace tabellan {

namespace {

QIcon Icon(const char* name) {
    return QIcon(QStringLiteral(":/images/%1.svg").arg(QLatin1String(name)));
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("Tabellan"));
    setWindowIcon(Icon("tabellan"));
    m_stack = new QStackedWidget(this);
    m_docList = new CDocListWnd(m_stack);
    m_stack->addWidget(m_docList);
    setCentralWidget(m_stack);
    // Both looks must be built before SetLook, which uses the menus, toolbars and Tools entries of
    // each.
    BuildDatabaseLook();
    BuildDocListLook();
    SetLook(false);
    FitTouchTargets();
    // A .pdb dropped on the window opens; a .csv starts Import CSV.
    setAcceptDrops(true);
    RestoreWindowPlace();
}

// Does nothing while an earlier splash window is still recorded in m_splash.
void CMainFrame::ShowStartUpScreen(int durationMs) {
    if (!m_splash)
        m_splash = CSplashWnd::Show(this, durationMs);
}

// Left to Qt, the view would be deleted as a child of the stack by the base class, after m_doc had
// already gone with the members.
CMainFrame::~CMainFrame() {
    // The view refers to the document: it goes first.
    delete m_view;
    m_view = nullptr;
}

// Tells the commands that are not the view's even while a database is shown. UpdateCommandUI asks
// the application rule about them, and OnCommand does not pass them to the view.
bool CMainFrame::IsApplicationCommand(int id) {
    return id == cmd::kAbout || id == cmd::kNew || id == cmd::kClose;
}

// Gives the local files with a pdb or csv suffix, in the order they were dragged. The suffix is
// compared in lower case and is the part after the last dot: DATA.PDB passes, data.pdb.bak does
// not. Null data gives an empty list.
QStringList CMainFrame::DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("pdb") || suffix == QLatin1String("csv"))
            files << path;
    }
    return files;
}

// Qt sends no move or drop events for a drag that is not accepted here, so other files are turned
// away from the start.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop has ended (a dialog may follow).
    const QString first = files.first();
    // Of several files the first alone is reported. The queued call has the frame as its context,
    // so it is dropped if the frame is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, first] { emit fileDropped(first); }, Qt::QueuedConnection);
}

// Makes an action owned by the frame and files it under its look. The menu may be null for actions
// that go on a toolbar or that SetLook puts into the Tools menu. The look is captured with the id
// because OnCommand routes by both.
QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& text, bool databaseLook) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(id));
    if (menu)
        menu->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, id, databaseLook] { OnCommand(id, databaseLook); });
    (databaseLook ? m_databaseActions : m_docListActions).emplace(id, action);
    return action;
}

void CMainFrame::BuildDatabaseLook() {
    m_databaseMenu = menuBar()->addMenu(tr("&Database"));
    m_databaseMenu->setObjectName(QStringLiteral("databaseMenu"));
    AddCommand(m_databaseMenu, cmd::kPreferences, tr("&Preferences..."), true);
    AddCommand(m_databaseMenu, cmd::kInfo, tr("&Info..."), true);
    AddCommand(m_databaseMenu, cmd::kChangePassword, tr("Change Pass&word..."), true);
    m_databaseMenu->addSeparator();
    AddCommand(m_databaseMenu, cmd::kFieldDefinitions, tr("&Field Definitions..."), true);
    m_databaseMenu->addSeparator();
    AddCommand(m_databaseMenu, cmd::kExportCalendar, tr("Export to Ca&lendar..."), true);
    AddCommand(m_databaseMenu, cmd::kExportContacts, tr("Export to C&ontacts..."), true);
    AddCommand(m_databaseMenu, cmd::kExportCsv, tr("E&xport CSV..."), true);
    AddCommand(m_databaseMenu, cmd::kChart, tr("C&hart..."), true);
    AddCommand(m_databaseMenu, cmd::kExportPdf, tr("Expor&t PDF..."), true);
    AddCommand(m_databaseMenu, cmd::kPrint, tr("Pri&nt..."), true)
        ->setShortcut(QKeySequence::Print);
    AddCommand(m_databaseMenu, cmd::kDelete, tr("&Delete..."), true);

    m_recordMenu = menuBar()->addMenu(tr("&Record"));
    m_recordMenu->setObjectName(QStringLiteral("recordMenu"));
    QAction* undo = AddCommand(m_recordMenu, cmd::kUndo, tr("&Undo"), true);
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(Icon("tool_undo"));
    QAction* redo = AddCommand(m_recordMenu, cmd::kRedo, tr("&Redo"), true);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setIcon(Icon("tool_redo"));
    m_recordMenu->addSeparator();
    AddCommand(m_recordMenu, cmd::kCopy, tr("&Copy"), true)->setShortcut(QKeySequence::Copy);
    AddCommand(m_recordMenu, cmd::kPaste, tr("&Paste"), true)->setShortcut(QKeySequence::Paste);
    m_recordMenu->addSeparator();
    AddCommand(m_recordMenu, cmd::kBottom, tr("&Bottom of Database"), true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    AddCommand(m_recordMenu, cmd::kTop, tr("&Top of Database"), true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_recordMenu->addSeparator();
    AddCommand(m_recordMenu, cmd::kRepeatFind, tr("R&epeat Find"), true)
        ->setShortcut(QKeySequence::FindNext);
    AddCommand(m_recordMenu, cmd::kFind, tr("F&ind..."), true)->setShortcut(QKeySequence::Find);
    AddCommand(m_recordMenu, cmd::kQuickSearch, tr("&Quick Search"), true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_recordMenu->addSeparator();
    AddCommand(m_recordMenu, cmd::kShowAll, tr("Show &All"), true);
    AddCommand(m_recordMenu, cmd::kFilter, tr("Fi&lter..."), true);
    m_recordMenu->addSeparator();
    AddCommand(m_recordMenu, cmd::kSort, tr("&Sort..."), true);

    // One Tools menu for both looks, holding the entries of the look shown.
    m_toolsMenu = menuBar()->addMenu(tr("&Tools"));
    m_toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    // These actions are made without a menu, since SetLook moves them in and out of Tools. A null
    // entry stands for a separator.
    m_databaseTools = {
        AddCommand(nullptr, cmd::kAbout, tr("&About Tabellan..."), true),
        AddCommand(nullptr, cmd::kOptions, tr("&Options..."), true),
        nullptr,
        AddCommand(nullptr, cmd::kSendEmail, tr("Send via &E-mail"), true),
        AddCommand(nullptr, cmd::kSendInfrared, tr("Send via In&frared"), true),
    };

    // Command states are asked for again each time a menu opens, so they are current even if no
    // signal announced a change.
    for (QMenu* menu : {m_databaseMenu, m_recordMenu, m_toolsMenu})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);

    // The toolbar: "Toggle Filter" and "Repeat Find", then the counter. In
    // front of them, set apart, the platform's New button, which on a shown
    // database starts a new record.
    m_toolBar = new QToolBar(tr("Record"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar128"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    // kNew is an application command, so this button emits commandTriggered and does not go to the
    // view's RunCommand.
    QAction* newRecord = AddCommand(nullptr, cmd::kNew, tr("New"), true);
    newRecord->setIcon(Icon("tool_new"));
    newRecord->setToolTip(tr("New"));
    newRecord->setShortcut(QKeySequence::New);
    m_toolBar->addAction(newRecord);
    m_toolBar->addSeparator();
    QAction* filter = AddCommand(nullptr, cmd::kShowAll, tr("Toggle Filter"), true);
    filter->setIcon(Icon("tool_filter"));
    filter->setToolTip(tr("Toggle Filter"));
    m_toolBar->addAction(filter);
    QAction* find = AddCommand(nullptr, cmd::kRepeatFind, tr("Repeat Find"), true);
    find->setIcon(Icon("tool_find"));
    find->setToolTip(tr("Repeat Find"));
    m_toolBar->addAction(find);
    m_toolBar->addSeparator();
    // The same action objects as in the Record menu, so text and enabled state are shared. The
    // filter and find buttons above are separate actions under ids the menu also uses.
    m_toolBar->addAction(undo);
    m_toolBar->addAction(redo);
    // The expanding widget takes up the free width and pushes the counter and the Close button to
    // the right end.
    auto* spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_counter = new QLabel(m_toolBar);
    m_counter->setObjectName(QString::number(cmd::kRecordCounter));
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counter->setContentsMargins(0, 0, 4, 0);
    m_toolBar->addWidget(m_counter);
    // The platform's "ok" of a shown document: closes it and goes back to
    // the document list.
    QAction* close = AddCommand(nullptr, cmd::kClose, tr("Close"), true);
    close->setIcon(Icon("tool_close"));
    close->setToolTip(tr("Close"));
    close->setShortcut(QKeySequence::Close);
    m_toolBar->addAction(close);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    SetCounter(0, 0);
}

void CMainFrame::BuildDocListLook() {
    // The document list's entries of the one Tools menu.
    m_docListTools = {
        AddCommand(nullptr, cmd::kDownloadDatabase, tr("&Download Database ..."), false),
        AddCommand(nullptr, cmd::kImportCsv, tr("&Import CSV..."), false),
        nullptr,
        AddCommand(nullptr, cmd::kAbout, tr("&About Tabellan..."), false),
        AddCommand(nullptr, cmd::kDocListPreferences, tr("&Preferences..."), false),
    };

    m_docListBar = new QToolBar(tr("Documents"), this);
    m_docListBar->setObjectName(QStringLiteral("docListBar"));
    m_docListBar->setMovable(false);
    m_docListBar->setFloatable(false);
    m_docListBar->setIconSize(QSize(16, 15));
    m_docListBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_docListBar->setContextMenuPolicy(Qt::PreventContextMenu);
    QAction* add = AddCommand(nullptr, cmd::kNew, tr("New"), false);
    add->setIcon(Icon("tool_new"));
    add->setToolTip(tr("New"));
    add->setShortcut(QKeySequence::New);
    m_docListBar->addAction(add);
    QAction* open = AddCommand(nullptr, cmd::kOpen, tr("Open..."), false);
    open->setIcon(Icon("tool_open"));
    open->setToolTip(tr("Open"));
    open->setShortcut(QKeySequence::Open);
    m_docListBar->addAction(open);
    addToolBar(Qt::TopToolBarArea, m_docListBar);
}

// Switches every part of the window that depends on the look except the page in the stack, which
// the callers change themselves. m_databaseLook is set first because UpdateCommandUI, called at
// the end, chooses its actions by it.
void CMainFrame::SetLook(bool database) {
    m_databaseLook = database;
    // Both looks bind the standard New shortcut. Qt turns off the shortcut of a hidden action, so
    // hiding one set keeps the key from being ambiguous.
    for (auto& [id, action] : m_databaseActions)
        action->setVisible(database);
    for (auto& [id, action] : m_docListActions)
        action->setVisible(!database);
    for (QMenu* menu : {m_databaseMenu, m_recordMenu})
        menu->menuAction()->setVisible(database);
    // The Tools menu holds the entries of the look shown, and only those.
    m_toolsMenu->clear();
    for (QAction* action : database ? m_databaseTools : m_docListTools) {
        if (action)
            m_toolsMenu->addAction(action);
        else
            m_toolsMenu->addSeparator();
    }
    m_toolBar->setVisible(database);
    m_docListBar->setVisible(!database);
    UpdateCommandUI();
}

// Searches the look now shown and no other: asking for kFind while the document list is up gives
// null.
QAction* CMainFrame::Command(int id) const {
    const auto& actions = m_databaseLook ? m_databaseActions : m_docListActions;
    const auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

// Refreshes the actions of the look shown; those of the other are refreshed when SetLook brings
// them back.
void CMainFrame::UpdateCommandUI() {
    // Until a rule is set, application commands count as enabled; the constructor already comes
    // through here without one.
    const auto appEnabled = [this](int id) { return !m_appRule || m_appRule(id); };
    if (m_databaseLook) {
        for (auto& [id, action] : m_databaseActions) {
            if (IsApplicationCommand(id))
                action->setEnabled(appEnabled(id));
            else
                action->setEnabled(m_view && m_view->IsCommandEnabled(id));
            // The view may word a command to suit its state. An empty text leaves the label and
            // tooltip as they were.
            const QString text = m_view ? m_view->CommandText(id) : QString();
            if (!text.isEmpty()) {
                action->setText(text);
                action->setToolTip(CAccessibleNames::FromLabel(text));
            }
        }
        return;
    }
    for (auto& [id, action] : m_docListActions)
        action->setEnabled(appEnabled(id));
}

void CMainFrame::SetApplicationCommandRule(std::function<bool(int)> isEnabled) {
    m_appRule = std::move(isEnabled);
    UpdateCommandUI();
}

// Sends a command one of three ways: Close to the frame itself, the view's own commands to the
// view, and the rest out through commandTriggered.
void CMainFrame::OnCommand(int id, bool databaseLook) {
    if (id == cmd::kClose) {
        // Not from inside the view's own event handling.
        QMetaObject::invokeMethod(this, &CMainFrame::CloseActiveView, Qt::QueuedConnection);
        return;
    }
    if (databaseLook && !IsApplicationCommand(id)) {
        if (m_view)
            m_view->RunCommand(id);
        // The command may have changed what is possible next, undo and redo for instance.
        UpdateCommandUI();
        return;
    }
    emit commandTriggered(id);
}

void CMainFrame::SetCounter(int current, int total) {
    m_counter->setText(tr("%1 of %2").arg(current).arg(total));
}

void CMainFrame::SetCounterText(const QString& text) {
    m_counter->setText(text);
}

QString CMainFrame::CounterText() const {
    return m_counter->text();
}

// Takes ownership of the document, which must not be null. Any open database is closed first; in
// that case the window passes through the document list look and documentListShown is emitted
// before the new view appears.
void CMainFrame::ShowDocument(std::unique_ptr<CTabellanDoc> doc) {
    CloseActiveView();
    m_doc = std::move(doc);
    m_doc->SetDialogParent(this);
    m_view = new CTabellanView(m_doc.get(), this, m_stack);
    m_view->setObjectName(QStringLiteral("tabellanView"));
    // Connected before OnInitialUpdate, so an update sent during the first fill reaches the view.
    connect(m_doc.get(), &CTabellanDoc::updated, m_view, &CTabellanView::OnUpdate);
    connect(m_view, &CTabellanView::commandStateChanged, this, &CMainFrame::UpdateCommandUI);
    m_stack->addWidget(m_view);
    // The constructor's call came before this view existed, so its widgets need their own pass.
    FitTouchTargets();
    // The document list is about to be hidden: the database look.
    SetLook(true);
    m_stack->setCurrentWidget(m_view);
    m_view->OnInitialUpdate();
    m_view->List()->setFocus();
    // SetLook has refreshed the commands already, but before the view was filled; their states are
    // asked for again now.
    UpdateCommandUI();
}

// Also works with nothing open, in which case it just brings up the document list. The view is
// deleted at once, so this must not run from one of its own event handlers.
void CMainFrame::CloseActiveView() {
    if (m_view) {
        m_stack->removeWidget(m_view);
        delete m_view;
        m_view = nullptr;
    }
    m_doc.reset();
    ShowDocumentListLook();
}

void CMainFrame::ShowDocumentListLook() {
    // The document list is about to be shown: its own bar.
    const bool fromDatabase = m_databaseLook;
    // The old look was read above because this call overwrites it.
    SetLook(false);
    m_stack->setCurrentWidget(m_docList);
    m_docList->List()->setFocus(Qt::OtherFocusReason);
    // The keys go to the list at once, also when the database was closed
    // from a dialog or a message box.
    if (isVisible())
        activateWindow();
    setWindowTitle(QStringLiteral("Tabellan"));
    // Emitted just when a database look was left, so opening the first document from the list,
    // which also comes through here, sends no signal.
    if (fromDatabase)
        emit documentListShown();
}

void CMainFrame::FitTouchTargets() {
    // Decided on the screen the window opens on.
    if (CTouchTargets::OnPhone(this))
        CTouchTargets::Apply(this);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    emit resized();
}

QSize CMainFrame::DefaultSize(const QRect& available) {
    // A phone-sized screen: the whole of it, as the handheld had. A desktop:
    // a comfortable window of 900 x 680, within four fifths of the screen.
    if (CTouchTargets::IsPhoneArea(available))
        return available.size();
    // Multiplying before dividing keeps the integer result exact to the pixel. A 1280 x 800 area
    // allows 1024 x 640 and gives 900 x 640; 1024 x 600 gives 819 x 480.
    return QSize(qMin(900, available.width() * 4 / 5), qMin(680, available.height() * 4 / 5));
}

void CMainFrame::RestoreWindowPlace() {
    const QString saved = CPlatformServices::Current().Settings().ReadString(
        QString::fromLatin1(kWindowGeometryKey), {});
    // restoreGeometry returns false for data it cannot use, and the window then gets its default
    // place as on a first run.
    if (!saved.isEmpty() && restoreGeometry(QByteArray::fromBase64(saved.toLatin1())))
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size is assumed so that the window still gets one; it is then not
    // moved.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    // Set before maximising too, so the window has a normal size to return to.
    resize(DefaultSize(available));
    if (CTouchTargets::IsPhoneArea(available)) {
        // The window manager fits a maximised window, title bar and all,
        // into the screen; a window of the screen's size would run past it.
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (screen)
        move(available.center() - rect().center());
}

void CMainFrame::SaveWindowPlace() {
    // The geometry is binary and the settings hold strings, so it is stored as base64, which
    // RestoreWindowPlace decodes.
    CPlatformServices::Current().Settings().WriteString(
        QString::fromLatin1(kWindowGeometryKey), QString::fromLatin1(saveGeometry().toBase64()));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Saved before the base class handles the event, while the window is still in its place.
    SaveWindowPlace();
    QMainWindow::closeEvent(event);
}

}  // namespace tabellan
