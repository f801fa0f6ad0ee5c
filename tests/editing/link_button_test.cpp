// The link buttons of the record form: they open the address of their
// edit with the desktop's handler, and only addresses that are safe to open.

#include <QVBoxLayout>

#include "editing/mail_link_button.h"
#include "editing/web_link_button.h"
#include "platform/url_opener_double.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/field_edit.h"

namespace tabellan {
namespace {

class LinkButtonTest : public CGuiTest {
protected:
    template <typename T>
    T* Add() {
        auto* w = new T(&m_parent);
        m_parent.layout()->addWidget(w);
        return w;
    }
    void SetUp() override {
        CGuiTest::SetUp();
        Services().SetUrlOpener(&m_urls);
        new QVBoxLayout(&m_parent);
        m_parent.resize(240, 320);
        m_parent.show();
    }

    QWidget m_parent;
    CUrlOpenerDouble m_urls;
};

TEST_F(LinkButtonTest, MailButtonOpensTheAddressOnly) {
    auto* edit = Add<CFieldEdit>();
    auto* button = Add<CMailLinkButton>();
    test::Click(button);  // no edit: nothing
    EXPECT_TRUE(m_urls.Urls().empty());
    button->SetEdit(edit);
    edit->SetReadOnlyFlag(true);  // the buttons work in the viewing state too
    struct Case {
        const char* text;
        const char* url;
    } cases[] = {
        {"", "mailto:"},
        {"ann@example.com", "mailto:ann@example.com"},
        {"a@b?attach=/etc/passwd", "mailto:a@b%3Fattach%3D%2Fetc%2Fpasswd"},
        {"a@b&cc=c@d#x", "mailto:a@b%26cc%3Dc@d%23x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit->setText(QString::fromLatin1(c.text));
        test::Click(button);
        EXPECT_EQ(m_urls.LastEncoded(), QString::fromLatin1(c.url));
        EXPECT_TRUE(m_urls.Urls().back().query().isEmpty());
    }
}

TEST_F(LinkButtonTest, WebButtonOpensOnlyHttpAddresses) {
    auto* edit = Add<CFieldEdit>();
    auto* button = Add<CWebLinkButton>();
    button->SetEdit(edit);
    struct Case {
        const char* text;
        const char* url;      // empty: nothing opened
        const char* message;  // empty: no message
    } cases[] = {
        {"www.example.com", "http://www.example.com", ""},
        {"https://example.org/a?b=1", "https://example.org/a?b=1", ""},
        {"HTTP://Example.org", "http://example.org", ""},
        {"example.com:8080/x", "http://example.com:8080/x", ""},
        {"//example.net", "http://example.net", ""},
        {"file:///etc/passwd", "", CWebLinkButton::kRefused},
        {"javascript:alert(1)", "", CWebLinkButton::kRefused},
        {"steam://run/1", "", CWebLinkButton::kRefused},
        {"http://", "", CWebLinkButton::kInvalid},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_urls.Clear();
        Messages().Clear();
        edit->setText(QString::fromLatin1(c.text));
        test::Click(button);
        EXPECT_EQ(m_urls.LastEncoded(), QString::fromLatin1(c.url));
        EXPECT_EQ(Messages().LastText(), QString::fromUtf8(c.message));
    }
}

}  // namespace
}  // namespace tabellan
