#pragma once

#include <QUrl>

#include "editing/link_button.h"

namespace tabellan {

// Opens the desktop's mail program on a new message to the address in its
// edit: the URL "mailto:" followed by the edit's text (an empty text gives
// "mailto:" alone). The text is the address only: it is percent-encoded,
// so that "?", "&" and the like cannot add headers or attachments.
// A mail program that cannot be started is not reported.
class CMailLinkButton : public CLinkButton {
    Q_OBJECT
public:
    explicit CMailLinkButton(QWidget* parent = nullptr);

    // The URL opened for an address text: each of several addresses
    // (separated by commas or semicolons) encoded, joined by commas.
    static QUrl MailUrl(const QString& address);

protected:
    void Activate(const QString& text) override;
};

}  // namespace tabellan
