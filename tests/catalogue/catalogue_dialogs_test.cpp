// The catalogue dialogs against the project's server: search, results,
// information, download with its worker, cancel, and the Preferences page.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <atomic>
#include <condition_variable>
#include <functional>

#include "catalogue/catalogue_client.h"
#include "catalogue/catalogue_images.h"
#include "catalogue/catalogue_preferences_page.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/download_choices.h"
#include "catalogue/download_database_command.h"
#include "catalogue/download_dlg.h"
#include "catalogue/remote_db_info_dlg.h"
#include "catalogue/remote_results_dlg.h"
#include "catalogue/remote_search_dlg.h"
#include "catalogue/result_list_delegate.h"
#include "catalogue/result_list_header.h"
#include "catalogue_fixtures.h"
#include "platform/desktop_storage_locations.h"
#include "platform/platform_services.h"
#include "scripted_server.h"
#include "tests/support/gui_test.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_combo_box.h"
#include "widgets/wait_dlg.h"

namespace tabellan {

namespace {

// Runs `check` on the first download dialog as it is shown, before its
// event loop runs: a download that ends within a moment closes the dialog
// before any poll of the active window could see it.
std::shared_ptr<bool> WhenDownloadShown(std::function<void(CDownloadDlg&)> check) {
    // The flag is shared between the filter and the caller: the filter deletes itself after its
    // one run, and the caller can still read afterwards whether the check ran.
    auto ran = std::make_shared<bool>(false);
    class CFilter : public QObject {
    public:
        CFilter(std::function<void(CDownloadDlg&)> check, std::shared_ptr<bool> ran)
            : m_check(std::move(check)), m_ran(std::move(ran)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* dialog = qobject_cast<CDownloadDlg*>(watched);
            // The flag is set before the check runs, so a second Show event, even one that arrives
            // during the check, does not start it again.
            if (dialog && event->type() == QEvent::Show && !*m_ran) {
                *m_ran = true;
                m_check(*dialog);
                // The filter is still inside its own eventFilter here, so it may only be deleted
                // once control is back in the event loop.
                deleteLater();
            }
            // The event is passed on in each case, so the dialog is shown as it would be without
            // the filter.
            return false;
        }

    private:
        std::function<void(CDownloadDlg&)> m_check;
        std::shared_ptr<bool> m_ran;
    };
    // Installed on the application because the dialog does not exist yet: there is no object of
    // its own to watch.
    qApp->installEventFilter(new CFilter(std::move(check), ran));
    return ran;
}

// Answers the download's questions: a folder, and what to do with a file
// that exists. Runs on the GUI thread, as the real choices do.
class CChoicesDouble : public IDownloadChoices {
public:
    QString folder;
    // What AskExisting answers for each file that is already there; a test sets it before the
    // download starts.
    IDownloadPrompts::EExisting existing = IDownloadPrompts::EExisting::kSkip;
    int folderQuestions = 0;
    // Starts true and is combined with each new answer, so one question asked on another thread
    // leaves it false for good.
    bool onGuiThread = true;

    QString ChooseFolder(QWidget*) override {
        ++folderQuestions;
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        return folder;
    }
    IDownloadPrompts::EExisting AskExisting(QWidget*, const QString&) override {
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        return existing;
    }
};

class CatalogueDialogsTest : public CGuiTest {
protected:
    void SetUp() override {
        // The base is set up first, since the next line already uses the test's temporary folder.
        CGuiTest::SetUp();
        m_choices.folder = TempFolder();
    }

    // Makes entries + 1 items, because the archive counts as one. It has to run before Search or
    // any use of m_client, which is null until then.
    void Serve(int entries) {
        for (int i = 1; i <= entries; ++i) {
            char name[32];
            // Two digits make name order equal number order: "Entry 02" comes before "Entry 10",
            // which "Entry 2" would not.
            std::snprintf(name, sizeof name, "Entry %02d", i);
            m_root.Write(std::string(name) + ".pdb", "data " + std::to_string(i));
            // Entry 01 alone gets details, so a search in the category Business has exactly one
            // result.
            m_root.Write(std::string(name) + ".meta",
                         i == 1 ? "Category: Business\nAuthor: Ann\nRating: 4\n" : "");
        }
        test::WriteZip(m_root.File("Archive.zip"), {{"One.pdb", std::string(3000, '1')},
                                                    {"Two.pdb", std::string(1000, '2')},
                                                    {"README.txt", "Read me first."}});
        m_server = std::make_unique<test::CRunningCatalogue>(m_root.Path());
        // One server plays both parts, so its address is given twice; 25 is the page size that the
        // paging tests count on.
        m_client = std::make_unique<CCatalogueClient>(
            CCatalogueServers{m_server->Url(), m_server->Url()}, 25);
    }

    void Search(const std::string& text = "") {
        // Starting a new search loads nothing by itself; the first page is in Items() after
        // FetchNextPage. A failing assertion here ends this helper, not the test that called it.
        m_client->StartNewSearch(text, "");
        ASSERT_EQ(m_client->FetchNextPage().ToString(), "OK");
    }

    // A tap on the check box (or the symbol) of a row.
    static void TapBox(CRemoteResultsDlg& dlg, int row) {
        // The row must exist, as the item is used without a check; a RowNamed result of -1 must
        // not get here.
        const CCatalogueItem* item = dlg.ItemAt(row);
        // The box of a member stands one column further right than that of an archive or a single
        // file, so the cell to tap depends on the item.
        const int column = item->IsMember() ? 1 : 0;
        const QRect cell = dlg.List()->visualRect(dlg.List()->model()->index(row, column));
        dlg.TapAt(CResultListDelegate::BoxRect(cell).center());
    }
    static void TapSymbol(CRemoteResultsDlg& dlg, int row) {
        const QRect cell = dlg.List()->visualRect(dlg.List()->model()->index(row, 1));
        dlg.TapAt(CResultListDelegate::SymbolRect(cell).center());
    }
    // Looks a row up by exact name, because row numbers shift when an archive opens or the list is
    // sorted. Returns -1 when no row has the name.
    static int RowNamed(CRemoteResultsDlg& dlg, const std::string& name) {
        for (int row = 0; row < dlg.RowCount(); ++row) {
            if (dlg.ItemAt(row)->m_name == name)
                return row;
        }
        return -1;
    }

    test::CScratchFolder m_root;
    std::unique_ptr<test::CRunningCatalogue> m_server;
    // Declared after the server, so the client is destroyed while its server still exists.
    std::unique_ptr<CCatalogueClient> m_client;
    CChoicesDouble m_choices;
};

TEST_F(CatalogueDialogsTest, SearchSendsTheCategoryInLowerCaseAndStaysOpenWithoutResults) {
    Serve(3);
    CRemoteSearchDlg search(*m_client, nullptr);
    const int result = test::RunModal(search, [&](QDialog& d) {
        auto* category = test::FindById<CTBLComboBox>(&d, 1002);
        EXPECT_EQ(category->count(), 34);
        EXPECT_EQ(category->currentText(), "Any");
        test::FindById<CFieldMultiLineEdit>(&d, 1005)->SetText("nothing like this");
        test::PressOk(d);
        // An empty result is told in a message and leaves the dialog open, so the same dialog can
        // be used for the second search below.
        EXPECT_EQ(Messages().LastText(), "No results returned.");
        EXPECT_TRUE(d.isVisible());
        test::FindById<CFieldMultiLineEdit>(&d, 1005)->SetText("");
        category->setCurrentText("Business");
        test::PressOk(d);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The emptied text leaves no trace in the address, and "Business" is sent as "business".
    EXPECT_EQ(m_server->Requests().back(),
              "/wireless/?screen=tbl_search&start=1&size=25&category=business");
    // Entry 01 is the one item whose details name this category.
    EXPECT_EQ(m_client->Items().size(), 1u);

    // The text stays for the next opening, the category starts at Any again.
    test::RunModal(search, [&](QDialog& d) {
        EXPECT_EQ(test::FindById<CTBLComboBox>(&d, 1002)->currentText(), "Any");
        d.reject();
    });
}

TEST_F(CatalogueDialogsTest, GetNextResultsLoadsPageAfterPageAndThenAsksNothing) {
    Serve(59);  // with the archive: 60 entries
    Search();
    CRemoteResultsDlg results(*m_client, nullptr, &m_choices);
    test::RunModal(results, [&](QDialog&) {
        // The 60 entries arrive as 25, 25 and 10, so two further requests complete the list.
        EXPECT_EQ(results.StatusText(), "Downloaded 25 of 60 results.");
        EXPECT_EQ(results.RowCount(), 25);
        results.Command(CRemoteResultsDlg::kCmdNextResults)->trigger();
        EXPECT_EQ(results.RowCount(), 50);
        results.Command(CRemoteResultsDlg::kCmdNextResults)->trigger();
        EXPECT_EQ(results.RowCount(), 60);
        EXPECT_EQ(results.StatusText(), "Downloaded 60 of 60 results.");
        // The count is taken once all 60 are loaded; an unchanged count after the next trigger
        // shows that the command sent no request.
        const size_t requests = m_server->Requests().size();
        results.Command(CRemoteResultsDlg::kCmdNextResults)->trigger();
        EXPECT_EQ(m_server->Requests().size(), requests);
        // This command closes the dialog and leaves its own id as the result, which tells the
        // caller to open the search again.
        results.Command(CRemoteResultsDlg::kCmdNewSearch)->trigger();
    });
    EXPECT_EQ(results.result(), CRemoteResultsDlg::kCmdNewSearch);
}

TEST_F(CatalogueDialogsTest, ArchivesOpenCheckAndSortWithTheirMembers) {
    Serve(2);
    Search();
    CRemoteResultsDlg results(*m_client, nullptr, &m_choices);
    test::RunModal(results, [&](QDialog& d) {
        const int archive = RowNamed(results, "Archive");
        // Archive sorts before Entry 01 and Entry 02, so it is row 0 of three.
        ASSERT_EQ(archive, 0);
        const QHeaderView* header = results.List()->header();
        // The style's margin is kept free on both sides of a title, hence the double margin in the
        // width below.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        EXPECT_GE(header->sectionSize(CRemoteResultsDlg::kColumnSize),
                  header->fontMetrics().horizontalAdvance(QStringLiteral("Size (KB)")) + 2 * margin)
            << "the size title is shown whole";
        EXPECT_EQ(results.List()->topLevelItem(0)->text(3), "");  // size shown once opened
        // Chosen while still closed: its members are not in the list yet and have to take over the
        // choice when they appear.
        TapBox(results, archive);
        EXPECT_TRUE(results.ItemAt(archive)->Selected());
        TapSymbol(results, archive);
        // Opening adds the three members to the three rows that were there.
        ASSERT_EQ(results.RowCount(), 6);
        // The members hold 3000 + 1000 + 14 = 4014 bytes, and 4014 / 1024 is about 3.92.
        EXPECT_EQ(results.List()->topLevelItem(0)->text(3), "3.9");
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(results.ItemAt(row)->Selected()) << row;
        TapBox(results, 2);  // a member
        // Leaving out one member also clears the archive's own box, since it stands for all its
        // members; choosing that member again sets it back.
        EXPECT_FALSE(results.ItemAt(2)->Selected());
        EXPECT_FALSE(results.ItemAt(0)->Selected());
        TapBox(results, 2);
        EXPECT_TRUE(results.ItemAt(0)->Selected());

        // Sorting by size keeps the members right below their archive.
        results.SortBy(CRemoteResultsDlg::kColumnSize);
        // Sorting by the column that is already in use turns the direction round, so two calls
        // give descending order and a third gives ascending order again.
        results.SortBy(CRemoteResultsDlg::kColumnSize);  // descending: the archive first
        EXPECT_EQ(results.ItemAt(0)->m_name, "Archive");
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(results.ItemAt(row)->IsMember()) << row;
        results.SortBy(CRemoteResultsDlg::kColumnSize);  // ascending
        // The arrow stands to the right of the title, inside the heading,
        // and the title keeps its room.
        {
            // The cast is unchecked and relies on the results list having a CResultListHeader as
            // its header.
            const auto* heading = static_cast<const CResultListHeader*>(header);
            const QSize arrow = CCatalogueImages::Image(CCatalogueImages::kArrowAscending).size();
            for (const int column :
                 {CRemoteResultsDlg::kColumnSize, CRemoteResultsDlg::kColumnName}) {
                const QString title =
                    column == CRemoteResultsDlg::kColumnSize ? "Size (KB)" : "File Name";
                // ArrowRect takes the section in the header's own coordinates, so its left edge is
                // where the column begins in the visible part.
                const QRect section(header->sectionViewportPosition(column), 0,
                                    header->sectionSize(column), header->height());
                const Qt::Alignment alignment =
                    column == CRemoteResultsDlg::kColumnSize ? Qt::AlignRight : Qt::AlignLeft;
                const QRect at = heading->ArrowRect(section, title, alignment, arrow);
                const int text = header->fontMetrics().horizontalAdvance(title);
                EXPECT_TRUE(section.contains(at)) << column;
                // For the right-aligned title the room is counted back from the arrow: gap, margin
                // and title must still fit inside the section. For the left-aligned one it is
                // counted forward, and the arrow may begin only after margin, title and gap.
                if (alignment & Qt::AlignRight)
                    EXPECT_GE(at.left() - CResultListHeader::kGap - margin - text,
                              section.left() + margin);
                else
                    EXPECT_GE(at.left(), section.left() + margin + text + CResultListHeader::kGap);
            }
        }
        // In ascending order the two small entries take rows 0 and 1, then the archive follows
        // with its members on rows 3 to 5.
        EXPECT_EQ(results.ItemAt(2)->m_name, "Archive");
        EXPECT_TRUE(results.ItemAt(3)->IsMember());
        EXPECT_TRUE(results.ItemAt(5)->IsMember());
        d.reject();
    });
}

TEST_F(CatalogueDialogsTest, InformationShowsDetailsAndMemberTexts) {
    Serve(1);
    Search();
    CRemoteResultsDlg results(*m_client, nullptr, &m_choices);
    test::RunModal(results, [&](QDialog& d) {
        QAction* information = results.Command(CRemoteResultsDlg::kCmdInformation);
        results.List()->setCurrentItem(results.List()->topLevelItem(RowNamed(results, "Archive")));
        // An archive as such has no information to show; its text members and the single databases
        // do.
        EXPECT_FALSE(information->isEnabled());
        TapSymbol(results, 0);
        results.List()->setCurrentItem(
            results.List()->topLevelItem(RowNamed(results, "README.txt")));
        EXPECT_TRUE(information->isEnabled());
        QString shown;
        // Has to be prepared before the command is triggered, because the trigger returns only
        // after the information dialog has been closed again.
        auto seen = test::WhenModalShown([&](QDialog& info) {
            shown = test::FindById<QTextEdit>(&info, 1059)->toPlainText();
            info.reject();
        });
        information->trigger();
        // The dialog has come and gone by now, so the text read inside it can be compared here.
        EXPECT_EQ(shown, "Read me first.");

        results.List()->setCurrentItem(results.List()->topLevelItem(RowNamed(results, "Entry 01")));
        ASSERT_TRUE(information->isEnabled());
        seen = test::WhenModalShown([&](QDialog& info) {
            shown = test::FindById<QTextEdit>(&info, 1059)->toPlainText();
            info.reject();
        });
        information->trigger();
        // Compared by its beginning, because the date after "Last Updated" is not fixed. The
        // rating 4 from the details file is shown with two decimals.
        EXPECT_TRUE(
            shown.startsWith("Author: Ann\n\nRating: 4.00\n\n# Downloads: 0\n\nCategory: "
                             "Business\n\nLast Updated: "))
            << shown.toStdString();
        d.reject();
    });
}

// Search, choose, look at the information, open an archive and download,
// with keys only; each dialog's Tab walk and names on the way.
TEST_F(CatalogueDialogsTest, SearchAndDownloadByKeysAlone) {
    Serve(2);
    CRemoteSearchDlg search(*m_client, nullptr);
    const int searched = test::RunModal(search, [&](QDialog& d) {
        test::ExpectTabRing(&d, {"1005", "1002"});
        EXPECT_EQ(test::FindById(&d, 1005)->accessibleName(), "Search Text");
        EXPECT_EQ(test::FindById(&d, 1002)->accessibleName(), "Category");
        // Tab leaves the search text without typing a tab into it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(test::FindById<CFieldMultiLineEdit>(&d, 1005)->Text(), "");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(searched, QDialog::Accepted);
    // No text and no category were entered, so the search finds both entries and the archive.
    ASSERT_EQ(m_client->Items().size(), 3u);

    CRemoteResultsDlg results(*m_client, nullptr, &m_choices);
    const int downloaded = test::RunModal(results, [&](QDialog& d) {
        test::ExpectTabRing(&d, {"1017"});
        QTreeWidget* list = results.List();
        // The list has the focus and a current row from the start, so the keys below work without
        // a Tab or a tap first.
        ASSERT_EQ(QApplication::focusWidget(), list);
        ASSERT_EQ(list->currentItem(), list->topLevelItem(0));
        // Right opens the archive; Space chooses it with its members.
        QTest::keyClick(list, Qt::Key_Right);
        ASSERT_EQ(results.RowCount(), 6);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_TRUE(results.ItemAt(0)->Selected());
        // The box is only drawn, so a screen reader learns of the choice from this role; it has to
        // follow each change, as the second check below shows.
        EXPECT_EQ(list->topLevelItem(1)->data(2, Qt::AccessibleDescriptionRole).toString(),
                  "chosen");
        // Down to a member, Space: it is left out again.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_FALSE(results.ItemAt(1)->Selected());
        EXPECT_EQ(list->topLevelItem(1)->data(2, Qt::AccessibleDescriptionRole).toString(),
                  "not chosen");
        // Ctrl+2 sorts by size, keeping the current row current.
        const CCatalogueItem* current = results.ItemAt(1);
        QTest::keyClick(list, Qt::Key_2, Qt::ControlModifier);
        // Sorting moves rows about, so the item is compared and not the row number.
        EXPECT_EQ(results.ItemAt(list->indexOfTopLevelItem(list->currentItem())), current);
        // Ctrl+I on Entry 01: its information, closed with Return.
        const int entry = RowNamed(results, "Entry 01");
        ASSERT_GE(entry, 0);
        // Walks to the entry with Up or Down, whichever leads there. The limit of one step per row
        // makes a key that has no effect fail the assertion below instead of looping for ever.
        for (int step = 0;
             step < results.RowCount() && list->indexOfTopLevelItem(list->currentItem()) != entry;
             ++step)
            QTest::keyClick(list, entry > list->indexOfTopLevelItem(list->currentItem())
                                      ? Qt::Key_Down
                                      : Qt::Key_Up);
        ASSERT_EQ(list->indexOfTopLevelItem(list->currentItem()), entry);
        QString shown;
        const auto seen = test::WhenModalShown([&](QDialog& info) {
            test::ExpectTabRing(&info, {"1059"});
            shown = test::FindById<QTextEdit>(&info, 1059)->toPlainText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(info.isVisible());
        });
        // Returns when the information has been closed, so both the flag and the text are ready to
        // be checked.
        QTest::keyClick(list, Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(*seen);
        EXPECT_TRUE(shown.startsWith("Author: Ann")) << shown.toStdString();
        // Adds Entry 01 to the two archive members still chosen, which makes the three files
        // counted at the end.
        QTest::keyClick(list, Qt::Key_Space);
        // Return downloads what is chosen; the download closes itself.
        const auto progress = WhenDownloadShown([](CDownloadDlg& download) {
            // Nothing to choose but the banner's buttons.
            EXPECT_EQ(test::Ids(test::KeyboardControls(&download)).join(' '),
                      "bannerOk bannerCancel bannerHelp");
            EXPECT_EQ(test::FindById(&download, 1060)->accessibleName(), "Download progress");
        });
        // The filter must already be in place here, as this key opens the download and a small one
        // is over almost at once.
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(*progress);
    });
    EXPECT_EQ(downloaded, QDialog::Accepted);
    EXPECT_EQ(results.DownloadedFiles(), 3);
    EXPECT_TRUE(QFile::exists(TempFolder() + "/Two.pdb"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/README.txt"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/Entry 01.pdb"));
    // One.pdb is the first member, the one left out with Space above; the archive's other members
    // are saved all the same.
    EXPECT_FALSE(QFile::exists(TempFolder() + "/One.pdb"));
}

TEST_F(CatalogueDialogsTest, DownloadSavesTheChosenFilesAndSaysWhichWereNot) {
    Serve(2);
    Search();
    m_client->Item(1).SetSelected(true, false);  // Entry 01
    m_client->Item(2).SetSelected(true, false);  // Entry 02
    m_client->Item(0).SetSelected(true, true);   // the archive, not opened
    // A file of the same name is put in the way, so that the worker has to ask what to do about
    // Entry 02.
    QFile mine(TempFolder() + "/Entry 02.pdb");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    m_choices.existing = IDownloadPrompts::EExisting::kSkip;

    // The dialog writes into count and lastPath, so both must outlive it. Starting from -1 shows
    // that the 5 checked below came from the dialog.
    int count = -1;
    QString lastPath;
    CDownloadDlg download(*m_client, count, lastPath, nullptr, &m_choices);
    const int result = test::RunModal(download, [&](QDialog& d) {
        auto* progress = d.findChild<QWidget*>("1060");
        EXPECT_NE(progress, nullptr);
        // The worker closes the dialog; wait for that event.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Five files are two entries and the three members of the archive, which is downloaded whole
    // without having been opened. Entry 02 is skipped, which leaves four.
    EXPECT_EQ(download.StatusText(), "Saved 4 of 5 files.");  // not "Download Complete."
    EXPECT_EQ(count, 5);
    EXPECT_EQ(download.Saved(), 4);
    // The folder is asked for once and then used for all five files.
    EXPECT_EQ(m_choices.folderQuestions, 1);
    // The worker runs on another thread, but its questions must be put on the GUI thread, where
    // widgets may be used.
    EXPECT_TRUE(m_choices.onGuiThread);
    EXPECT_TRUE(QFile::exists(TempFolder() + "/One.pdb"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/README.txt"));
    QFile kept(TempFolder() + "/Entry 02.pdb");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Skipping must leave the existing file as it was, with neither new content nor a cut.
    EXPECT_EQ(kept.readAll(), "mine");
    EXPECT_TRUE(Messages().LastText().startsWith("These files were not saved:"));
    EXPECT_TRUE(Messages().LastText().contains("Entry 02")) << Messages().LastText().toStdString();
}

// The network's side: requests run off the window's thread, can be
// cancelled at once and say what happened.
class CatalogueNetworkTest : public CatalogueDialogsTest {
protected:
    static constexpr uint64_t kBig = 18 * 1024 * 1024;
    // Just under 1.2 × 1048576 bytes, which rounds to the 1.2 MB expected in the texts below.
    static constexpr uint64_t kPart = 1258291;  // 1.2 MB

    // A catalogue whose search lists `files` single files; the handler
    // answers their downloads (file ids 1, 2 …).
    std::unique_ptr<test::CScriptedServer> Catalogue(
        int files, std::function<void(test::CScriptedConnection&, int file)> download) {
        // The handler copies the count and the download function, because the server goes on
        // calling it after this method has returned.
        return std::make_unique<test::CScriptedServer>(
            [files, download](test::CScriptedConnection& c) {
                const std::string request = c.ReadRequest();
                // Both servers have the same address here, so the request's own text has to tell a
                // search from a download.
                if (request.find("screen=tbl_search") != std::string::npos) {
                    // For one file the whole reply reads "1:1:1:File 1^!1^!1^!0^!18432^!".
                    std::string reply =
                        "1:" + std::to_string(files) + ":" + std::to_string(files) + ":";
                    for (int i = 1; i <= files; ++i)
                        reply += "File " + std::to_string(i) + "^!" + std::to_string(i) + "^!" +
                                 std::to_string(i) + "^!0^!18432^!";
                    c.Send(test::CScriptedServer::Reply(200, "OK", reply));
                    return;
                }
                const size_t id = request.find("file_id=");
                // Reading starts behind the eight characters of "file_id=" and stops at the first
                // character that is not a digit. A request without an id gives 0.
                download(c, id == std::string::npos ? 0 : std::atoi(request.c_str() + id + 8));
            });
    }
    // Announces the full length but sends less, so the client knows the total and goes on waiting
    // for the rest.
    static void SendPart(test::CScriptedConnection& c, uint64_t length, uint64_t sent) {
        c.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n");
        c.Send(std::string(sent, 'x'));
    }
    // Replaces the client, so items and choices from an earlier search are gone; Search has to
    // follow.
    void UseClient(const test::CScriptedServer& server) {
        m_client =
            std::make_unique<CCatalogueClient>(CCatalogueServers{server.Url(), server.Url()}, 25);
    }
    // Nothing but what the test expects is in the download folder (no
    // partial file, no temporary one).
    QStringList Saved() const {
        // Hidden and system files are listed too, since a leftover temporary file could be either.
        return QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(CatalogueNetworkTest, AHangingSearchKeepsTheWindowAliveAndCancelEndsItWithinASecond) {
    test::CScriptedServer hanging([](test::CScriptedConnection& c) {
        // The request is read but gets no reply, so the search is still running when the cancel
        // comes.
        c.ReadRequest();
        c.WaitForStop(120);
    });
    UseClient(hanging);
    CRemoteSearchDlg search(*m_client, nullptr);
    int ticks = 0;
    QTimer ticker;
    // The ticks are counted on the window's thread, so they go on only while its event loop is
    // being served.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    int ticksWhenShown = -1;
    QElapsedTimer sinceCancel;
    QString waitText;
    QTimer watch;
    // PressOk below does not return while the search runs, so the wait dialog has to be watched
    // and cancelled from a timer.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        CWaitDlg* wait = CWaitDlg::Current();
        // A valid sinceCancel means that Escape has been sent; without this test each later tick
        // would send it again and restart the clock.
        if (!wait || !wait->isVisible() || sinceCancel.isValid())
            return;
        // Kept from the first tick that finds the dialog visible; -1 means it has not been seen so
        // far.
        if (ticksWhenShown < 0)
            ticksWhenShown = ticks;
        // Ten more ticks of 10 ms, about a tenth of a second, must pass with the dialog open
        // before it is cancelled.
        if (ticks < ticksWhenShown + 10)
            return;  // the timer goes on firing while the dialog waits
        waitText = wait->Text();
        // The clock starts before the key is sent, so the time measured includes handling the key
        // itself.
        sinceCancel.start();
        QTest::keyClick(wait, Qt::Key_Escape);
    });
    watch.start(5);
    const int result = test::RunModal(search, [&](QDialog& d) {
        test::PressOk(d);  // returns when the search has ended
        EXPECT_TRUE(sinceCancel.isValid());
        EXPECT_LT(sinceCancel.elapsed(), 1000);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Messages().Count(), 0);  // a cancel says nothing
        d.reject();
    });
    // This result comes from the reject() above; the cancelled search had left the dialog open.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(waitText, "Searching the catalogue...");
    // The wait dialog appears only after a delay, in which a 10 ms ticker fires about kShowAfterMs
    // / 10 times. Half of that is enough, which leaves room for late timers on a busy machine.
    EXPECT_GE(ticksWhenShown, CWaitDlg::kShowAfterMs / 10 / 2);
    EXPECT_EQ(CWaitDlg::Current(), nullptr);
}

TEST_F(CatalogueNetworkTest, ADownloadShowsItsBytesAndCancelLeavesNoPartialFile) {
    // Atomic because the server's handler reads it while the test's thread changes it. Declared
    // before the server, whose handler holds a reference to it.
    std::atomic<bool> hang{true};
    auto server = Catalogue(1, [&](test::CScriptedConnection& c, int) {
        if (!hang) {
            c.Send(test::CScriptedServer::Reply(200, "OK", "whole file"));
            return;
        }
        // The connection then stays open with most of the file outstanding, so the download can
        // end only by the cancel.
        SendPart(c, kBig, kPart);
        c.WaitForStop(120);
    });
    UseClient(*server);
    Search();
    m_client->Item(0).SetSelected(true, false);
    int count = 0;
    QString lastPath;
    CDownloadDlg download(*m_client, count, lastPath, nullptr, &m_choices);
    QElapsedTimer sinceYes;
    const int result = test::RunModal(download, [&](QDialog& d) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return download.BytesText().contains("1.2 MB of 18"); }, 10000))
            << download.BytesText().toStdString();
        EXPECT_EQ(download.BytesText(), "1.2 MB of 18.0 MB, file 1 of 1");
        EXPECT_GT(download.ProgressValue(), 0);
        // 1.2 of 18 MB is about 7 per cent, so the bar must have moved but still be below a tenth.
        EXPECT_LT(download.ProgressValue(), download.ProgressMaximum() / 10);
        // Must be set before reject(), which asks the question. The clock starts with the answer,
        // so the time taken to ask is left out.
        Messages().SetHook([&](const CMessageBoxDouble::CShown& shown) {
            if (shown.text == "Are you sure you want to cancel the download?")
                sinceYes.start();
            return EMessageAnswer::Yes;
        });
        d.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_LT(sinceYes.elapsed(), 1000);
    // The 1.2 MB already received must not remain, under the final name or any other.
    EXPECT_TRUE(Saved().isEmpty()) << Saved().join(", ").toStdString();
    // Unlike a cancelled search, a cancelled download does give a message, as the user has to know
    // which files are missing.
    EXPECT_EQ(Messages().LastText(),
              "These files were not saved:\n\nFile 1: The request to the "
              "download server " +
                  QString::fromStdString(server->Url()) + " was cancelled.");

    // A download started afterwards runs normally.
    Messages().SetHook(nullptr);
    hang = false;
    // The same client is used again and File 1 is still chosen in it, so neither a search nor a
    // new choice is needed.
    CDownloadDlg again(*m_client, count, lastPath, nullptr, &m_choices);
    EXPECT_EQ(test::RunModal(again,
                             [&](QDialog& d) {
                                 EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
                             }),
              QDialog::Accepted);
    EXPECT_EQ(again.StatusText(), "Download Complete.");
    EXPECT_EQ(Saved(), QStringList{"File 1.pdb"});
}

TEST_F(CatalogueNetworkTest, AServerThatDiesMidDownloadEndsWithASummaryNotDownloadComplete) {
    auto server = Catalogue(2, [&](test::CScriptedConnection& c, int) {
        // Each download gets 1.2 of the promised 18 MB before the connection is broken, so the
        // client can tell the file is incomplete.
        SendPart(c, kBig, kPart);
        c.WaitForStop(0.3);  // the client reads what came; then the server dies
        c.Reset();
    });
    UseClient(*server);
    Search();
    for (const auto& item : m_client->Items())
        item->SetSelected(true, false);
    int count = 0;
    QString lastPath;
    CDownloadDlg download(*m_client, count, lastPath, nullptr, &m_choices);
    // The dialog is accepted even though nothing was saved; the failure shows in its status text
    // and the message, not in its result.
    EXPECT_EQ(test::RunModal(download,
                             [&](QDialog& d) {
                                 EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
                             }),
              QDialog::Accepted);
    EXPECT_EQ(download.StatusText(), "Saved 0 of 2 files.");
    const QString url = QString::fromStdString(server->Url());
    // The first file gives the reason. The second is listed as not tried with the same reason,
    // since the download stops after a server has failed in this way.
    EXPECT_EQ(Messages().LastText(),
              "These files were not saved:\n\nFile 1: The download server " + url +
                  " closed the connection after 1.2 of 18 MB.\n\nFile 2: not tried: The download "
                  "server " +
                  url + " closed the connection after 1.2 of 18 MB.");
    EXPECT_EQ(server->Connections(), 2);  // the search and the first file
    EXPECT_TRUE(Saved().isEmpty());
}

TEST_F(CatalogueDialogsTest, ThePreferencesPageKeepsTheServersDeadlinesAndCaFile) {
    {
        // The defaults, then values of the user's, which the next opening shows.
        CCataloguePreferencesPage first;
        EXPECT_EQ(first.findChild<QSpinBox*>("ConnectTimeout")->value(), 10);
        EXPECT_EQ(first.findChild<QSpinBox*>("ReplyTimeout")->value(), 30);
        EXPECT_EQ(first.findChild<QSpinBox*>("StallTimeout")->value(), 30);
        auto* caFile = first.findChild<QLineEdit*>("CaFile");
        // A path to a file that does not exist, which Validate has to refuse with a message naming
        // it.
        caFile->setText(TempFolder() + "/missing.pem");
        QString message;
        EXPECT_FALSE(first.Validate(&message));
        EXPECT_EQ(message, "The CA file \"" + TempFolder() + "/missing.pem\" cannot be read.");
        QFile pem(TempFolder() + "/ca.pem");
        // An empty file is enough here: the page checks that the file can be read, not that it
        // holds certificates.
        ASSERT_TRUE(pem.open(QIODevice::WriteOnly));
        pem.close();
        caFile->setText(pem.fileName());
        first.findChild<QSpinBox*>("ReplyTimeout")->setValue(5);
        ASSERT_TRUE(first.Validate(&message));
        first.Apply();
        // Read back through the settings and not from the page, to show that Apply stored the
        // changed values and left the connect deadline at its default of 10.
        const CNetSettings net = CCatalogueSettings::Net();
        EXPECT_EQ(net.replySeconds, 5);
        EXPECT_EQ(net.connectSeconds, 10);
        EXPECT_EQ(net.caFile, pem.fileName().toStdString());
        EXPECT_EQ(Settings().ReadString("CatalogueReplyTimeout", {}), "5");
    }
    // The first page is gone by now, so the 5 shown here can only have come from the settings.
    CCataloguePreferencesPage page;
    EXPECT_EQ(page.findChild<QSpinBox*>("ReplyTimeout")->value(), 5);
    auto* catalogue = page.findChild<QLineEdit*>("1101");
    auto* download = page.findChild<QLineEdit*>("1102");
    EXPECT_EQ(catalogue->text(), "http://127.0.0.1:8470");
    // The scheme ftp is refused; the addresses set below show that https is accepted, and http
    // with a port and a path.
    catalogue->setText("ftp://catalogue.example.org");
    QString message;
    EXPECT_FALSE(page.Validate(&message));
    EXPECT_FALSE(message.isEmpty());
    catalogue->setText("https://catalogue.example.org");
    download->setText("http://files.example.org:8080/tbl");
    EXPECT_TRUE(page.Validate(&message));
    page.Apply();
    EXPECT_EQ(CCatalogueSettings::Servers().catalogue, "https://catalogue.example.org");
    EXPECT_EQ(CCatalogueSettings::Servers().download, "http://files.example.org:8080/tbl");
    // Zero is no usable page size and gives the default of 25, while 7 is taken as it is.
    Settings().WriteInt("MaxRemoteResults", 0);
    EXPECT_EQ(CCatalogueSettings::PageSize(), 25);
    Settings().WriteInt("MaxRemoteResults", 7);
    EXPECT_EQ(CCatalogueSettings::PageSize(), 7);
}

}  // namespace

}  // namespace tabellan

namespace tabellan {

namespace {

// Runs `interact` on the modal dialog whose object name is `id` once it is
// the active modal widget (polled from the event loop).
void WhenDialogShown(const QString& id, std::function<void(QDialog&)> interact) {
    // Returns at once and leaves a timer behind, because the caller is about to enter a call that
    // blocks until the dialog is closed. The timer's function therefore holds copies of its
    // arguments.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, id, interact] {
        // This is the topmost modal dialog, so one that lies under another is not touched even if
        // its name fits.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->objectName() != id)
            return;
        // Stopped before the interaction, which may open further dialogs with event loops of their
        // own; a running timer would fire again inside them. Deletion is put off because the
        // timer's own signal is still being handled.
        poll->stop();
        poll->deleteLater();
        interact(*dialog);
    });
    poll->start();
}

class DownloadDatabaseCommandTest : public CGuiTest {};

TEST_F(DownloadDatabaseCommandTest, ASingleDownloadedDatabaseIsSavedToThePathChosenAndOpened) {
    test::CScratchFolder root;
    // The length is given because the data begins with a zero byte, where a C string would end.
    // The line ends and the separators "^!" and ":" show that a file is not treated as text on its
    // way.
    root.Write("Recipes.pdb", std::string("\x00\xFF\r\n\x1A^!:recipes", 14));
    test::CRunningCatalogue server(root.Path());
    CCatalogueServers servers;
    servers.catalogue = servers.download = server.Url();
    // The command below is given neither a client nor an address, so the server must be in the
    // settings before it runs.
    CCatalogueSettings::SetServers(servers);
    // Makes the test's folder the documents folder, so that the path offered for saving lies in
    // it.
    CPlatformServices::Current().StorageLocations().SetDocumentsOverride(TempFolder());

    // Each step prepares the next before pressing OK, since that press may lead straight into the
    // next dialog. The order is search (203), results (205), then the path to save to (214).
    WhenDialogShown("203", [](QDialog& search) {
        WhenDialogShown("205", [](QDialog& results) {
            // The cast is unchecked and relies on 205 being the name of the results dialog.
            auto& dlg = static_cast<CRemoteResultsDlg&>(results);
            const QRect cell = dlg.List()->visualRect(dlg.List()->model()->index(0, 0));
            dlg.TapAt(CResultListDelegate::BoxRect(cell).center());
            // The real Save to Path dialog, asked for by the worker.
            WhenDialogShown("214", [](QDialog& saveToPath) { test::PressOk(saveToPath); });
            test::PressOk(results);
        });
        test::PressOk(search);
    });
    QString opened;
    CDownloadDatabaseCommand command(nullptr);
    // Run returns after the last dialog has closed. The function given to it takes the place of
    // opening the database: it notes the path and reports success, for which kOpened is expected.
    const auto outcome = command.Run([&](const QString& path) {
        opened = path;
        return true;
    });
    // Undone before the checks, so that an assertion that ends the test early cannot leave the
    // folder changed for later tests.
    CPlatformServices::Current().StorageLocations().SetDocumentsOverride(QString());
    EXPECT_EQ(outcome, CDownloadDatabaseCommand::EOutcome::kOpened);
    EXPECT_EQ(opened, TempFolder() + "/Recipes.pdb");
    QFile saved(opened);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared byte for byte with the same length, so a changed line end or a cut at the zero byte
    // would show.
    EXPECT_EQ(saved.readAll(), QByteArray("\x00\xFF\r\n\x1A^!:recipes", 14));
}

}  // namespace

}  // namespace tabellan
