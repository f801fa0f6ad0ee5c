#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "platform/help_viewer.h"

using namespace tabellan;

TEST(HelpViewer, TopicUrlPointsAtTheAnchorOfTheHelpPage) {
    const QString url = CDesktopHelpViewer::TopicUrl("Tabellan.htm#Sort_Records");
    ASSERT_FALSE(url.isEmpty()) << "help page not found";
    const QUrl parsed(url);
    EXPECT_TRUE(parsed.isLocalFile());
    EXPECT_TRUE(parsed.toLocalFile().endsWith("/Tabellan.htm"));
    EXPECT_EQ(parsed.fragment(), "Sort_Records");
    EXPECT_TRUE(QFile::exists(parsed.toLocalFile()));
}

TEST(HelpViewer, RefusesOtherPagesAndOddAnchors) {
    for (const char* topic : {"Other.htm#Sort_Records", "../etc/passwd#x",
                              "Tabellan.htm#a\"><script>", "Tabellan.htm#a b"})
        EXPECT_TRUE(CDesktopHelpViewer::TopicUrl(topic).isEmpty()) << topic;
}
