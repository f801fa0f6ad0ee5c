#pragma once

#include <QObject>
#include <QString>

#include "platform/platform_reporter.h"
#include "tbl_database.h"
#include "undo_history.h"

class QWidget;

namespace tabellan {

// The document: one open database file. It owns the database (m_db) that
// the record list and every dialog work on. Saving is explicit: each
// command that changes the database calls Save() on it. The database uses
// the code page named by the setting "CodePage" (default Windows-1252).
class CTabellanDoc : public QObject {
    Q_OBJECT
public:
    // The update hint a newly created document sends to its views.
    static constexpr int kHintNewDocument = 215;

    // `dialogParent` (may be null, not owned) is the window that message
    // boxes and the password prompt cover.
    explicit CTabellanDoc(QWidget* dialogParent = nullptr, QObject* parent = nullptr);
    ~CTabellanDoc() override;

    // Gives a database the program's storage locations and the code page
    // of the settings, as every document's database has them.
    static void PrepareDatabase(CTBLDatabase& db);

    // Reads the file. Refuses, after the message "Invalid database file.",
    // a file that is not a database of this program, has another header
    // version or no field; asks for the password of a locked database and
    // refuses silently when the prompt is cancelled. On success the views
    // are updated (hint 0).
    // A file with damaged records opens with a warning that a change saved
    // to it will leave them out.
    bool OnOpenDocument(const QString& path);
    // Reads the file again, dropping changes that were not saved (the views
    // are not told). Asks for the password again only when the file's
    // password changed; false (a message shown, unless the prompt was
    // cancelled) when the file no longer reads as a database, whose copy in
    // memory then stays as it was.
    bool Reload();
    // The path of the open file after the database was saved elsewhere.
    void SetPathName(const QString& path) { m_path = path; }
    // The platform's New on a shown document: the database stays; the views
    // are told with hint 215 (the record list opens the editor on a new record).
    void OnNewDocument();

    const QString& GetPathName() const { return m_path; }
    // The database name (the file name up to its first '.').
    QString GetTitle() const;
    CTBLDatabase& GetDatabase() { return m_db; }
    const CTBLDatabase& GetDatabase() const { return m_db; }
    // The undo and redo history of the open database: it starts afresh at
    // every load and ends with the document.
    CUndoHistory& History() { return m_history; }
    const CUndoHistory& History() const { return m_history; }

    void UpdateAllViews(int hint);
    QWidget* DialogParent() const { return m_dialogParent; }
    void SetDialogParent(QWidget* parent);

signals:
    void updated(int hint);

private:
    QString m_path;
    CPlatformReporter m_reporter;
    CTBLDatabase m_db;
    CUndoHistory m_history;
    QWidget* m_dialogParent;
};

}  // namespace tabellan
