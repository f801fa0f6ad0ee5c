#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace tabellan {

class CMainFrame;
class CMyDocListTemplate;
class CSingleInstance;
class CTabellanDoc;

// The application object: starts the program, owns the main frame and the document template, opens
// documents, answers the hand-over of a later start and runs the application commands (New, Open,
// About, Download Database, Preferences of the document list).
//
// One per process, made by main(). UI thread only.
class CTabellanApp : public QObject {
    Q_OBJECT
public:
    // What the command line asks for.
    struct COptions {
        QString file;             // a database to open, empty for none
        QString documentsFolder;  // overrides the documents folder
        bool splash = true;       // the start-up screen
    };

    CTabellanApp();
    ~CTabellanApp() override;

    // The application initialisation: hides the input panel, creates the
    // frame (showing the start-up screen when asked) and the template, opens the file given or
    // shows the document list, and raises the frame. Always true.
    bool InitInstance(const COptions& options);

    // Listens for later starts on `instance` (not owned; may be null).
    void SetSingleInstance(CSingleInstance* instance);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CMyDocListTemplate* DocTemplate() const { return m_template.get(); }

    // Opens a database file and shows it in the record list; null when it
    // was refused (the document has said why).
    CTabellanDoc* OpenDocumentFile(const QString& path);

    // A later start handed over `path`: closes the shown database, opens
    // the file and updates the document list. The path must name an
    // existing readable file; any other path (and an empty one) only brings
    // the window to the front. While a modal dialog is open the file waits
    // until it has closed (the last one handed over wins).
    void ReceiveHandOver(const QString& path);
    // Whether a handed-over file waits for a dialog to close.
    bool HandOverPending() const { return !m_pendingHandOver.isNull(); }

    // Application commands.
    void OnFileNew();           // 57600
    void OnFileOpen();          // 57601
    void OnAppAbout();          // 57664
    void OnDownloadDatabase();  // 32835
    void OnPreferences();       // 32772 (document list)
    void OnImportCsv();         // 32850: a CSV file chosen in the file dialog
    // Import CSV of `csvPath` into the documents folder; the new database
    // is opened. Also for a .csv dropped on the window.
    void ImportCsv(const QString& csvPath);
    // A file dropped on the window: a .pdb opens, a .csv is imported.
    void OpenDroppedFile(const QString& path);
    bool IsCommandEnabled(int id) const;

signals:
    // A hand-over has been dealt with: its file opened or refused, or the
    // window brought to the front (not while the file waits for a dialog).
    void handOverDone();

private:
    void OnCommand(int id);
    void BringToFront();

    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CMyDocListTemplate> m_template;
    QString m_pendingHandOver;  // null: none waiting
};

}  // namespace tabellan
