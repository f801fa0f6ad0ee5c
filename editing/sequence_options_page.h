#pragma once

#include <QString>
#include <cstdint>

#include "editing/field_type_page.h"

namespace tabellan {

class CNumberEdit;

// The Sequence page of the Field Type dialog (template 152): "First Value:"
// in the number edit 1019 and "Value Increment:" in 1020, both digits only
// (ReadSequenceNumber); a value shown from the field passes untouched.
class CSequenceOptionsPage : public CFieldTypePage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 152;
    static constexpr int kFirstValueEdit = 1019;
    static constexpr int kIncrementEdit = 1020;

    explicit CSequenceOptionsPage(QWidget* parent);
    bool DoDataExchange(bool save) override;

    // How a page text becomes a value: blanks trimmed at both ends; empty
    // gives 1; otherwise the leading decimal integer with an optional sign
    // (no digits give 0), clamped to 32 bits.
    static int32_t ReadValue(const QString& text);

    QString m_firstValue = QStringLiteral("1");
    QString m_increment = QStringLiteral("1");

private:
    QString m_shownFirstValue, m_shownIncrement;  // as the page last showed them
    CNumberEdit* m_firstValueEdit;
    CNumberEdit* m_incrementEdit;
};

}  // namespace tabellan
