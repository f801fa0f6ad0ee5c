#include "editing/mail_link_button.h"

#include <QRegularExpression>

#include "platform/desktop_handlers.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/url_opener.h"
#include "widgets/editing_images.h"

namespace tabellan {

CMailLinkButton::CMailLinkButton(QWidget* parent)
    : CLinkButton(CEditingImages::LinkImage(CEditingImages::kMailLink), parent) {
    setToolTip(tr("Send e-mail"));
}

QUrl CMailLinkButton::MailUrl(const QString& address) {
    // Several addresses ("a@x.org, b@y.org" or with ";") become a list:
    // each one is encoded for itself and the list joined by commas. "@"
    // stays readable; everything else that is not an unreserved character
    // is encoded, "?", "&", "#" and "%" included, so that an address cannot
    // add header fields.
    QByteArray encoded;
    for (const QString& part :
         address.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QString one = part.trimmed();
        if (one.isEmpty())
            continue;
        if (!encoded.isEmpty())
            encoded += ',';
        encoded += QUrl::toPercentEncoding(one, "@");
    }
    return QUrl::fromEncoded("mailto:" + encoded, QUrl::StrictMode);
}

void CMailLinkButton::Activate(const QString& text) {
    const QUrl url = MailUrl(text);
    if (!CPlatformServices::Current().UrlOpener().OpenUrl(url))
        ShowMessage(this, CDesktopHandlers::MissingText(url));
}

}  // namespace tabellan
