#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace tabellan {

class CTBLDatabase;

// CSV in and out of the window, through the engine's importer and exporter
// that tabellan-cli uses, so that a file made by one reads in the other.
//
// Import: the encoding (UTF-8, else the code page of the settings) and the
// delimiter come from the file's start (CCsvImporter::GuessFormat); the
// first row names the fields, shown in CImportCsvDlg with the type each
// seems to be of, to confirm or change; the rows then become a new database
// by the storage rule, read by CCsvImporter (values as a user types them, an
// empty Sequence value numbered, a List field's items its distinct values,
// the code page of the settings). Every fault of the text (a malformed row,
// a value of the wrong type, a character the code page cannot hold) is
// shown with its line and column, and nothing is written; a database name
// that is taken or refused, or a field name the database cannot store,
// returns to the dialog.
//
// Export: the visible records (or all, filtered-out ones after them), with
// the field names first and the values as the list shows them, as
// `tabellan-cli dump --csv [--all]` writes them; the file is replaced safely.
class CCsvTransfer {
    Q_DECLARE_TR_FUNCTIONS(CCsvTransfer)

public:
    // The whole run from a CSV file: names, the dialog, the new database.
    // The new database's path, or empty when nothing was made (after the
    // message, if any).
    static QString ImportWithDialog(QWidget* parent, const QString& csvPath);
    // Writes `db` as CSV to `path` and says how many records it wrote.
    // False, after the message, on an error.
    static bool Export(QWidget* parent, const CTBLDatabase& db, const QString& path, bool all);
};

}  // namespace tabellan
