#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace tabellan {

class CTBLDatabase;

// CSV in and out of the window, with the reader, writer and value rules
// that tabellan-cli uses, so that a file made by one reads in the other.
//
// Import: the file's first row names the fields; they are shown with a type
// each in CImportCsvDlg; the rows then become a new database in `folder`,
// read as `tabellan-cli import` reads them (values as a user types them, an
// empty Sequence value numbered, a List field's items its distinct values).
// Every fault (a malformed row, a value of the wrong type, a name already
// taken) is shown with its line and column, and nothing is written.
//
// Export: the visible records (or all, filtered-out ones after them), with
// the field names first and the values as the list shows them, as
// `tabellan-cli dump --csv [--all]` writes them.
class CCsvTransfer {
public:
    // Reads the field names of `csvPath`. False, after the message, when the
    // file cannot be read or its first row names no usable fields.
    static bool ReadFieldNames(QWidget* parent, const QString& csvPath,
                               std::vector<std::u16string>& names);
    // Makes `databasePath` from the rows of `csvPath` with these names and
    // types. False, after the message, when the file cannot be imported.
    static bool Import(QWidget* parent, const QString& csvPath,
                       const std::vector<std::u16string>& names, const std::vector<int>& types,
                       const QString& databasePath);
    // The whole run from a CSV file: names, the dialog, the new database in
    // `folder`. The new database's path, or empty when nothing was made.
    static QString ImportWithDialog(QWidget* parent, const QString& csvPath, const QString& folder);
    // Writes `db` as CSV to `path`. False, after the message, on an error.
    static bool Export(QWidget* parent, const CTBLDatabase& db, const QString& path, bool all);
};

}  // namespace tabellan
