#pragma once

#include <QUrl>
#include <vector>

#include "platform/url_opener.h"

namespace tabellan {

// Test double: records every URL it is asked to open and answers with the
// result set by SetResult() (true by default). Opens nothing.
class CUrlOpenerDouble : public IUrlOpener {
public:
    bool OpenUrl(const QUrl& url) override {
        m_urls.push_back(url);
        return m_result;
    }
    void SetResult(bool result) { m_result = result; }
    const std::vector<QUrl>& Urls() const { return m_urls; }
    // The encoded form of the last URL; empty when none was opened.
    QString LastEncoded() const {
        return m_urls.empty() ? QString() : QString::fromLatin1(m_urls.back().toEncoded());
    }
    void Clear() { m_urls.clear(); }

private:
    std::vector<QUrl> m_urls;
    bool m_result = true;
};

}  // namespace tabellan
