/*
 * Runs a CSV import from file to saved database, and an export from database to file. The import
 * opens and guesses, reads the field names, lets the user settle names and types in a dialog, and
 * only then fills a local database and saves it. The export builds the whole text in memory and
 * passes it to an atomic file sink. Both report their own errors, so the caller needs only the
 * returned path or flag.
 */
#include "shell/csv_transfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sstream>

#include "byte_io.h"
#include "csv_exporter.h"
#include "csv_importer.h"
#include "file_io.h"
#include "platform/message_box.h"
#include "platform/status_text.h"
#include "platform/wait_cursor.h"
#include "shell/csv_import_source.h"
#include "shell/import_csv_dlg.h"
#include "shell/tabellan_doc.h"
#include "tbl_database.h"
#include "text_stream.h"

namespace tabellan {

namespace {

// Names the file without its folder and ends the sentence with a period only if the reason does
// not already have one.
void Fail(QWidget* parent, const QString& csvPath, const QString& what) {
    QString text = QCoreApplication::translate("CCsvTransfer", "\"%1\" cannot be imported: %2")
                       .arg(QFileInfo(csvPath).fileName(), what);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    ShowMessage(parent, text);
}

}  // namespace

QString CCsvTransfer::ImportWithDialog(QWidget* parent, const QString& csvPath) {
    // Declared before the source, which keeps a reference to it, and so destroyed after it. It is
    // prepared first because Guess asks it for its code page.
    CTBLDatabase db;
    CTabellanDoc::PrepareDatabase(db);
    std::unique_ptr<CCsvImportSource> source;
    if (const CStatus status =
            CCsvImportSource::Open(QFile::encodeName(csvPath).toStdString(), db, source);
        !status.IsOk()) {
        Fail(parent, csvPath, CStatusText::Message(status));
        return {};
    }
    // The encoding (UTF-8, else the code page of the settings) and the
    // delimiter as the file's start suggests them; the dialog can change them.
    std::string encoding;
    char16_t delimiter = u',';
    source->Guess(encoding, delimiter);
    {
        CWaitCursorScope wait;
        // The first reading takes the first row as field names; the dialog starts from this
        // result.
        if (const CStatus status = source->Read(encoding, delimiter, true); !status.IsOk()) {
            wait.End();
            Fail(parent, csvPath, CStatusText::Message(status));
            return {};
        }
    }

    // Made once, outside the loop, so the same dialog comes back with the user's entries after a
    // refusal.
    CImportCsvDlg dialog(*source, QFileInfo(csvPath).completeBaseName(), parent);
    std::string path;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // Field names the database cannot hold, a database name the path
        // rule refuses and a name already taken can be changed.
        const std::u16string name = dialog.DatabaseName().toStdU16String();
        // Each check runs only if the one before passed, so a round shows one message at most. The
        // loop is left only after MakeDatabasePath has succeeded, which means that path is set
        // below.
        CStatus status = source->Importer().CheckFieldNames(dialog.FieldNames());
        if (status.IsOk())
            status = db.NewFile().IsNameAvailable(name);
        if (status.IsOk())
            status = db.NewFile().MakeDatabasePath(name, path);
        if (status.IsOk())
            break;
        ShowMessage(parent, CStatusText::Message(status));
    }

    db.File().SetPath(path);
    db.File().SetNameFromPath();
    db.NewFile().InitNew(true);
    CWaitCursorScope wait;
    // The rows go into the database in memory. A fault here returns before Save, so no database
    // file is written.
    if (const CStatus status = source->Importer().Import(dialog.FieldNames(), dialog.FieldTypes());
        !status.IsOk()) {
        wait.End();
        Fail(parent, csvPath, CStatusText::Message(status));
        return {};
    }
    // The new path is returned only after this save has succeeded.
    if (const CStatus status = db.File().Save(); !status.IsOk()) {
        wait.End();
        ShowMessage(parent, CStatusText::Message(status));
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool CCsvTransfer::Export(QWidget* parent, const CTBLDatabase& db, const QString& path, bool all) {
    CWaitCursorScope wait;
    std::ostringstream text;
    // The text is complete before the target is touched.
    CCsvExporter::Write(text, db, ',', all);
    const std::string bytes = std::move(text).str();
    // Replaced safely: a failed export leaves the old file whole.
    CAtomicFileSink sink(QFile::encodeName(path).toStdString(), CAtomicFileSink::EMode::kReplace);
    CStatus status = sink.Open();
    if (status.IsOk())
        status = sink.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (status.IsOk())
        status = sink.Commit();
    // Whichever step failed, the sink is aborted first, and the wait cursor ends before the
    // message waits for the user.
    if (!status.IsOk()) {
        sink.Abort();
        wait.End();
        ShowMessage(parent,
                    tr("\"%1\" cannot be written: %2").arg(path, CStatusText::Message(status)));
        return false;
    }
    wait.End();
    // Said when done, with what was written, as a save of a file is.
    const int records = all ? db.Records().GetTotalRecordCount() : db.Records().GetRecordCount();
    const QString name = QFileInfo(path).fileName();
    // Without a translation %n only inserts the number, so the singular has a text of its own: 1
    // gives "1 record", 0 gives "0 records".
    ShowMessage(parent,
                records == 1
                    ? QCoreApplication::translate("CCsvTransfer", "%n record exported to \"%1\".",
                                                  nullptr, records)
                          .arg(name)
                    : QCoreApplication::translate("CCsvTransfer", "%n records exported to \"%1\".",
                                                  nullptr, records)
                          .arg(name),
                EMessageIcon::Information);
    return true;
}

}  // namespace tabellan
