#pragma once

#include "editing/link_button.h"

namespace tabellan {

// Dials the number in its edit, as shown (display form): CanDial with
// messages, then DialNumber (CPhoneDialer::Instance()).
class CPhoneLinkButton : public CLinkButton {
    Q_OBJECT
public:
    explicit CPhoneLinkButton(QWidget* parent = nullptr);

protected:
    void Activate(const QString& text) override;
};

}  // namespace tabellan
