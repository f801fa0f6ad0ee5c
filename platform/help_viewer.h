#pragma once

#include <QtGlobal>

#include <QString>
#include <vector>

namespace tabellan {

// The help viewer. A topic is written as the program's dialogs name it:
// "Tabellan.htm#Sort_Records" (a page and an anchor).
class IHelpViewer {
public:
    virtual ~IHelpViewer() = default;
    // Opens the topic without waiting for the viewer. False when the help
    // page or a viewer cannot be found.
    virtual bool ShowHelp(const QString& topic) = 0;
    // What to tell the user after ShowHelp returned false.
    virtual QString FailureText() const { return QString::fromUtf8(kNoViewer); }

    static constexpr const char* kNoViewer = QT_TRANSLATE_NOOP(
        "tabellan::IHelpViewer",
        "The help cannot be shown: no web browser is set up to open it. Install one (such as "
        "Firefox or Chromium), or name one in the BROWSER environment variable.");
    static constexpr const char* kNoPages = QT_TRANSLATE_NOOP(
        "tabellan::IHelpViewer",
        "The help cannot be shown: its pages are not installed. Reinstall Tabellan, or set "
        "TABELLAN_HELP_DIR to the folder holding Tabellan.htm.");
};

// The desktop implementation: opens the installed help page at the anchor
// in the user's browser (a separate process, through the desktop's URL
// handler). Because some URL handlers drop the anchor of a file URL, the
// page is opened through a small forwarding page in the user's private
// runtime folder, which the browser follows to the anchor.
class CDesktopHelpViewer : public IHelpViewer {
public:
    bool ShowHelp(const QString& topic) override;
    QString FailureText() const override { return m_failure; }

    // The folder holding Tabellan.htm: $TABELLAN_HELP_DIR, the installed
    // share/tabellan/help beside the program, or the source tree's
    // resources/help. Empty when none holds it.
    static QString HelpFolder();
    // The file URL of the page of `topic` with its anchor; empty when the
    // page cannot be found or the topic names no plain page.
    static QString TopicUrl(const QString& topic);

private:
    QString m_failure = QString::fromUtf8(kNoViewer);
};

// Test double: records the topics asked for and answers with the result
// set by SetResult() (true by default).
class CHelpViewerDouble : public IHelpViewer {
public:
    bool ShowHelp(const QString& topic) override {
        m_topics.push_back(topic);
        return m_result;
    }
    void SetResult(bool result) { m_result = result; }
    const std::vector<QString>& Topics() const { return m_topics; }
    void Clear() { m_topics.clear(); }

private:
    std::vector<QString> m_topics;
    bool m_result = true;
};

}  // namespace tabellan
