// The link buttons of the record form: they open the address of their
// edit with the desktop's handler, and only addresses that are safe to open.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "editing/mail_link_button.h"
#include "editing/web_link_button.h"
#include "platform/desktop_handlers.h"
#include "platform/url_opener_double.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/field_edit.h"

namespace tabellan {
namespace {

// Clicks the mail and web link buttons and compares the URL they pass on with the expected one.
// SetUp puts a recording opener in the shared services, so a click in these tests ends in m_urls
// instead of a browser. A test adds an edit and a button to m_parent, connects them with SetEdit,
// sets the text, clicks, and reads m_urls and the recorded messages. The last test leaves the
// buttons aside and asks the desktop handler lookup directly, under a changed environment.
class LinkButtonTest : public CGuiTest {
protected:
    template <typename T>
    T* Add() {
        // m_parent owns the widget, so the tests keep plain pointers and delete nothing.
        auto* w = new T(&m_parent);
        m_parent.layout()->addWidget(w);
        return w;
    }
    void SetUp() override {
        CGuiTest::SetUp();
        Services().SetUrlOpener(&m_urls);
        // The layout must be there before the first Add(), which calls addWidget on it.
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
    // Characters with a meaning in a URL are percent-encoded (? becomes %3F, & becomes %26, #
    // becomes %23) while @ stays, so the text cannot append a query. Semicolons separate addresses
    // like commas, and empty parts are dropped. Empty text still opens a bare "mailto:".
    struct Case {
        const char* text;
        const char* url;
    } cases[] = {
        {"", "mailto:"},
        {"ann@example.com", "mailto:ann@example.com"},
        {"a@b?attach=/etc/passwd", "mailto:a@b%3Fattach%3D%2Fetc%2Fpasswd"},
        {"a@b&cc=c@d#x", "mailto:a@b%26cc%3Dc@d%23x"},
        // Several addresses: each encoded, joined by commas.
        {"a@x.org, b@y.org", "mailto:a@x.org,b@y.org"},
        {"a@x.org; b@y.org,,", "mailto:a@x.org,b@y.org"},
        {"Ann <a@x.org>, b@y.org", "mailto:Ann%20%3Ca@x.org%3E,b@y.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit->setText(QString::fromLatin1(c.text));
        test::Click(button);
        EXPECT_EQ(m_urls.LastEncoded(), QString::fromLatin1(c.url));
        EXPECT_TRUE(m_urls.Urls().back().query().isEmpty());
    }
}

TEST_F(LinkButtonTest, ATouchSizedButtonShowsItsFaceInItsMiddle) {
    auto* button = Add<CMailLinkButton>();
    const QSize face = button->sizeHint();
    // The spare room around the face is what makes an off-centre face measurable.
    button->setFixedSize(face.width() + 16, 40);  // a phone's touch target
    const QImage shot = button->grab().toImage();
    // The bottom left corner serves as background, so the face must not reach it.
    const QRgb background = shot.pixel(0, shot.height() - 1);
    // The start values are outside the picture: the first differing pixel replaces them, and a top
    // still at -1 means that nothing was drawn.
    int top = -1, bottom = -1, left = shot.width(), right = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == background)
                continue;
            if (top < 0)
                top = y;
            bottom = y;
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    ASSERT_GE(top, 0) << "the face is drawn";
    // Compares the free rows above and below. With a height of 40 and a face in rows 9 to 30, both
    // are 9. One pixel of difference is allowed, since an odd remainder cannot be split evenly.
    EXPECT_LE(qAbs(top - (shot.height() - 1 - bottom)), 1) << top << ".." << bottom;
    EXPECT_LE(qAbs(left - (shot.width() - 1 - right)), 1) << left << ".." << right;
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
        // Without clearing, a refused address would be compared with the URL or message of the
        // case before it.
        m_urls.Clear();
        Messages().Clear();
        edit->setText(QString::fromLatin1(c.text));
        test::Click(button);
        EXPECT_EQ(m_urls.LastEncoded(), QString::fromLatin1(c.url));
        EXPECT_EQ(Messages().LastText(), QString::fromUtf8(c.message));
    }
}

TEST_F(LinkButtonTest, WithoutAMailProgramOrBrowserTheButtonsSayWhatToInstall) {
    auto* mailEdit = Add<CFieldEdit>();
    auto* mail = Add<CMailLinkButton>();
    mail->SetEdit(mailEdit);
    auto* webEdit = Add<CFieldEdit>();
    auto* web = Add<CWebLinkButton>();
    web->SetEdit(webEdit);
    // The double now reports failure, which is what leads the buttons to their messages.
    m_urls.SetResult(false);
    mailEdit->setText(QStringLiteral("ann@example.com"));
    test::Click(mail);
    EXPECT_EQ(Messages().LastText(), QString::fromUtf8(CDesktopHandlers::kNoMailProgram));
    webEdit->setText(QStringLiteral("example.com"));
    test::Click(web);
    EXPECT_EQ(Messages().LastText(), QString::fromUtf8(CDesktopHandlers::kNoBrowser));
    EXPECT_EQ(Messages().Count(), 2);
}

// The desktop opener on a desktop without handlers (the tests' own empty
// XDG folders and no BROWSER): it starts nothing and says no; with a
// browser entry made the default, the same web URL can be opened.
TEST_F(LinkButtonTest, DesktopHandlersAreLookedUpBeforeAnythingStarts) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        GTEST_SKIP() << "xdg-mime is not installed";
    // What this test changes of the environment is put back at its end.
    struct CRestore {
        // A null value marks a variable that was not set, so it is unset again instead of being
        // left empty. The destructor also runs when an ASSERT leaves the test early.
        std::vector<std::pair<const char*, QByteArray>> saved;
        ~CRestore() {
            for (const auto& [name, value] : saved)
                value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    } restore;
    for (const char* name :
         {"BROWSER", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"})
        restore.saved.emplace_back(name,
                                   qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    qunsetenv("BROWSER");
    const QString dataHome = TempFolder() + QStringLiteral("/data");
    const QString configHome = TempFolder() + QStringLiteral("/config");
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    qputenv("XDG_DATA_DIRS", (TempFolder() + QStringLiteral("/none")).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    const QUrl mailto(QStringLiteral("mailto:ann@example.com"));
    const QUrl page(QStringLiteral("https://example.org/"));
    EXPECT_FALSE(CDesktopHandlers::CanOpen(mailto));
    EXPECT_FALSE(CDesktopHandlers::CanOpen(page));
    CDesktopUrlOpener opener;
    EXPECT_FALSE(opener.OpenUrl(mailto));

    // Created only after the negative checks above, which need a desktop without entries.
    QDir().mkpath(dataHome + QStringLiteral("/applications"));
    QDir().mkpath(configHome);
    QFile entry(dataHome + QStringLiteral("/applications/testbrowser.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The entry declares https alone, and its command "true" does nothing but succeed.
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Test\nExec=true %u\n"
        "MimeType=x-scheme-handler/https;\n");
    // Closing writes out the buffered text, so the lookup below finds it in the file.
    entry.close();
    QFile list(configHome + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\nx-scheme-handler/https=testbrowser.desktop\n");
    list.close();
    EXPECT_EQ(CDesktopHandlers::DefaultHandler(QStringLiteral("x-scheme-handler/https")),
              QStringLiteral("testbrowser.desktop"));
    EXPECT_TRUE(CDesktopHandlers::CanOpen(page));
    // Neither file names mailto, so a browser entry must not make mail addresses openable.
    EXPECT_FALSE(CDesktopHandlers::CanOpen(mailto));
}

}  // namespace
}  // namespace tabellan
