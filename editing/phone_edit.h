#pragma once

#include "widgets/field_edit.h"

namespace tabellan {

// A CFieldEdit for Phone fields: on losing the focus, and when the record
// form commits, its text is put into the display form of a phone number
// (7 digits as 555-1234, 10 digits as (555) 123-4567, any other text
// unchanged; see DisplayForm()).
class CPhoneEdit : public CFieldEdit {
    Q_OBJECT
public:
    explicit CPhoneEdit(QWidget* parent = nullptr);

    // The display form of a typed number: blanks removed; a text with a
    // letter stays as it is; otherwise the digits, when there are exactly 7
    // or 10 of them, in the forms above; any other text unchanged.
    static QString DisplayForm(const QString& text);

    // Replaces the text by its display form (no change when it already is).
    void ReformatToDisplayForm();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace tabellan
