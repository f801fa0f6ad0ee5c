/*
 * Turns chosen records into clipboard data and appends pasted text to a database as records.
 * Copying offers the same rows and fields twice, as tab-separated text and as an HTML table, each
 * with a heading row of column names, so the pasting program can take the form it prefers. Pasting
 * reads only plain text, settles on a delimiter from it and leaves the parsing to the CSV
 * importer.
 */
#include "shell/record_clipboard.h"

#include <QMimeData>
#include <sstream>

#include "csv_importer.h"
#include "csv_writer.h"
#include "platform/status_text.h"
#include "tbl_database.h"

namespace tabellan {

namespace {

// A field without a column gives an empty name instead of being skipped, so the headings stay in
// step with the cells from Values().
std::vector<std::u16string> Names(const CTBLDatabase& db, const std::vector<int>& fields) {
    std::vector<std::u16string> names;
    for (int f : fields) {
        const CTBLColumn* column = db.Columns().GetColumn(f);
        names.push_back(column ? column->GetName() : std::u16string());
    }
    return names;
}

std::vector<std::u16string> Values(const CTBLDatabase& db, int row,
                                   const std::vector<int>& fields) {
    std::vector<std::u16string> values;
    for (int f : fields)
        values.push_back(db.Values().GetDisplayText(row, f));
    return values;
}

// Escaping comes first, or the <br> tags put in afterwards would be escaped too. The pair \r\n is
// replaced before the single characters, so "a\r\nb" becomes "a<br>b" with one break, not two.
QString HtmlCell(const std::u16string& value, bool header) {
    QString text = QString::fromStdU16String(value).toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    text.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return header ? QStringLiteral("<th>%1</th>").arg(text)
                  : QStringLiteral("<td>%1</td>").arg(text);
}

}  // namespace

std::unique_ptr<QMimeData> CRecordClipboard::MakeMimeData(const CTBLDatabase& db,
                                                          const std::vector<int>& rows,
                                                          const std::vector<int>& fields) {
    auto data = std::make_unique<QMimeData>();
    data->setText(TabSeparated(db, rows, fields));
    data->setHtml(Html(db, rows, fields));
    return data;
}

QString CRecordClipboard::TabSeparated(const CTBLDatabase& db, const std::vector<int>& rows,
                                       const std::vector<int>& fields) {
    std::ostringstream out;
    CCsvWriter writer(out, '\t');
    writer.WriteRow(Names(db, fields));
    for (int row : rows)
        writer.WriteRow(Values(db, row, fields));
    // The writer's bytes are read back as UTF-8, whatever the system's own encoding is.
    return QString::fromUtf8(out.str());
}

QString CRecordClipboard::Html(const CTBLDatabase& db, const std::vector<int>& rows,
                               const std::vector<int>& fields) {
    QString html = QStringLiteral("<table>\n<tr>");
    for (const std::u16string& name : Names(db, fields))
        html += HtmlCell(name, true);
    html += QStringLiteral("</tr>\n");
    for (int row : rows) {
        html += QStringLiteral("<tr>");
        for (const std::u16string& value : Values(db, row, fields))
            html += HtmlCell(value, false);
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

// Returns the importer's record count. On failure it returns 0 and fills `error`; on success
// `error` is left as it was, so clear it before the call if you test it.
int CRecordClipboard::Paste(CTBLDatabase& db, const QString& text, QString& error) {
    const std::u16string rows = text.toStdU16String();
    // Without a line break find_first_of gives npos, and substr then takes the whole text.
    const std::u16string firstLine = rows.substr(0, rows.find_first_of(u"\r\n"));
    char16_t delimiter = u'\t';
    // A tab in the first line settles the delimiter, so a heading such as "Town, County" beside a
    // tab cannot make the comma win. A single copied column has no tab and goes to the guess.
    if (firstLine.find(u'\t') == std::u16string::npos) {
        // Needed only for the call: the importer gets UTF-16 text, so the guessed encoding is
        // dropped.
        std::string encoding;
        CCsvImporter::GuessFormat(text.toUtf8().toStdString(), "UTF-8", encoding, delimiter);
    }
    CCsvImporter importer(rows, delimiter, db);
    const CStatus status = importer.Append();
    if (!status.IsOk()) {
        error = CStatusText::Message(status);
        return 0;
    }
    return importer.RecordCount();
}

}  // namespace tabellan
