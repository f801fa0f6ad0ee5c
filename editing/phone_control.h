#pragma once

#include "editing/linked_control.h"
#include "editing/phone_edit.h"

namespace tabellan {

// The control of a Phone field: a phone edit, and a link button that dials
// its number where calls can be placed. It stores the stored form of its
// text's display form (7 or 10 digits alone); a commit first puts the text
// itself into display form.
class CPhoneControl : public CPhoneEdit, public CLinkedControl {
public:
    CPhoneControl(QWidget* parent, const CLook& look);

    std::u16string Value() const override;
    std::u16string Commit(const CTBLColumn& column, bool newRecord) override;
    CLinkButton* MakeLink(QWidget* parent, const QString& fieldName) override;

private:
    CPhoneDialer* m_dialer;
};

}  // namespace tabellan
