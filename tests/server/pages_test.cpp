// The pages for a web browser: every text escaped, links that work under
// any sub-path, search by title and category.
#include <gtest/gtest.h>

#include <regex>

#include "catalogue_fixtures.h"
#include "http_probe.h"
#include "server_process.h"

namespace tabellan::test {

namespace {

// Every link, form action and style sheet of the page.
std::vector<std::string> Links(const std::string& html) {
    std::vector<std::string> links;
    // The delimiter re is needed because the pattern itself holds a parenthesis followed by a
    // quote, which would end a plain raw string. Only values in double quotes are found; an empty
    // value comes back as an empty string.
    const std::regex attribute(R"re((?:href|src|action)="([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute);
         it != std::sregex_iterator(); ++it)
        links.push_back((*it)[1]);
    return links;
}

TEST(ServerPagesTest, EveryTextIsEscapedAndEveryLinkIsRelative) {
    CScratchFolder root;
    root.Write("Evil.pdb", "evil");
    // Each of the four fields holds a character that HTML has to escape, so a field written out
    // raw is caught by the searches below.
    root.Write("Evil.meta",
               "Name: <script>alert(\"name\")</script> & Co\nCategory: R&D <b>\n"
               "Author: O'Brien\nDescription: <img src=x onerror=alert(1)>\n second line\n");
    WriteZip(root.File("Box.zip"), {{"<i>odd</i>.pdb", "odd"}});
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    // The order counts: entries[0] has to be Evil.pdb and entries[1] the file in the zip, as
    // pages[3] and pages[4] are checked for their texts.
    const auto entries = CHttpProbe::Search(server.Port());
    ASSERT_EQ(entries.size(), 2u);

    // The title in the second query decodes to a quote and an angle bracket before the script tag,
    // which would close the form's value attribute if written back raw. The + in its category
    // stands for a space.
    const std::string pages[] = {
        CHttpProbe::Get(server.Port(), "/").body,
        CHttpProbe::Get(server.Port(), "/search?title=%22%3E%3Cscript%3E&category=R%26D+%3Cb%3E")
            .body,
        CHttpProbe::Get(server.Port(), "/search?title=co").body,
        CHttpProbe::Get(server.Port(), "/entry/" + entries[0].fileId).body,
        CHttpProbe::Get(server.Port(), "/entry/" + entries[1].fileId).body,
    };
    for (const std::string& page : pages) {
        // An empty or cut-off body would pass the searches for raw text, so the end of the page is
        // asked for first.
        ASSERT_NE(page.find("</html>"), std::string::npos) << page;
        // The whole page is searched, so a script, an image or a plain b tag in the page's own
        // markup fails here as well.
        for (const char* raw : {"<script", "<img", "<i>", "<b>", "O'Brien", "R&D"})
            EXPECT_EQ(page.find(raw), std::string::npos) << raw << " in\n" << page;
        for (const std::string& link : Links(page)) {
            EXPECT_TRUE(link.empty() || (link[0] != '/' && link.find("//") == std::string::npos))
                << link;
        }
    }
    // The search for "co" has to find this entry by the "Co" that ends its name, so part of a name
    // is enough and case does not count.
    EXPECT_NE(pages[2].find("&lt;script&gt;alert(&quot;name&quot;)&lt;/script&gt; &amp; Co"),
              std::string::npos);
    // The search text is shown back in the form, escaped.
    EXPECT_NE(pages[1].find("value=\"&quot;&gt;&lt;script&gt;\""), std::string::npos);
    EXPECT_NE(pages[3].find("O&#39;Brien"), std::string::npos);
    // The slash of the closing tag is part of the name in the archive, so the page has to show
    // that whole name, not just what follows the last slash.
    EXPECT_NE(pages[4].find("&lt;i&gt;odd&lt;/i&gt;.pdb"), std::string::npos);

    const SHttpReply page = CHttpProbe::Get(server.Port(), "/");
    EXPECT_EQ(page.Header("content-type"), "text/html; charset=utf-8");
    EXPECT_NE(page.Header("content-security-policy").find("default-src 'none'"), std::string::npos);
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/style.css").Header("content-type"),
              "text/css; charset=utf-8");
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/entry/123").status, 404);
}

TEST(ServerPagesTest, SearchByTitleAndCategoryPagesThroughTheResults) {
    CScratchFolder root;
    for (int i = 0; i < 30; ++i) {
        // The leading zero makes the order by name the order by number: without it "Recipe 10"
        // would sort before "Recipe 2".
        const std::string name = "Recipe " + std::string(i < 10 ? "0" : "") + std::to_string(i);
        root.Write(name + ".pdb", "r");
        root.Write(name + ".meta", std::string("Category: ") + (i % 2 ? "Food" : "Travel") + "\n");
    }
    root.Write("Wine.pdb", "w");
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    const std::string all = CHttpProbe::Get(server.Port(), "/").body;
    // The literal is split because a hex escape takes in all hex digits after it: joined, \x9325
    // would be one number too large for a char.
    EXPECT_NE(all.find("1\xE2\x80\x93"
                       "25 of 31 entries"),
              std::string::npos);
    EXPECT_NE(all.find("<option value=\"Food\">Food</option>"), std::string::npos);
    EXPECT_NE(all.find("rel=\"next\" href=\"search?title=&amp;category=&amp;page=2\""),
              std::string::npos);

    // Lower case in the query still has to match "Recipe" and "Food". The odd numbers from 1 to 29
    // are Food, which makes 15, and they fit on one page.
    const std::string food =
        CHttpProbe::Get(server.Port(), "/search?title=recipe&category=food").body;
    EXPECT_NE(food.find("1\xE2\x80\x93"
                        "15 of 15 entries"),
              std::string::npos);
    EXPECT_NE(food.find(">Recipe 01</a>"), std::string::npos);
    EXPECT_EQ(food.find(">Recipe 02</a>"), std::string::npos);
    EXPECT_NE(food.find("<option value=\"Food\" selected>"), std::string::npos);

    // An empty category sets no filter, so the 30 recipes count and Wine drops out by its title.
    // With 25 to a page, the second holds numbers 26 to 30, Recipe 25 to Recipe 29.
    const std::string second =
        CHttpProbe::Get(server.Port(), "/search?title=recipe&category=&page=2").body;
    EXPECT_NE(second.find("26\xE2\x80\x93"
                          "30 of 30 entries"),
              std::string::npos);
    EXPECT_NE(second.find(">Recipe 29</a>"), std::string::npos);
    EXPECT_NE(
        CHttpProbe::Get(server.Port(), "/search?title=nothing").body.find("No results returned."),
        std::string::npos);
}

}  // namespace

}  // namespace tabellan::test
