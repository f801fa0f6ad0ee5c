#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMimeData;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

#include "editing/phone_dialer.h"
#include "shell/splash_wnd.h"

namespace tabellan {

class CDocListWnd;
class CTabellanDoc;
class CTabellanView;

// The program's one top-level window. It shows either the document list or
// one open database in the record list, and has a look for each:
//
// - database shown: the menus Database, Record and Tools (every command's
//   QAction has its id as object name), a toolbar with "Toggle Filter"
//   (32788) and "Repeat Find" (32786), and the record counter (control 1039,
//   "%d of %d") at the right of the toolbar; before the two, New (57600),
//   which starts a new record, and after the counter Close (57602), which
//   goes back to the document list;
// - document list shown: the document list's Tools menu ("Download Database
//   ...", "Import CSV...", "About Tabellan...", "Preferences...") and its bar
//   with New (and Open, the desktop's file dialog).
//
// Files dropped on the window are reported with fileDropped().
//
// The actions of the look not shown are hidden, so that only the shown
// look's commands and shortcuts are live. Commands of the database look go
// to the view (CTabellanView::RunCommand), the others are emitted with
// commandTriggered() for the application.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The record counter: "%d of %d".
    void SetCounter(int current, int total);
    // Another text in the counter's place ("12 of 36 (search)").
    void SetCounterText(const QString& text);
    QString CounterText() const;

    // Shows the start-up screen for `durationMs` (the program does at
    // start unless told not to; tests shorten it), unless one is on show.
    void ShowStartUpScreen(int durationMs = CSplashWnd::kTimeoutMs);
    // The start-up screen while it exists, else null.
    CSplashWnd* StartUpScreen() const { return m_splash.data(); }

    // The run's dialer: it looks for the device's dialer once per run.
    CPhoneDialer& PhoneDialer() { return m_phoneDialer; }

    CDocListWnd* DocList() const { return m_docList; }
    // The shown view and its document; null while the document list is shown.
    CTabellanView* ActiveView() const { return m_view; }
    CTabellanDoc* ActiveDocument() const { return m_doc.get(); }
    bool ShowsDatabase() const { return m_view != nullptr; }

    // Shows a newly opened document in a new view, closing the one shown
    // (the frame owns both from now on), and runs the view's initial update.
    void ShowDocument(std::unique_ptr<CTabellanDoc> doc);
    // Closes the shown view and document (if any) and shows the document list.
    void CloseActiveView();
    // Switches to the document list look (and window) without refilling it.
    void ShowDocumentListLook();

    // The visible action of command `id` (null when the shown look has none).
    QAction* Command(int id) const;
    // Re-evaluates the enabling of every command of the shown look.
    void UpdateCommandUI();
    // The enabling rule of the application's commands (all enabled without one).
    void SetApplicationCommandRule(std::function<bool(int)> isEnabled);

signals:
    // An application command: New, Open, About, Download Database,
    // Preferences (document list), with its id.
    void commandTriggered(int id);
    // The frame changed size.
    void resized();
    // The document list took the place of a closed database.
    void documentListShown();
    // A database (.pdb) or CSV file (.csv) was dropped on the window (the
    // first of several), after the drop ended.
    void fileDropped(const QString& path);

public:
    // The window's size and place are kept in the settings when it closes
    // and come back at the next start; the first start opens at
    // DefaultSize of the screen, centred (maximised on a phone-sized screen).
    static constexpr const char* kWindowGeometryKey = "WindowGeometry";
    static QSize DefaultSize(const QRect& available);
    void SaveWindowPlace();

    // The local .pdb and .csv files of a drop.
    static QStringList DroppedFiles(const QMimeData* data);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Commands of the database look that the application runs.
    static bool IsApplicationCommand(int id);
    QAction* AddCommand(QMenu* menu, int id, const QString& text, bool databaseLook);
    void RestoreWindowPlace();
    void BuildDatabaseLook();
    void BuildDocListLook();
    void SetLook(bool database);
    // On a phone-sized screen: the menus, tool buttons, list rows and list
    // titles of both looks at least a touch target high (CTouchTargets).
    void FitTouchTargets();
    void OnCommand(int id, bool databaseLook);

    QStackedWidget* m_stack;
    CDocListWnd* m_docList;
    std::unique_ptr<CTabellanDoc> m_doc;
    CTabellanView* m_view = nullptr;
    QPointer<CSplashWnd> m_splash;
    CPhoneDialer m_phoneDialer;

    // Database look.
    QMenu* m_databaseMenu = nullptr;
    QMenu* m_recordMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_counter = nullptr;
    // Document list look.
    // The entries of the Tools menu in each look (null: a separator).
    std::vector<QAction*> m_databaseTools;
    std::vector<QAction*> m_docListTools;
    QToolBar* m_docListBar = nullptr;

    std::multimap<int, QAction*> m_databaseActions;
    std::multimap<int, QAction*> m_docListActions;
    bool m_databaseLook = false;
    std::function<bool(int)> m_appRule;
};

}  // namespace tabellan
