#include "csv_exporter.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "code_page.h"
#include "csv_text_memo.h"
#include "csv_writer.h"
#include "field_options.h"
#include "record_buffer.h"
#include "tbl_database.h"
#include "utf.h"
#include "value_text.h"

namespace tabellan {

namespace {

// The display text of a stored value in UTF-8, as
// U16ToUtf8(DisplayText(Decode(bytes), type, longDates)) gives it. Text
// and the types shown as stored go from the code page straight to UTF-8;
// the others are short and take the way through their display rules.
class CDisplayUtf8 {
public:
    CDisplayUtf8(const CCodePage& codePage, bool longDates)
        : m_codePage(codePage), m_longDates(longDates) {}

    // True for the types whose display text is the stored text when it
    // holds no line break.
    static bool ShownAsStored(int type) {
        return type != kFieldCheckbox && type != kFieldDate && type != kFieldTime &&
               type != kFieldPhone;
    }

    std::string_view Of(std::string_view bytes, int type) {
        switch (type) {
            case kFieldCheckbox:
            case kFieldTime: {
                // Few stored texts, met again and again.
                CCsvTextMemo& memo = m_kept[type == kFieldTime];
                if (const std::string* kept = memo.Find(bytes))
                    return *kept;
                return memo.Keep(bytes, Displayed(bytes, type));
            }
            case kFieldDate:
            case kFieldPhone:
                return Displayed(bytes, type);
            case kFieldText:
            case kFieldList:
                m_codePage.DecodeUtf8Into(bytes, m_text);
                if (std::memchr(m_text.data(), '\n', m_text.size()))
                    return LineBreaks();
                return m_text;
            default:
                m_codePage.DecodeUtf8Into(bytes, m_text);
                return m_text;
        }
    }

private:
    // The display text by the type's rules.
    std::string_view Displayed(std::string_view bytes, int type) {
        m_wide.clear();
        m_codePage.DecodeAppend(bytes, m_wide);
        ToDisplayText(m_wide, type, m_longDates);
        U16ToUtf8Into(m_wide, m_text);
        return m_text;
    }

    // Text shows each line break as CR LF: an LF alone gains its CR.
    std::string_view LineBreaks() {
        m_lines.clear();
        for (size_t i = 0; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '\n' && (i == 0 || m_text[i - 1] != '\r'))
                m_lines += '\r';
            m_lines += c;
        }
        return m_lines;
    }

    const CCodePage& m_codePage;
    bool m_longDates;
    std::u16string m_wide;
    std::string m_text;
    std::string m_lines;
    // The Checkbox and the Time texts kept.
    CCsvTextMemo m_kept[2];
};

}  // namespace

void CCsvExporter::Write(std::ostream& out, const CTBLDatabase& db, char delimiter, bool all) {
    CCsvWriter writer(out, delimiter);
    const int n = db.Columns().GetColumnCount();
    std::vector<int> types(static_cast<size_t>(n));
    std::vector<std::u16string> names(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        names[static_cast<size_t>(i)] = db.Columns().GetColumn(i)->GetName();
        types[static_cast<size_t>(i)] = db.Columns().GetColumn(i)->GetType();
    }
    writer.WriteRow(names);

    // Each record is split once rather than searched again for every field.
    CDisplayUtf8 display(db.CodePage(), db.Info().GetLongDates());
    std::vector<std::string_view> texts;
    std::vector<bool> present;
    // Where bytes 0x01 to 0x7F are ASCII and the delimiter is too, a stored
    // text holds a delimiter, quote, CR or LF exactly when its UTF-8 does:
    // one that holds none is shown as stored and goes into the row as it
    // is decoded.
    const CCodePage& codePage = db.CodePage();
    const bool direct = codePage.AsciiSame() && static_cast<unsigned char>(delimiter) < 0x80;
    auto writeRecord = [&](const CRecordBuffer& record) {
        SplitRecordEntries(record, n, texts, present);
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            if (!present[i]) {
                writer.AddValue({});
                continue;
            }
            const std::string_view bytes = texts[i];
            if (direct && CDisplayUtf8::ShownAsStored(types[i]) &&
                !CCsvWriter::NeedsQuotes(bytes, delimiter)) {
                writer.AddUnquoted(3 * bytes.size(),
                                   [&](char* out) { return codePage.DecodeUtf8To(bytes, out); });
                continue;
            }
            writer.AddValue(display.Of(bytes, types[i]));
        }
        writer.EndRow();
    };
    for (int r = 0; r < db.Records().GetRecordCount(); ++r)
        writeRecord(db.Records().GetRecord(r));
    if (all) {
        for (int r = 0; r < db.Records().GetFilteredOutCount(); ++r)
            writeRecord(db.Records().GetFilteredOutRecord(r));
    }
}

}  // namespace tabellan
