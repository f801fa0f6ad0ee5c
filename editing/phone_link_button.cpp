/*
 * Activate asks the dialer's remembered CanDial result first, then DialNumber, which probes the
 * device again; the button is the parent of their messages.
 */
#include "editing/phone_link_button.h"

#include "editing/phone_dialer.h"
#include "widgets/editing_images.h"

namespace tabellan {

CPhoneLinkButton::CPhoneLinkButton(CPhoneDialer& dialer, QWidget* parent)
    : CLinkButton(CEditingImages::LinkImage(CEditingImages::kPhoneLink), parent), m_dialer(dialer) {
    setToolTip(tr("Dial"));
}

void CPhoneLinkButton::Activate(const QString& text) {
    if (m_dialer.CanDial(true, this))
        m_dialer.DialNumber(text, this);
}

}  // namespace tabellan
