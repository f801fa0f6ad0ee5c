#include "editing/phone_link_button.h"

#include "editing/phone_dialer.h"
#include "widgets/editing_images.h"

namespace tabellan {

CPhoneLinkButton::CPhoneLinkButton(QWidget* parent)
    : CLinkButton(CEditingImages::LinkImage(CEditingImages::kPhoneLink), parent) {
    setToolTip(tr("Dial"));
}

void CPhoneLinkButton::Activate(const QString& text) {
    CPhoneDialer& dialer = CPhoneDialer::Instance();
    if (dialer.CanDial(true, this))
        dialer.DialNumber(text, this);
}

}  // namespace tabellan
