// The Save to Path dialog: the storage list, the folder list and the path
// that OK yields.

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>

#include "settings/save_to_path_dlg.h"
#include "storage_locations.h"
#include "tests/support/gui_test.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

// Builds a small tree of folders on disk for each test: one documents folder and two cards, one
// with a "My Documents" folder and one without.
class SaveToPath : public CGuiTest {
protected:
    void SetUp() override {
        // The base class goes first, because the tree is built inside the temporary folder.
        CGuiTest::SetUp();
        QDir root(TempFolder());
        m_docs = root.filePath("docs");
        // mkpath creates the parents too, so "docs/Books/Novels/Old" also yields Books and Novels.
        // The folder .hidden is there to be left out of the list.
        for (const char* p :
             {"docs/Books/Novels/Old", "docs/Books/Art", "docs/Archive", "docs/.hidden",
              "media/CARD A/My Documents/Music", "media/Bare Card/Photos"})
            root.mkpath(p);
        // A link inside Books that leads to Archive. If links were followed, "Books/Link" would
        // turn up among the folders.
        QFile::link(root.filePath("docs/Archive"), root.filePath("docs/Books/Link"));
        m_cardA = root.filePath("media/CARD A");
        m_bare = root.filePath("media/Bare Card");
    }
    QStringList Items(QComboBox* list) const {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    QString m_docs, m_cardA, m_bare;
};

TEST_F(SaveToPath, ListsLocationsWithDocumentsAndNestedFoldersByTheirPath) {
    // The bare card comes first, so leaving it out moves CARD A up to entry 1, directly after main
    // memory.
    CFixedStorageLocations locations(m_docs.toStdString(),
                                     {m_bare.toStdString(), m_cardA.toStdString()});
    CSaveToPathDlg dlg;
    dlg.SetStorageLocations(&locations);
    test::RunModal(dlg, [&](QDialog& d) {
        auto* storage = test::FindById<QComboBox>(&d, CSaveToPathDlg::kStorageList);
        auto* folders = test::FindById<QComboBox>(&d, CSaveToPathDlg::kFolderList);
        ASSERT_TRUE(storage && folders);
        // The bare card has no "My Documents": not offered.
        EXPECT_EQ(Items(storage), QStringList({"Main Memory", "CARD A"}));
        EXPECT_EQ(storage->currentIndex(), 0);
        // Sub-folders appear by their path below the location, each after its parent, and "."
        // stands for the location itself.
        EXPECT_EQ(Items(folders), QStringList({".", "Archive", "Books", "Books/Art", "Books/Novels",
                                               "Books/Novels/Old"}));
        EXPECT_EQ(folders->currentIndex(), 0);
        // Choosing another location must refill the folder list at once, without closing the
        // dialog.
        storage->setCurrentIndex(1);
        EXPECT_EQ(Items(folders), QStringList({".", "Music"}));
        storage->setCurrentIndex(0);
        // Entry 5 is "Books/Novels/Old". It exists again because the line before went back to main
        // memory; the card's list has just two entries.
        folders->setCurrentIndex(5);
        test::PressOk(d);
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetPath(), m_docs + "/Books/Novels/Old/");
    EXPECT_TRUE(QDir(dlg.GetPath()).exists());
}

TEST_F(SaveToPath, PathOfEachChoiceCancelAndHelp) {
    // This root ends in a slash, unlike in the test above. The expected paths still have a single
    // slash at that place.
    CFixedStorageLocations locations(m_docs.toStdString() + "/", {m_cardA.toStdString()});
    struct CCase {
        int storage;
        int folder;
        QString path;
    };
    // Folder 1 depends on the location: it is Archive in main memory and Music on the card.
    const CCase cases[] = {
        {0, 0, m_docs + "/"},
        {0, 1, m_docs + "/Archive/"},
        {1, 0, m_cardA + "/My Documents/"},
        {1, 1, m_cardA + "/My Documents/Music/"},
    };
    for (const CCase& c : cases) {
        CSaveToPathDlg dlg;
        dlg.SetStorageLocations(&locations);
        const int result = test::RunModal(dlg, [&](QDialog& d) {
            // The location is chosen before the folder, since a change of location refills the
            // folder list.
            test::FindById<QComboBox>(&d, CSaveToPathDlg::kStorageList)->setCurrentIndex(c.storage);
            test::FindById<QComboBox>(&d, CSaveToPathDlg::kFolderList)->setCurrentIndex(c.folder);
            test::PressOk(d);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(dlg.GetPath(), c.path);
    }

    CSaveToPathDlg dlg;
    dlg.SetStorageLocations(&locations);
    const int result = test::RunModal(dlg, [&](QDialog& d) {
        // Help must leave the dialog open, or there would be nothing left to cancel.
        test::PressHelp(d);
        test::PressCancel(d);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The dialog opened with a valid choice selected, yet after Cancel no path is given out.
    EXPECT_TRUE(dlg.GetPath().isEmpty());
    EXPECT_EQ(Help().Topics(), std::vector<QString>{"Tabellan.htm#Path"});
}

TEST_F(SaveToPath, WithoutCardsOnlyMainMemoryAndEnterConfirms) {
    CFixedStorageLocations locations(m_docs.toStdString());
    CSaveToPathDlg dlg;
    dlg.SetStorageLocations(&locations);
    const int result = test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(Items(test::FindById<QComboBox>(&d, CSaveToPathDlg::kStorageList)),
                  QStringList{"Main Memory"});
        // The key goes to the dialog itself and not to the OK button, so this tests the dialog's
        // own handling of Enter.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &enter);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dlg.GetPath(), m_docs + "/");
}

}  // namespace
}  // namespace tabellan
