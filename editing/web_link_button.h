#pragma once

#include <QtGlobal>

#include <optional>

#include <QUrl>

#include "editing/link_button.h"

namespace tabellan {

// Opens the web address in its edit in the desktop's browser. Only http and
// https addresses are opened; a text without a scheme gets "http://" (so
// "example.com:8080/x" is a host with a port). Any other scheme ("file:",
// "javascript:", a custom handler) is refused with the message kRefused; a
// text that is no usable address at all gets kInvalid. An empty text does
// nothing. A browser that cannot be started is not reported.
class CWebLinkButton : public CLinkButton {
    Q_OBJECT
public:
    static constexpr const char* kRefused =
        QT_TRANSLATE_NOOP("tabellan::CWebLinkButton",
                          "Only web addresses that begin with http:// or https:// can be opened.");
    static constexpr const char* kInvalid = QT_TRANSLATE_NOOP(
        "tabellan::CWebLinkButton", "This is not a web address that can be opened.");

    explicit CWebLinkButton(QWidget* parent = nullptr);

    // The URL opened for a text; nothing when it would be refused. When
    // `otherScheme` is given it says whether the refusal was for a scheme.
    static std::optional<QUrl> WebUrl(const QString& text, bool* otherScheme = nullptr);

protected:
    void Activate(const QString& text) override;
};

}  // namespace tabellan
