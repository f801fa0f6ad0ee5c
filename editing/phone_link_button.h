#pragma once

#include "editing/link_button.h"

namespace tabellan {

class CPhoneDialer;

// Dials the number in its edit, as shown (display form): CanDial with
// messages, then DialNumber, on the form's dialer.
class CPhoneLinkButton : public CLinkButton {
    Q_OBJECT
public:
    // `dialer` (not owned) must outlive the button.
    CPhoneLinkButton(CPhoneDialer& dialer, QWidget* parent);

protected:
    void Activate(const QString& text) override;

private:
    CPhoneDialer& m_dialer;
};

}  // namespace tabellan
