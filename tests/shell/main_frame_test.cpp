/*
 * Tests the main frame's menus, toolbars, window title, modal dialogs, refused files and start-up
 * screen. The helpers flatten a menu or the menu bar into a list of strings, so one comparison
 * covers texts, ids, separators and order at once. The tests copy sample databases into the temp
 * folder, open them, trigger the frame's actions and read back what the frame and its view show. A
 * modal dialog holds up the call that opens it, so its handler has to be registered with
 * WhenModalShown before the action is triggered, and the returned flag tells afterwards whether it
 * ran.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QtTest/QTest>

#include "shell/about_dlg.h"
#include "shell/command_ids.h"
#include "shell/doc_list_wnd.h"
#include "shell/splash_wnd.h"
#include "tests/shell/shell_test.h"

using namespace tabellan;

namespace {

// "text=id" for every item of a menu, "-" for separators.
QStringList Items(QMenu* menu) {
    // Visibility is not looked at, so a hidden item is listed too and would make a comparison
    // fail.
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QString("-") : a->text() + "=" + a->objectName());
    return items;
}

// The mnemonic mark is removed before comparing, so "&Tools" is found as "Tools". The result is
// null when no visible menu has the title, and Items dereferences its argument, so ask it for
// menus known to be on show.
QMenu* VisibleMenu(CMainFrame* frame, const QString& title) {
    for (QAction* a : frame->menuBar()->actions()) {
        if (a->isVisible() && a->menu() && a->text().remove('&') == title)
            return a->menu();
    }
    return nullptr;
}

// Hidden entries are left out: this is how the tests tell the look with a database from the look
// of the document list.
QStringList VisibleMenuTitles(CMainFrame* frame) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) {
        if (a->isVisible())
            titles << a->text().remove('&');
    }
    return titles;
}

}  // namespace

using MainFrame = CShellTest;

TEST_F(MainFrame, DatabaseMenusHaveEveryItemInOrder) {
    // The view and its model exist for an open database, so a failed open has to end the test
    // here.
    ASSERT_NE(Open(test::CopySample("Books", TempFolder())), nullptr);
    EXPECT_EQ(VisibleMenuTitles(Frame()), QStringList({"Database", "Record", "Tools"}));
    // One Tools menu serves both looks (a second one, hidden, would still
    // be read out by a screen reader).
    int tools = 0;
    // Compares the raw text, mnemonic included, and counts hidden entries as well, which
    // VisibleMenuTitles would miss.
    for (QAction* a : Frame()->menuBar()->actions())
        tools += a->text() == "&Tools" ? 1 : 0;
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(
        Items(VisibleMenu(Frame(), "Database")),
        QStringList({"&Preferences...=32777", "&Info...=32778", "Change Pass&word...=32779", "-",
                     "&Field Definitions...=32780", "-", "Export to Ca&lendar...=32830",
                     "Export to C&ontacts...=32832", "E&xport CSV...=32851", "C&hart...=32856",
                     "Expor&t PDF...=32855", "Pri&nt...=57607", "&Delete...=32829"}));
    EXPECT_EQ(Items(VisibleMenu(Frame(), "Record")),
              QStringList({"&Undo=57643", "&Redo=57644", "-", "&Copy=57634", "&Paste=57637", "-",
                           "&Bottom of Database=32784", "&Top of Database=32785", "-",
                           "R&epeat Find=32786", "F&ind...=32787", "&Quick Search=32854", "-",
                           "Show &All=32788", "Fi&lter...=32789", "-", "&Sort...=32790"}));
    // The item named 32772 reads "&Options..." here and "&Preferences..." over the document list:
    // the same command under two texts.
    EXPECT_EQ(Items(VisibleMenu(Frame(), "Tools")),
              QStringList({"&About Tabellan...=57664", "&Options...=32772", "-",
                           "Send via &E-mail=32792", "Send via In&frared=32793"}));
    // The toolbar's buttons with their tooltips.
    auto* bar = Frame()->findChild<QToolBar*>("toolBar128");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QStringList tips;
    for (QAction* a : bar->actions()) {
        // A separator has no object name and is skipped, so the list below holds buttons alone.
        if (!a->objectName().isEmpty())
            tips << a->toolTip() + "=" + a->objectName();
    }
    EXPECT_EQ(tips, QStringList({"New=57600", "Toggle Filter=32788", "Repeat Find=32786",
                                 "Undo=57643", "Redo=57644", "Close=57602"}));
    // Every command is visible; the view's rules enable them.
    Frame()->UpdateCommandUI();
    EXPECT_TRUE(test::FindAction(Frame(), cmd::kAbout)->isEnabled());
    // The view's own answer is the expected value, so a new rule in the view needs no change here.
    // The id is printed because the loop would otherwise not tell which command failed.
    for (int id : CTabellanView::CommandIds()) {
        QAction* action = test::FindAction(Frame(), id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(action->isVisible()) << id;
        EXPECT_EQ(action->isEnabled(), View()->IsCommandEnabled(id)) << id;
    }
}

TEST_F(MainFrame, TheBarsSwitchWithWhatIsShown) {
    auto* toolbar = Frame()->findChild<QToolBar*>("toolBar128");
    auto* docBar = Frame()->findChild<QToolBar*>("docListBar");
    // The second round starts from what closing a database left behind, so a bar or title that is
    // not put back fails there even if the state at start-up was right.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(VisibleMenuTitles(Frame()), QStringList({"Tools"}));
        EXPECT_EQ(Items(VisibleMenu(Frame(), "Tools")),
                  QStringList({"&Download Database ...=32835", "&Import CSV...=32850", "-",
                               "&About Tabellan...=57664", "&Preferences...=32772"}));
        EXPECT_FALSE(toolbar->isVisible());
        EXPECT_TRUE(docBar->isVisible());
        EXPECT_EQ(test::FindAction(Frame(), cmd::kNew)->toolTip(), "New");
        EXPECT_EQ(Frame()->windowTitle(), "Tabellan");
        // The command is hidden rather than removed: FindAction still finds it, and its visibility
        // is what changes.
        EXPECT_FALSE(test::FindAction(Frame(), cmd::kSort)->isVisible());

        ASSERT_NE(Open(test::CopySample("Contacts", TempFolder())), nullptr);
        EXPECT_TRUE(toolbar->isVisible());
        EXPECT_FALSE(docBar->isVisible());
        EXPECT_EQ(Frame()->windowTitle(), "Contacts");
        // The platform's close goes back to the document list.
        Frame()->UpdateCommandUI();
        // trigger() does nothing on a disabled action, which is why the command states are updated
        // first. Events then run before the frame is asked what it shows.
        test::FindAction(Frame(), cmd::kClose)->trigger();
        test::ProcessEvents();
        EXPECT_FALSE(Frame()->ShowsDatabase());
    }
}

TEST_F(MainFrame, NewOnAShownDatabaseOpensTheRecordEditorOnANewRecord) {
    ASSERT_NE(Open(test::CopySample("Books", TempFolder())), nullptr);
    Frame()->UpdateCommandUI();
    QAction* add = test::FindAction(Frame(), cmd::kNew);
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    // Starts as true, the failing value, so the expectation below cannot pass unless the handler
    // really read the model.
    bool servedWhileOpen = true;
    auto ran = test::WhenModalShown([&](QDialog& d) {
        servedWhileOpen = View()->Model()->IsServing();
        d.reject();
    });
    // Returns once the handler has rejected the dialog, so the values it wrote can be read on the
    // next lines and the model must be serving again.
    add->trigger();
    EXPECT_TRUE(*ran);
    EXPECT_FALSE(servedWhileOpen) << "the list serves no cells while the editor is open";
    EXPECT_TRUE(View()->Model()->IsServing());
}

TEST_F(MainFrame, AboutOpensFromTheDocumentListAndFromADatabase) {
    // Round 0 runs over the document list, round 1 with a database open.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_NE(Open(test::CopySample("Books", TempFolder())), nullptr);
        }
        QString title;
        auto ran = test::WhenModalShown([&](QDialog& d) {
            title = d.windowTitle();
            EXPECT_EQ(d.objectName(), "100");
            d.accept();
        });
        test::FindAction(Frame(), cmd::kAbout)->trigger();
        EXPECT_TRUE(*ran);
        EXPECT_EQ(title, "About Tabellan");
    }
}

TEST_F(MainFrame, AFileThatIsNotADatabaseIsRefusedWithTheMessage) {
    QFile junk(TempFolder() + "/Junk.pdb");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 200 bytes of "x" under a database's file name: the refusal has to come from the content, not
    // from the extension.
    junk.write(QByteArray(200, 'x'));
    junk.close();
    EXPECT_EQ(App().OpenDocumentFile(junk.fileName()), nullptr);
    // Comparing the whole list also proves that the message was shown once and nothing else with
    // it.
    EXPECT_EQ(Messages().Texts(), std::vector<QString>({"Invalid database file."}));
    EXPECT_FALSE(Frame()->ShowsDatabase());
    EXPECT_TRUE(junk.exists());

    // A file far too large is refused before it is read, and says why.
    QFile huge(TempFolder() + "/Huge.pdb");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 1 << 30 is 1073741824 bytes, the 1024 MB that the message quotes below.
    ASSERT_TRUE(huge.resize(qint64{1} << 30));  // sparse: takes no room
    huge.close();
    EXPECT_EQ(App().OpenDocumentFile(huge.fileName()), nullptr);
    // The messages add up over the test: the first refusal's text is still there, so the new one
    // is the second and last. The size is asserted because back() needs an entry.
    ASSERT_EQ(Messages().Texts().size(), 2u);
    EXPECT_TRUE(Messages().Texts().back().startsWith("Invalid database file.\n\nThe file \""));
    EXPECT_TRUE(Messages().Texts().back().contains("is too large to be a database (1024 MB"));
}

TEST_F(MainFrame, TheStartUpScreenStaysOneAndAHalfSecondsEvenWhenTapped) {
    // The frame stands in a corner: the start-up screen still takes the
    // middle of the screen.
    Frame()->setGeometry(QRect(10, 20, 300, 200));
    test::ProcessEvents();
    Frame()->ShowStartUpScreen();
    // A QPointer turns null when its object is deleted, so the test can watch the screen go away
    // without touching freed memory.
    QPointer<CSplashWnd> splash = Frame()->StartUpScreen();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSize(240, 320));
    EXPECT_EQ(splash->DurationMs(), 1500);
    {
        const QRect screen = Frame()->screen()->availableGeometry();
        EXPECT_EQ(splash->frameGeometry().center(), screen.center())
            << "centred on the screen, not on the frame at " << Frame()->x() << "," << Frame()->y();
    }
    Frame()->ShowStartUpScreen();
    EXPECT_EQ(Frame()->StartUpScreen(), splash) << "only one at a time";
    // The deletion needs the event loop, hence a wait of up to 5000 ms instead of a check right
    // after the call.
    splash->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
    EXPECT_EQ(Frame()->StartUpScreen(), nullptr);

    // Taps and keys do not end it; its time does (shortened here).
    Frame()->ShowStartUpScreen(100);
    // The first screen is gone, so this is a new object and the pointer has to be fetched again.
    splash = Frame()->StartUpScreen();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->DurationMs(), 100);
    QTest::mouseClick(splash, Qt::LeftButton);
    QTest::keyClick(splash, Qt::Key_Escape);
    test::ProcessEvents();
    EXPECT_EQ(Frame()->StartUpScreen(), splash);
    // Nothing closes the screen from here, so its own timer has to end it; 5000 ms is only the
    // limit for the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
    EXPECT_EQ(Frame()->StartUpScreen(), nullptr);
}
