#include "csv_exporter.h"

#include <string>
#include <string_view>
#include <vector>

#include "code_page.h"
#include "csv_writer.h"
#include "record_buffer.h"
#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

void CCsvExporter::Write(std::ostream& out, const CTBLDatabase& db, char delimiter, bool all) {
    CCsvWriter writer(out, delimiter);
    const int n = db.Columns().GetColumnCount();
    std::vector<std::u16string> row(static_cast<size_t>(n));
    std::vector<int> types(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        row[static_cast<size_t>(i)] = db.Columns().GetColumn(i)->GetName();
        types[static_cast<size_t>(i)] = db.Columns().GetColumn(i)->GetType();
    }
    writer.WriteRow(row);

    // Each record is split once rather than searched again for every field.
    std::vector<std::string_view> texts;
    std::vector<bool> present;
    auto writeRecord = [&](const CRecordBuffer& record) {
        SplitRecordEntries(record, n, texts, present);
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            std::u16string& value = row[i];
            value.clear();
            if (!present[i])
                continue;
            db.CodePage().DecodeAppend(texts[i], value);
            ToDisplayText(value, types[i], db.Info().GetLongDates());
        }
        writer.WriteRow(row);
    };
    for (int r = 0; r < db.Records().GetRecordCount(); ++r)
        writeRecord(db.Records().GetRecord(r));
    if (all) {
        for (int r = 0; r < db.Records().GetFilteredOutCount(); ++r)
            writeRecord(db.Records().GetFilteredOutRecord(r));
    }
}

}  // namespace tabellan
