#pragma once

#include <QValidator>
#include <cstddef>

namespace tabellan {

class CCodePage;

// Holds the text of an edit to what a fixed slot of the database file can
// store: at most `maxBytes` bytes in the database's code page (a character
// the code page lacks is stored as one '?' byte, a surrogate pair as one).
// When an edit makes the text longer, the characters just before the
// cursor, the ones typed or pasted last, are dropped, so a key typed into
// a full edit does nothing and a long paste is cut.
class CSlotTextValidator : public QValidator {
    Q_OBJECT
public:
    // `codePage` is not owned and must outlive the validator.
    CSlotTextValidator(const CCodePage& codePage, size_t maxBytes, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    // The longest start of `text` that fits.
    QString Cut(const QString& text) const;
    bool Fits(const QString& text) const;

private:
    const CCodePage& m_codePage;
    size_t m_maxBytes;
};

}  // namespace tabellan
