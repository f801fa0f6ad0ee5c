// Texts on several lines in the dialogs and the document list, at the
// handheld's size and at a desktop's: their lines stand apart (the font
// brings no room of its own) and nothing of them is cut.
#include <QLayout>
#include <QTabWidget>
#include <QtTest/QTest>
#include <algorithm>

#include "catalogue/catalogue_client.h"
#include "catalogue/download_dlg.h"
#include "catalogue/remote_db_info_dlg.h"
#include "editing/edit_record_dlg.h"
#include "field_options.h"
#include "settings/preferences_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_password_dlg.h"
#include "shell/preferences_command.h"
#include "tests/shell/shell_test.h"
#include "widgets/wrapped_label.h"

namespace tabellan {
namespace {

using WrappedText = CShellTest;

// Waits until the window is exposed and its events have run, because the check measures final
// positions. A failed assertion leaves this function but not the calling test.
void ShowAndCheck(QWidget& dialog, const std::string& what) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << what;
    test::ProcessEvents();
    test::ExpectTextLinesApart(dialog, what);
}

TEST_F(WrappedText, DialogsAndTheDocumentListKeepTheirLinesApartAndWhole) {
    CCatalogueServers servers;
    // A loopback address, so the test does not depend on a server elsewhere.
    servers.catalogue = servers.download = "http://127.0.0.1:9";
    CCatalogueClient client(servers, CCatalogueClient::kDefaultPageSize);
    for (const QSize size : {QSize(240, 320), QSize(900, 680)}) {
        const std::string at = " at " + std::to_string(size.width());
        Frame()->resize(size);
        test::ProcessEvents();
        // No databases yet: the list's note says where it looked.
        auto* note = Frame()->DocList()->findChild<CWrappedLabel*>(QStringLiteral("emptyNote"));
        // The note is dereferenced next, so a missing one has to stop the test here.
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        test::ExpectTextLinesApart(*Frame(), "document list" + at);

        {
            // A long field name wraps in the label beside its Text box.
            CTBLDatabase db;
            // The database is declared before the dialog that gets a pointer to it, and so
            // outlives it.
            db.NewFile().InitNew(false);
            for (const auto& [name, type] :
                 {std::pair{u"Notes of the jagged trip", kFieldText}, {u"Pages", kFieldNumber}}) {
                CTBLColumn column(name);
                column.SetType(type);
                db.Columns().AppendColumn(std::move(column)).IgnoreError();
            }
            CEditRecordDlg dlg(Frame());
            dlg.SetDatabase(&db);
            // The database has fields but no records, so the dialog is opened for a new one.
            dlg.SetNewRecord(true);
            ShowAndCheck(dlg, "Edit Record" + at);
            const auto labels = dlg.findChildren<CWrappedLabel*>();
            // Without a label of two or more lines the check of the distances would pass with
            // nothing to compare.
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const CWrappedLabel* l) {
                return l->LineRects().size() > 1;
            })) << "the long name wraps";
        }
        CTBLDatabase locked;
        {
            CEnterPasswordDlg dlg(&locked, Frame());
            ShowAndCheck(dlg, "Enter Password" + at);
        }
        {
            CPreferencesDlg dlg(Frame());
            // The pages are added before the dialog is shown, so the loop below counts them too.
            CPreferencesCommand::AddRoomPages(dlg);
            ShowAndCheck(dlg, "Preferences" + at);
            auto* pages = test::FindById<QTabWidget>(&dlg, CPreferencesDlg::kPages);
            ASSERT_NE(pages, nullptr);
            // Page 0 was checked when the dialog opened. The others are hidden until they are made
            // current, and hidden labels are skipped by the check.
            for (int i = 1; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                test::ProcessEvents();
                test::ExpectTextLinesApart(dlg,
                                           "Preferences, " + pages->tabText(i).toStdString() + at);
            }
        }
        {
            CRemoteDBInfoDlg dlg(Frame());
            // Combines blank lines, written as CR LF pairs, with a paragraph long enough to wrap
            // in a narrow window.
            dlg.SetText(QStringLiteral(
                "Author: Ann Example\r\n\r\nDescription: Long-distance hiking trails with "
                "their length, climb and walking time, gathered by the regional groups.\r\n\r\n"
                "Notes: jagged gorges, quiet glades"));
            ShowAndCheck(dlg, "Catalogue entry" + at);
        }
        {
            // The dialog is given both variables, so they are declared before it and outlive it.
            int count = 0;
            QString lastPath;
            CDownloadDlg dlg(client, count, lastPath, Frame());
            // With nothing to download it ends as soon as events run:
            // checked as it opens.
            dlg.show();
            dlg.ShowProgress(QStringLiteral("Downloading:"),
                             QStringLiteral("Walking guides of the jagged gorges and quiet glades "
                                            "of the highlands.pdb"),
                             1, 3, 1258291, 18874368);
            // Running events would lay the dialog out but also end it, so the layouts are
            // activated by hand. Otherwise the labels could still have the sizes from before the
            // long file name was set.
            for (QLayout* layout : dlg.findChildren<QLayout*>())
                layout->activate();
            // Called directly and not through ShowAndCheck(), which runs events while it waits for
            // the window.
            test::ExpectTextLinesApart(dlg, "Download" + at);
        }
    }
}

}  // namespace
}  // namespace tabellan
