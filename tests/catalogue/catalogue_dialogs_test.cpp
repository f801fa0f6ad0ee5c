// The catalogue dialogs against the project's server: search, results,
// information, download with its worker, cancel, and the Preferences page.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QStyle>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <atomic>
#include <condition_variable>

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
#include "platform/platform.h"
#include "tests/support/gui_test.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

// Runs `check` on the first download dialog as it is shown, before its
// event loop runs: a download that ends within a moment closes the dialog
// before any poll of the active window could see it.
std::shared_ptr<bool> WhenDownloadShown(std::function<void(CDownloadDlg&)> check) {
    auto ran = std::make_shared<bool>(false);
    class CFilter : public QObject {
    public:
        CFilter(std::function<void(CDownloadDlg&)> check, std::shared_ptr<bool> ran)
            : m_check(std::move(check)), m_ran(std::move(ran)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* dialog = qobject_cast<CDownloadDlg*>(watched);
            if (dialog && event->type() == QEvent::Show && !*m_ran) {
                *m_ran = true;
                m_check(*dialog);
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void(CDownloadDlg&)> m_check;
        std::shared_ptr<bool> m_ran;
    };
    qApp->installEventFilter(new CFilter(std::move(check), ran));
    return ran;
}

// Answers the download's questions: a folder, and what to do with a file
// that exists. Runs on the GUI thread, as the real choices do.
class CChoicesDouble : public IDownloadChoices {
public:
    QString folder;
    IDownloadPrompts::EExisting existing = IDownloadPrompts::EExisting::kSkip;
    int folderQuestions = 0;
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
        CGuiTest::SetUp();
        CDownloadDlg::SetChoices(&m_choices);
        m_choices.folder = TempFolder();
    }
    void TearDown() override {
        CDownloadDlg::SetChoices(nullptr);
        CGuiTest::TearDown();
    }

    void Serve(int entries) {
        for (int i = 1; i <= entries; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Entry %02d", i);
            m_root.Write(std::string(name) + ".pdb", "data " + std::to_string(i));
            m_root.Write(std::string(name) + ".meta",
                         i == 1 ? "Category: Business\nAuthor: Ann\nRating: 4\n" : "");
        }
        test::WriteZip(m_root.File("Archive.zip"), {{"One.pdb", std::string(3000, '1')},
                                                    {"Two.pdb", std::string(1000, '2')},
                                                    {"README.txt", "Read me first."}});
        m_server = std::make_unique<test::CRunningCatalogue>(m_root.Path());
        m_client = std::make_unique<CCatalogueClient>(
            CCatalogueServers{m_server->Url(), m_server->Url()}, 25);
    }

    void Search(const std::string& text = "") {
        m_client->StartNewSearch(text, "");
        std::string error;
        ASSERT_TRUE(m_client->FetchNextPage(error)) << error;
    }

    // A tap on the check box (or the symbol) of a row.
    static void TapBox(CRemoteResultsDlg& dlg, int row) {
        const CCatalogueItem* item = dlg.ItemAt(row);
        const int column = item->IsMember() ? 1 : 0;
        const QRect cell = dlg.List()->visualRect(dlg.List()->model()->index(row, column));
        dlg.TapAt(CResultListDelegate::BoxRect(cell).center());
    }
    static void TapSymbol(CRemoteResultsDlg& dlg, int row) {
        const QRect cell = dlg.List()->visualRect(dlg.List()->model()->index(row, 1));
        dlg.TapAt(CResultListDelegate::SymbolRect(cell).center());
    }
    static int RowNamed(CRemoteResultsDlg& dlg, const std::string& name) {
        for (int row = 0; row < dlg.RowCount(); ++row) {
            if (dlg.ItemAt(row)->m_name == name)
                return row;
        }
        return -1;
    }

    test::CScratchFolder m_root;
    std::unique_ptr<test::CRunningCatalogue> m_server;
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
        EXPECT_EQ(Messages().LastText(), "No results returned.");
        EXPECT_TRUE(d.isVisible());
        test::FindById<CFieldMultiLineEdit>(&d, 1005)->SetText("");
        category->setCurrentText("Business");
        test::PressOk(d);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(m_server->Requests().back(),
              "/wireless/?screen=tbl_search&start=1&size=25&category=business");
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
    CRemoteResultsDlg results(*m_client, nullptr);
    test::RunModal(results, [&](QDialog&) {
        EXPECT_EQ(results.StatusText(), "Downloaded 25 of 60 results.");
        EXPECT_EQ(results.RowCount(), 25);
        results.Command(CRemoteResultsDlg::kCmdNextResults)->trigger();
        EXPECT_EQ(results.RowCount(), 50);
        results.Command(CRemoteResultsDlg::kCmdNextResults)->trigger();
        EXPECT_EQ(results.RowCount(), 60);
        EXPECT_EQ(results.StatusText(), "Downloaded 60 of 60 results.");
        const size_t requests = m_server->Requests().size();
        results.Command(CRemoteResultsDlg::kCmdNextResults)->trigger();
        EXPECT_EQ(m_server->Requests().size(), requests);
        results.Command(CRemoteResultsDlg::kCmdNewSearch)->trigger();
    });
    EXPECT_EQ(results.result(), CRemoteResultsDlg::kCmdNewSearch);
}

TEST_F(CatalogueDialogsTest, ArchivesOpenCheckAndSortWithTheirMembers) {
    Serve(2);
    Search();
    CRemoteResultsDlg results(*m_client, nullptr);
    test::RunModal(results, [&](QDialog& d) {
        const int archive = RowNamed(results, "Archive");
        ASSERT_EQ(archive, 0);
        const QHeaderView* header = results.List()->header();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        EXPECT_GE(header->sectionSize(CRemoteResultsDlg::kColumnSize),
                  header->fontMetrics().horizontalAdvance(QStringLiteral("Size (KB)")) + 2 * margin)
            << "the size title is shown whole";
        EXPECT_EQ(results.List()->topLevelItem(0)->text(3), "");  // size shown once opened
        TapBox(results, archive);
        EXPECT_TRUE(results.ItemAt(archive)->Selected());
        TapSymbol(results, archive);
        ASSERT_EQ(results.RowCount(), 6);
        EXPECT_EQ(results.List()->topLevelItem(0)->text(3), "3.9");
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(results.ItemAt(row)->Selected()) << row;
        TapBox(results, 2);  // a member
        EXPECT_FALSE(results.ItemAt(2)->Selected());
        EXPECT_FALSE(results.ItemAt(0)->Selected());
        TapBox(results, 2);
        EXPECT_TRUE(results.ItemAt(0)->Selected());

        // Sorting by size keeps the members right below their archive.
        results.SortBy(CRemoteResultsDlg::kColumnSize);
        results.SortBy(CRemoteResultsDlg::kColumnSize);  // descending: the archive first
        EXPECT_EQ(results.ItemAt(0)->m_name, "Archive");
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(results.ItemAt(row)->IsMember()) << row;
        results.SortBy(CRemoteResultsDlg::kColumnSize);  // ascending
        // The arrow stands to the right of the title, inside the heading,
        // and the title keeps its room.
        {
            const auto* heading = static_cast<const CResultListHeader*>(header);
            const QSize arrow = CCatalogueImages::Image(CCatalogueImages::kArrowAscending).size();
            for (const int column :
                 {CRemoteResultsDlg::kColumnSize, CRemoteResultsDlg::kColumnName}) {
                const QString title =
                    column == CRemoteResultsDlg::kColumnSize ? "Size (KB)" : "File Name";
                const QRect section(header->sectionViewportPosition(column), 0,
                                    header->sectionSize(column), header->height());
                const Qt::Alignment alignment =
                    column == CRemoteResultsDlg::kColumnSize ? Qt::AlignRight : Qt::AlignLeft;
                const QRect at = heading->ArrowRect(section, title, alignment, arrow);
                const int text = header->fontMetrics().horizontalAdvance(title);
                EXPECT_TRUE(section.contains(at)) << column;
                if (alignment & Qt::AlignRight)
                    EXPECT_GE(at.left() - CResultListHeader::kGap - margin - text,
                              section.left() + margin);
                else
                    EXPECT_GE(at.left(), section.left() + margin + text + CResultListHeader::kGap);
            }
        }
        EXPECT_EQ(results.ItemAt(2)->m_name, "Archive");
        EXPECT_TRUE(results.ItemAt(3)->IsMember());
        EXPECT_TRUE(results.ItemAt(5)->IsMember());
        d.reject();
    });
}

TEST_F(CatalogueDialogsTest, InformationShowsDetailsAndMemberTexts) {
    Serve(1);
    Search();
    CRemoteResultsDlg results(*m_client, nullptr);
    test::RunModal(results, [&](QDialog& d) {
        QAction* information = results.Command(CRemoteResultsDlg::kCmdInformation);
        results.List()->setCurrentItem(results.List()->topLevelItem(RowNamed(results, "Archive")));
        EXPECT_FALSE(information->isEnabled());
        TapSymbol(results, 0);
        results.List()->setCurrentItem(
            results.List()->topLevelItem(RowNamed(results, "README.txt")));
        EXPECT_TRUE(information->isEnabled());
        QString shown;
        auto seen = test::WhenModalShown([&](QDialog& info) {
            shown = test::FindById<QTextEdit>(&info, 1059)->toPlainText();
            info.reject();
        });
        information->trigger();
        EXPECT_EQ(shown, "Read me first.");

        results.List()->setCurrentItem(results.List()->topLevelItem(RowNamed(results, "Entry 01")));
        ASSERT_TRUE(information->isEnabled());
        seen = test::WhenModalShown([&](QDialog& info) {
            shown = test::FindById<QTextEdit>(&info, 1059)->toPlainText();
            info.reject();
        });
        information->trigger();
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
    ASSERT_EQ(m_client->Items().size(), 3u);

    CRemoteResultsDlg results(*m_client, nullptr);
    const int downloaded = test::RunModal(results, [&](QDialog& d) {
        test::ExpectTabRing(&d, {"1017"});
        QTreeWidget* list = results.List();
        ASSERT_EQ(QApplication::focusWidget(), list);
        ASSERT_EQ(list->currentItem(), list->topLevelItem(0));
        // Right opens the archive; Space chooses it with its members.
        QTest::keyClick(list, Qt::Key_Right);
        ASSERT_EQ(results.RowCount(), 6);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_TRUE(results.ItemAt(0)->Selected());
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
        EXPECT_EQ(results.ItemAt(list->indexOfTopLevelItem(list->currentItem())), current);
        // Ctrl+I on Entry 01: its information, closed with Return.
        const int entry = RowNamed(results, "Entry 01");
        ASSERT_GE(entry, 0);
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
        QTest::keyClick(list, Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(*seen);
        EXPECT_TRUE(shown.startsWith("Author: Ann")) << shown.toStdString();
        QTest::keyClick(list, Qt::Key_Space);
        // Return downloads what is chosen; the download closes itself.
        const auto progress = WhenDownloadShown([](CDownloadDlg& download) {
            // Nothing to choose but the banner's buttons.
            EXPECT_EQ(test::Ids(test::KeyboardControls(&download)).join(' '),
                      "bannerOk bannerCancel bannerHelp");
            EXPECT_EQ(test::FindById(&download, 1060)->accessibleName(), "Download progress");
        });
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(*progress);
    });
    EXPECT_EQ(downloaded, QDialog::Accepted);
    EXPECT_EQ(results.DownloadedFiles(), 3);
    EXPECT_TRUE(QFile::exists(TempFolder() + "/Two.pdb"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/README.txt"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/Entry 01.pdb"));
    EXPECT_FALSE(QFile::exists(TempFolder() + "/One.pdb"));
}

TEST_F(CatalogueDialogsTest, DownloadSavesTheChosenFilesAndSaysWhichWereNot) {
    Serve(2);
    Search();
    m_client->Item(1).SetSelected(true, false);  // Entry 01
    m_client->Item(2).SetSelected(true, false);  // Entry 02
    m_client->Item(0).SetSelected(true, true);   // the archive, not opened
    QFile mine(TempFolder() + "/Entry 02.pdb");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    m_choices.existing = IDownloadPrompts::EExisting::kSkip;

    int count = -1;
    QString lastPath;
    CDownloadDlg download(*m_client, count, lastPath, nullptr);
    const int result = test::RunModal(download, [&](QDialog& d) {
        auto* progress = d.findChild<QWidget*>("1060");
        EXPECT_NE(progress, nullptr);
        // The worker closes the dialog; wait for that event.
        while (d.isVisible())
            test::ProcessEvents(10);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(download.StatusText(), "Download Complete.");
    EXPECT_EQ(count, 5);
    EXPECT_EQ(download.Saved(), 4);
    EXPECT_EQ(m_choices.folderQuestions, 1);
    EXPECT_TRUE(m_choices.onGuiThread);
    EXPECT_TRUE(QFile::exists(TempFolder() + "/One.pdb"));
    EXPECT_TRUE(QFile::exists(TempFolder() + "/README.txt"));
    QFile kept(TempFolder() + "/Entry 02.pdb");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
    EXPECT_TRUE(Messages().LastText().startsWith("These files were not saved:"));
    EXPECT_TRUE(Messages().LastText().contains("Entry 02")) << Messages().LastText().toStdString();
}

TEST_F(CatalogueDialogsTest, CancelAsksThenFinishesTheFileInProgressAndStops) {
    // A download server that holds the first file until the test lets it go.
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    test::CFixtureServer fixture([&](const httplib::Request& request, httplib::Response& r) {
        if (request.get_param_value("screen") == "tbl_search") {
            r.set_content("1:3:3:A^!1^!1^!0^!1^!B^!2^!2^!0^!1^!C^!3^!3^!0^!1^!", "text/plain");
            return;
        }
        if (request.get_param_value("file_id") == "1") {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return go; });
        }
        r.set_content("bytes", "application/octet-stream");
    });
    CCatalogueClient client(CCatalogueServers{fixture.Url(), fixture.Url()}, 25);
    client.StartNewSearch("", "");
    std::string error;
    ASSERT_TRUE(client.FetchNextPage(error)) << error;
    for (const auto& item : client.Items())
        item->SetSelected(true, false);

    auto release = [&] {
        std::lock_guard lock(mutex);
        go = true;
        released.notify_all();
    };
    int count = 0;
    QString lastPath;
    CDownloadDlg download(client, count, lastPath, nullptr);
    Messages().SetNextAnswer(EMessageAnswer::No);
    const int result = test::RunModal(download, [&](QDialog& d) {
        auto downloading = [&] {
            for (const auto& target : fixture.Requests()) {
                if (target.find("file_id=1") != std::string::npos)
                    return true;
            }
            return false;
        };
        while (!downloading())
            test::ProcessEvents(10);
        d.reject();  // No: the download goes on
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Messages().LastText(), "Are you sure you want to cancel the download?");
        Messages().SetHook([&](const CMessageBoxDouble::CShown&) {
            // Let the file go once the cancel request is set.
            QMetaObject::invokeMethod(&d, release, Qt::QueuedConnection);
            return EMessageAnswer::Yes;
        });
        d.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(download.StatusText(), "Cancelling download.");
    EXPECT_EQ(download.DetailText(), "Please stand by.");
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(QFile::exists(TempFolder() + "/A.pdb"));
    EXPECT_FALSE(QFile::exists(TempFolder() + "/B.pdb"));
    release();

    // A download started afterwards runs normally.
    Messages().SetHook(nullptr);
    m_choices.existing = IDownloadPrompts::EExisting::kReplace;
    CDownloadDlg again(client, count, lastPath, nullptr);
    EXPECT_EQ(test::RunModal(again,
                             [&](QDialog& d) {
                                 while (d.isVisible())
                                     test::ProcessEvents(10);
                             }),
              QDialog::Accepted);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(QFile::exists(TempFolder() + "/C.pdb"));
}

TEST_F(CatalogueDialogsTest, ThePreferencesPageKeepsTheTwoServers) {
    CCataloguePreferencesPage page;
    auto* catalogue = page.findChild<QLineEdit*>("1101");
    auto* download = page.findChild<QLineEdit*>("1102");
    EXPECT_EQ(catalogue->text(), "http://127.0.0.1:8470");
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
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, id, interact] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->objectName() != id)
            return;
        poll->stop();
        poll->deleteLater();
        interact(*dialog);
    });
    poll->start();
}

class DownloadDatabaseCommandTest : public CGuiTest {};

TEST_F(DownloadDatabaseCommandTest, ASingleDownloadedDatabaseIsSavedToThePathChosenAndOpened) {
    test::CScratchFolder root;
    root.Write("Recipes.pdb", std::string("\x00\xFF\r\n\x1A^!:recipes", 14));
    test::CRunningCatalogue server(root.Path());
    CCatalogueServers servers;
    servers.catalogue = servers.download = server.Url();
    CCatalogueSettings::SetServers(servers);
    CPlatform::StorageLocations().SetDocumentsOverride(TempFolder());

    WhenDialogShown("203", [](QDialog& search) {
        WhenDialogShown("205", [](QDialog& results) {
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
    const auto outcome = command.Run([&](const QString& path) {
        opened = path;
        return true;
    });
    CPlatform::StorageLocations().SetDocumentsOverride(QString());
    EXPECT_EQ(outcome, CDownloadDatabaseCommand::EOutcome::kOpened);
    EXPECT_EQ(opened, TempFolder() + "/Recipes.pdb");
    QFile saved(opened);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("\x00\xFF\r\n\x1A^!:recipes", 14));
}

}  // namespace

}  // namespace tabellan
