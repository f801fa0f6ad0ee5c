#include "editing/mail_link_button.h"

#include "platform/url_opener.h"
#include "widgets/editing_images.h"

namespace tabellan {

CMailLinkButton::CMailLinkButton(QWidget* parent)
    : CLinkButton(CEditingImages::LinkImage(CEditingImages::kMailLink), parent) {
    setToolTip(QStringLiteral("Send e-mail"));
}

QUrl CMailLinkButton::MailUrl(const QString& address) {
    // "@" stays readable; everything that is not an unreserved character is
    // encoded, "?", "&", "#", "%" and "," included.
    const QByteArray encoded = QUrl::toPercentEncoding(address, "@");
    return QUrl::fromEncoded("mailto:" + encoded, QUrl::StrictMode);
}

void CMailLinkButton::Activate(const QString& text) {
    IUrlOpener::Current().OpenUrl(MailUrl(text));
}

}  // namespace tabellan
