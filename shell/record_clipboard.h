#pragma once

#include <QString>
#include <memory>
#include <vector>

class QMimeData;

namespace tabellan {

class CTBLDatabase;

// The record list's rows on the clipboard, and rows from it.
//
// Copy puts records as tab-separated text (the field names on the first
// line, then one line per record; a value holding a tab, a quote or a line
// break in double quotes) and as an HTML table, the values in the form the
// list shows them (dates, times and phone numbers as displayed), so that a
// spreadsheet pastes them into cells.
//
// Paste reads tab-separated or comma-separated text and adds its rows as new
// records by the rules of the CSV import (CCsvImporter::Append): nothing is
// added when a row cannot be stored.
class CRecordClipboard {
public:
    // The MIME data of the records at `rows` (positions in the visible list)
    // with the fields `fields`, in that order: text/plain and text/html.
    static std::unique_ptr<QMimeData> MakeMimeData(const CTBLDatabase& db,
                                                   const std::vector<int>& rows,
                                                   const std::vector<int>& fields);
    static QString TabSeparated(const CTBLDatabase& db, const std::vector<int>& rows,
                                const std::vector<int>& fields);
    static QString Html(const CTBLDatabase& db, const std::vector<int>& rows,
                        const std::vector<int>& fields);

    // Adds the rows of `text` to `db` (tab-separated when its first line
    // holds a tab, else comma- or semicolon-separated). Returns the records
    // added; on failure 0 and the reason in `error`, `db` unchanged.
    static int Paste(CTBLDatabase& db, const QString& text, QString& error);
};

}  // namespace tabellan
