#pragma once

#include <QtGlobal>

#include <QString>

class QUrl;

namespace tabellan {

// What the desktop has installed to open things: the default application
// of a MIME type or URL scheme as `xdg-mime` reports it, and whether its
// desktop entry is installed. Used to say what is missing before handing
// a URL to a handler that would fail with only a line on stderr.
class CDesktopHandlers {
public:
    // The desktop entry name ("firefox.desktop") of the default application
    // for `mimeType` ("text/html", "x-scheme-handler/mailto"); empty when
    // there is none or xdg-mime is missing.
    static QString DefaultHandler(const QString& mimeType);
    // Whether a default application for `mimeType` is installed.
    static bool HasHandler(const QString& mimeType);
    // Whether `url` has somewhere to go: "mailto:" needs a mail program,
    // web and file URLs a browser (a default one, or $BROWSER), any other
    // scheme its own handler.
    static bool CanOpen(const QUrl& url);

    // What to tell the user when CanOpen(url) is false.
    static QString MissingText(const QUrl& url);
    static constexpr const char* kNoMailProgram = QT_TRANSLATE_NOOP(
        "tabellan::CDesktopHandlers",
        "No mail program is set up to write this e-mail. Install one (such as Thunderbird or "
        "Evolution) and make it the desktop's program for e-mail links.");
    static constexpr const char* kNoBrowser = QT_TRANSLATE_NOOP(
        "tabellan::CDesktopHandlers",
        "No web browser is set up to open this page. Install one (such as Firefox or "
        "Chromium), or name one in the BROWSER environment variable.");
    static constexpr const char* kNoHandler = QT_TRANSLATE_NOOP(
        "tabellan::CDesktopHandlers",
        "No program is set up to open this link. Install one that handles \"%1:\" links.");
};

}  // namespace tabellan
