/*
 * Value and Commit return the same stored number because both go through DisplayForm; Commit also
 * leaves the edit showing that form.
 */
#include "editing/phone_control.h"

#include <QCoreApplication>

#include "editing/phone_dialer.h"
#include "editing/phone_link_button.h"
#include "value_text.h"

namespace tabellan {

CPhoneControl::CPhoneControl(QWidget* parent, const CLook& look)
    : CPhoneEdit(parent), CLinkedControl(this, look), m_dialer(look.dialer) {}

std::u16string CPhoneControl::Value() const {
    return PhoneStoredForm(DisplayForm(text()).toStdU16String());
}

std::u16string CPhoneControl::Commit(const CTBLColumn& /*column*/, bool /*newRecord*/) {
    ReformatToDisplayForm();
    return Value();
}

CLinkButton* CPhoneControl::MakeLink(QWidget* parent, const QString& fieldName) {
    // This check shows no message, as it runs while the rows are being built; a null result leaves
    // the row without a link.
    if (!m_dialer || !m_dialer->CanDial(false, parent))
        return nullptr;
    return Attach(new CPhoneLinkButton(*m_dialer, parent),
                  QT_TRANSLATE_NOOP("tabellan::CRecordForm", "Dial %1"), fieldName);
}

}  // namespace tabellan
