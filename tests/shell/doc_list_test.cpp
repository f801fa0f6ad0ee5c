/*
 * Checks which files the document list shows, when it looks at them again, how it sorts and
 * measures its columns, and what a click on a row does. The tests put files into TempFolder() and
 * then call ShowDocumentList(), which fills the window that Frame()->DocList() returns. What is
 * listed is read from that window's paths or from the tree inside it. CheckedFiles() of the
 * document template serves as a counter: it tells whether files were examined again between two
 * points.
 */
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "shell/doc_list_wnd.h"
#include "shell/my_doc_list_template.h"
#include "tests/shell/shell_test.h"

using namespace tabellan;

namespace {

// Returns void because ASSERT_TRUE needs it. The QFile closes when the function ends, so the bytes
// are written out before the test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Folders are cut off and the names sorted, so the comparison depends neither on the temporary
// path nor on the order of the rows.
QStringList Names(CDocListWnd* list) {
    QStringList names;
    for (const QString& p : list->Paths())
        names << QFileInfo(p).fileName();
    names.sort();
    return names;
}

}  // namespace

using DocumentList = CShellTest;

TEST_F(DocumentList, TheCleanUpDropsFilesThatAreNotDatabasesAndKeepsThem) {
    test::CopySample("Books", TempFolder());
    QDir(TempFolder()).mkpath("Work");
    test::CopySample("Contacts", TempFolder() + "/Work");
    WriteBytes(TempFolder() + "/Damaged.pdb", QByteArray(100, '\0'));
    // Another program's handheld database: a container without our records.
    QByteArray other(78, '\0');
    // Overwrites eight bytes in place, offsets 60 to 67, so the length stays 78.
    other.replace(60, 8, "DATAMemo");
    WriteBytes(TempFolder() + "/Memo.pdb", other);
    WriteBytes(TempFolder() + "/notes.txt", "text");

    App().DocTemplate()->ShowDocumentList();
    CDocListWnd* list = Frame()->DocList();
    EXPECT_EQ(Names(list), QStringList({"Books.pdb", "Contacts.pdb"}));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/Damaged.pdb"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/Memo.pdb"));
    EXPECT_FALSE(App().DocTemplate()->RefreshFlag());

    // A resize with the flag clear checks no file.
    const int checked = App().DocTemplate()->CheckedFiles();
    Frame()->resize(260, 330);
    // The resize has to be handled before the counter is read, or the check would pass without
    // having tested anything.
    test::ProcessEvents();
    EXPECT_EQ(App().DocTemplate()->CheckedFiles(), checked);

    // A refresh (F5) lists the files again and cleans them up again.
    QTest::keyClick(list, Qt::Key_F5);
    EXPECT_EQ(Names(list), QStringList({"Books.pdb", "Contacts.pdb"}));
    // The refresh must examine files again even though the names listed come out the same.
    EXPECT_GT(App().DocTemplate()->CheckedFiles(), checked);
}

TEST_F(DocumentList, ClosingADatabaseListsTheFilesAnew) {
    test::CopySample("Books", TempFolder());
    App().DocTemplate()->ShowDocumentList();
    ASSERT_NE(Open(TempFolder() + "/Books.pdb"), nullptr);
    // The folder changes while the database is shown: one file is added, one removed and one that
    // is no database appears. A list kept from before would still show Books.
    test::CopySample("Contacts", TempFolder());
    ASSERT_TRUE(QFile::remove(TempFolder() + "/Books.pdb"));
    WriteBytes(TempFolder() + "/Broken.pdb", "broken");
    Frame()->CloseActiveView();
    EXPECT_EQ(Names(Frame()->DocList()), QStringList({"Contacts.pdb"}));
}

TEST_F(DocumentList, SizesSortByValue) {
    // Sizes of about 1, 12 and 120 KB, which sort the other way as texts.
    for (const auto& [name, rows] : {std::pair{"Small", 1}, {"Middle", 400}, {"Large", 4000}}) {
        std::vector<std::vector<std::u16string>> values(rows, {u"some text to fill the file"});
        test::WriteDatabase(TempFolder() + "/" + name + ".pdb", {{u"Name", kFieldText}}, values);
    }
    App().DocTemplate()->ShowDocumentList();
    QTreeWidget* tree = Frame()->DocList()->List();
    tree->sortByColumn(2, Qt::AscendingOrder);
    QStringList order;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        order << tree->topLevelItem(i)->text(0);
    // By name the order would be Large, Middle, Small, exactly the reverse, so a sort on the wrong
    // column cannot pass.
    EXPECT_EQ(order, QStringList({"Small", "Middle", "Large"}));
}

TEST_F(DocumentList, ATapOnAFileOpensIt) {
    test::CopySample("Inventory", TempFolder());
    App().DocTemplate()->ShowDocumentList();
    CDocListWnd* list = Frame()->DocList();
    ASSERT_EQ(list->Count(), 1);
    QTreeWidget* tree = list->List();
    const QRect rect = tree->visualItemRect(tree->topLevelItem(0));
    // visualItemRect() gives viewport coordinates, so the click is sent to the viewport and not to
    // the tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    test::ProcessEvents();
    ASSERT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->windowTitle(), "Inventory");
}

// The columns are as wide as a plain view's measure of every row makes
// them, also after the widest row went.
TEST_F(DocumentList, ColumnsFitTheirWidestTexts) {
    QDir(TempFolder()).mkpath("A folder with a long name");
    // The seven W are wider than the sixteen i in a proportional font, so the longest text need
    // not be the widest.
    const std::pair<const char*, int> files[] = {{"iiiiiiiiiiiiiiii", 1},
                                                 {"WWWWWWW", 1},
                                                 {"Mid", 2000},
                                                 {"A folder with a long name/x", 40}};
    for (const auto& [name, rows] : files) {
        std::vector<std::vector<std::u16string>> values(rows, {u"some text to fill the file"});
        test::WriteDatabase(TempFolder() + "/" + name + ".pdb", {{u"Name", kFieldText}}, values);
    }
    App().DocTemplate()->ShowDocumentList();
    CDocListWnd* list = Frame()->DocList();
    QTreeWidget* tree = list->List();
    ASSERT_EQ(list->Count(), 4);
    auto expectPlainWidths = [tree](const char* when) {
        // A plain tree with the same font, icon size and columns serves as the measure to compare
        // with. It gets clones, since an item belongs to one tree at a time.
        QTreeWidget plain;
        plain.setFont(tree->font());
        plain.setIconSize(tree->iconSize());
        plain.setRootIsDecorated(false);
        plain.setColumnCount(tree->columnCount());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            plain.addTopLevelItem(tree->topLevelItem(i)->clone());
        for (int c = 0; c < tree->columnCount(); ++c) {
            // QTreeView makes its sizeHintForColumn() protected, while the base class has it
            // public. The call is virtual, so the tree's own version still runs.
            EXPECT_EQ(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c),
                      static_cast<QAbstractItemView&>(plain).sizeHintForColumn(c))
                << when << ", column " << c;
        }
    };
    expectPlainWidths("filled");
    // The widest name is taken out, so a width remembered from it would now be too large.
    for (int i = 0; i < list->Count(); ++i) {
        if (tree->topLevelItem(i)->text(0) == "WWWWWWW")
            list->RemoveAt(i);
    }
    ASSERT_EQ(list->Count(), 3);
    expectPlainWidths("a row removed");
}
