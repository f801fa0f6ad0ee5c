// Create Database, Save to Path and Preferences by the keyboard alone:
// where the focus starts, the Tab order, a name for every control, and the
// pages of Preferences turned with Ctrl+Tab and Ctrl+Page Down.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include "platform/help_viewer.h"
#include "settings/create_database_dlg.h"
#include "settings/preferences_dlg.h"
#include "settings/save_to_path_dlg.h"
#include "storage_locations.h"
#include "tbl_database.h"
#include "tests/support/gui_test.h"

namespace tabellan {
namespace {

using DialogKeys = CGuiTest;

TEST_F(DialogKeys, CreateDatabaseAndSaveToPathStartOnTheirFirstControl) {
    QDir(TempFolder()).mkpath("docs/Books");
    // The file and the dialogs are given the address of locations, so it is declared before them
    // and outlives them.
    CFixedStorageLocations locations((TempFolder() + "/docs").toStdString(), {});
    CTBLDatabase db;
    db.NewFile().InitNew(true);
    db.NewFile().SetStorageLocations(&locations);
    CCreateDatabaseDlg create(nullptr);
    create.SetDatabase(&db);
    const int created = test::RunModal(create, [](QDialog& d) {
        // One id means that Tab has a single control to stop at, so the typing below needs no Tab
        // first.
        test::ExpectTabRing(&d, {"1010"});
        // The keys go to whatever has the focus, not to a control looked up by id, so a dialog
        // that starts elsewhere fails the check of the name.
        QTest::keyClicks(QApplication::focusWidget(), "Shelf");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(created, QDialog::Accepted);
    EXPECT_EQ(create.GetName(), "Shelf");

    CSaveToPathDlg path;
    path.SetStorageLocations(&locations);
    const int saved = test::RunModal(path, [](QDialog& d) {
        test::ExpectTabRing(&d, {"1002", "1003"});
        // The accessible name is what a screen reader speaks for the control, so a missing one
        // leaves it nameless to a user who cannot see the label.
        EXPECT_EQ(test::FindById(&d, 1002)->accessibleName(), "Folder");
        EXPECT_EQ(test::FindById(&d, 1003)->accessibleName(), "Storage Location");
        // The folder chosen with the arrows, confirmed with Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(saved, QDialog::Accepted);
    // One step down from where the list starts has to reach the Books folder made above. The path
    // ends in a slash.
    EXPECT_EQ(path.GetPath(), TempFolder() + "/docs/Books/");

    // Escape cancels.
    CSaveToPathDlg again;
    // A fresh dialog, as the one before has already been accepted and holds a chosen folder.
    again.SetStorageLocations(&locations);
    EXPECT_EQ(test::RunModal(
                  again, [](QDialog& d) { QTest::keyClick(test::Activate(&d), Qt::Key_Escape); }),
              QDialog::Rejected);

    // F1 without a help viewer says what to install, and the dialog stays.
    Help().SetResult(false);
    CSaveToPathDlg help;
    help.SetStorageLocations(&locations);
    // F1 leaves the dialog open, so the callback has to reject it itself at the end for the modal
    // run to return.
    test::RunModal(help, [&](QDialog& d) {
        QTest::keyClick(test::Activate(&d), Qt::Key_F1);
        EXPECT_EQ(Messages().LastText(), QString::fromUtf8(IHelpViewer::kNoViewer));
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
}

TEST_F(DialogKeys, PreferencesWalkEachPageAndTurnPagesWithCtrlTab) {
    CFixedStorageLocations locations("/home/user/Documents", {"/media/user/CARD1"});
    CPreferencesDlg dlg;
    dlg.SetStorageLocations(&locations);
    test::RunModal(dlg, [](QDialog& d) {
        auto* pages = test::FindById<QTabWidget>(&d, CPreferencesDlg::kPages);
        ASSERT_NE(pages, nullptr);
        // The tab bar takes the focus too, as the last stop of the ring. Its name is read from the
        // widget, so the test does not depend on how it is spelled.
        const QString tabs = pages->tabBar()->objectName();
        // The ids are listed in the order Tab reaches them, which is not their numeric order: the
        // page's own controls, then the banner buttons, then the tab bar.
        test::ExpectTabRing(
            &d, {"1009", "1005", "1003", "1006", "bannerOk", "bannerCancel", "bannerHelp", tabs},
            "General");
        EXPECT_EQ(test::FindById(&d, 1009)->accessibleName(), "Save New Databases to");
        EXPECT_EQ(test::FindById(&d, 1005)->accessibleName(), "Max Results on Remote Queries");
        // Pressed in whatever control the walk left focused, since the shortcut has to work from
        // inside a page and not just on the tab bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), 1);
        // Only the first five stops change with the page; the banner buttons and the tab bar
        // belong to both rings.
        test::ExpectTabRing(&d,
                            {"1201", "1202", "1203", "1204", "1205", "bannerOk", "bannerCancel",
                             "bannerHelp", tabs},
                            "Program");
        EXPECT_EQ(test::FindById(&d, 1204)->accessibleName(), "Code page");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), 0);
        // Turning back must put the focus on the first control of the page again; the single Tab
        // below counts on it to get from 1009 to 1005.
        EXPECT_EQ(test::FocusedControl(), test::FindById(&d, 1009));
        // Up in the number edit steps it; Return is OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // The 26 rests on the number the edit starts with, so a changed starting value breaks this
        // check and the last one of the test.
        EXPECT_EQ(test::FindById<QLineEdit>(&d, 1005)->text(), "26");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The fallback of 0 differs from 26, so a setting that was never written fails here. This
    // shows that OK stores the number and does not just close the dialog.
    EXPECT_EQ(Settings().ReadInt("MaxRemoteResults", 0), 26);
}

}  // namespace
}  // namespace tabellan
