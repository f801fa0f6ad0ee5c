/*
 * Checks how help topics become local file URLs and that the help page can answer them. The static
 * TopicUrl() turns a "page#anchor" topic into a URL string, and an empty string is its refusal.
 * One test takes a good URL apart, one feeds it topics it must refuse, and one opens the page it
 * names and looks for each listed anchor.
 */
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
    // QUrl keeps the part after '#' as the fragment, so toLocalFile() gives the bare file path
    // that the existence check needs.
    EXPECT_TRUE(parsed.isLocalFile());
    EXPECT_TRUE(parsed.toLocalFile().endsWith("/Tabellan.htm"));
    EXPECT_EQ(parsed.fragment(), "Sort_Records");
    EXPECT_TRUE(QFile::exists(parsed.toLocalFile()));
}

TEST(HelpViewer, RefusesOtherPagesAndOddAnchors) {
    // One topic for each ground of refusal: another page, a path that climbs out of the folder, an
    // anchor that would break out of a quoted attribute, and an anchor with a space.
    for (const char* topic : {"Other.htm#Sort_Records", "../etc/passwd#x",
                              "Tabellan.htm#a\"><script>", "Tabellan.htm#a b"})
        EXPECT_TRUE(CDesktopHelpViewer::TopicUrl(topic).isEmpty()) << topic;
}

TEST(HelpViewer, ThePageHasASectionForEveryDialogAnchor) {
    // A topic without an anchor is valid too and gives the page itself.
    const QString url = CDesktopHelpViewer::TopicUrl("Tabellan.htm");
    ASSERT_FALSE(url.isEmpty());
    QFile page(QUrl(url).toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The quotes are part of the searched text, so "Path" is found only as a complete id and not
    // as the start of a longer one. EXPECT keeps the loop going, so one run names every missing
    // anchor.
    for (const char* anchor : {"Change_Password",
                               "Create_Database",
                               "Database_Info",
                               "Database_Options",
                               "Datatype_Details_Checkbox",
                               "Datatype_Details_Date",
                               "Datatype_Details_EMail",
                               "Datatype_Details_List",
                               "Datatype_Details_Number",
                               "Datatype_Details_Phone",
                               "Datatype_Details_Sequence",
                               "Datatype_Details_Text",
                               "Datatype_Details_Time",
                               "Datatype_Details_URL",
                               "Edit_Record",
                               "Enter_Lock_Password",
                               "Enter_Password",
                               "Export_To_Calendar",
                               "Export_To_Contacts",
                               "Field_Definitions",
                               "Filter_Records",
                               "Find_Record",
                               "Path",
                               "Phone_Dial",
                               "Remote_DB_Info",
                               "Remote_Results",
                               "Remote_Search",
                               "Sort_Records",
                               "Tabellan_Preferences"})
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(anchor))) << anchor;
}
