/*
 * Turns the text of an edit into an http or https URL and hands it to the platform's opener.
 * Activate ignores blank text, and WebUrl does the parsing and says why it refused, which picks
 * the message. An opener that returns false also leads to a message.
 */
#include "editing/web_link_button.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "platform/desktop_handlers.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/url_opener.h"
#include "widgets/editing_images.h"

namespace tabellan {

CWebLinkButton::CWebLinkButton(QWidget* parent)
    : CLinkButton(CEditingImages::LinkImage(CEditingImages::kWebLink), parent) {
    setToolTip(tr("Open in browser"));
}

std::optional<QUrl> CWebLinkButton::WebUrl(const QString& text, bool* otherScheme) {
    if (otherScheme)
        *otherScheme = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The dot matches line breaks too, so text with a break inside is still split at its scheme.
    static const QRegularExpression schemeForm(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):(.*)$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression portForm(QStringLiteral("^[0-9]+([/?#].*)?$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString candidate;
    const QRegularExpressionMatch m = schemeForm.match(t);
    if (m.hasMatch() && !portForm.match(m.captured(2)).hasMatch()) {
        const QString scheme = m.captured(1).toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            if (otherScheme)
                *otherScheme = true;
            return std::nullopt;
        }
        candidate = t;
    } else if (t.startsWith(QLatin1String("//"))) {
        candidate = QStringLiteral("http:") + t;
    } else {
        candidate = QStringLiteral("http://") + t;
    }
    const QUrl url(candidate, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // The scheme test above does not prove there is a host: "http:" passes it but is refused here,
    // with otherScheme still false, so the user is told that it is no web address.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

void CWebLinkButton::Activate(const QString& text) {
    // WebUrl gives nothing for blank text as well, so without this return an empty field would
    // bring up the kInvalid message.
    if (text.trimmed().isEmpty())
        return;
    bool otherScheme = false;
    const std::optional<QUrl> url = WebUrl(text, &otherScheme);
    if (!url) {
        ShowMessage(this, QCoreApplication::translate("tabellan::CWebLinkButton",
                                                      otherScheme ? kRefused : kInvalid));
        return;
    }
    if (!CPlatformServices::Current().UrlOpener().OpenUrl(*url))
        ShowMessage(this, CDesktopHandlers::MissingText(*url));
}

}  // namespace tabellan
