#include "shell/slot_text_validator.h"

#include "code_page.h"

namespace tabellan {

CSlotTextValidator::CSlotTextValidator(const CCodePage& codePage, size_t maxBytes, QObject* parent)
    : QValidator(parent), m_codePage(codePage), m_maxBytes(maxBytes) {}

bool CSlotTextValidator::Fits(const QString& text) const {
    return m_codePage.Encode(text.toStdU16String()).size() <= m_maxBytes;
}

QString CSlotTextValidator::Cut(const QString& text) const {
    // A single-byte code page: one byte per character (a surrogate pair is
    // one character), as EncodeCut counts them.
    size_t bytes = 0;
    qsizetype i = 0;
    while (i < text.size() && bytes < m_maxBytes) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++i;
        ++bytes;
    }
    return text.left(i);
}

QValidator::State CSlotTextValidator::validate(QString& input, int& pos) const {
    if (Fits(input))
        return Acceptable;
    // Drop what was inserted last, just before the cursor.
    while (pos > 0 && !Fits(input)) {
        int width = 1;
        if (pos >= 2 && input[pos - 1].isLowSurrogate() && input[pos - 2].isHighSurrogate())
            width = 2;
        input.remove(pos - width, width);
        pos -= width;
    }
    if (!Fits(input))
        input = Cut(input);
    pos = qMin(pos, static_cast<int>(input.size()));
    return Acceptable;
}

}  // namespace tabellan
