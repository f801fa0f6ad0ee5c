// Every dialog by the keyboard alone: the Tab chain reaches each control,
// each control has a name a screen reader can speak, the password edits
// keep their input hints, and F1 without a help viewer says what to install.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "platform/help_viewer.h"
#include "settings/options_dlg.h"
#include "settings/preferences_dlg.h"
#include "shell/about_dlg.h"
#include "shell/change_password_dlg.h"
#include "shell/database_info_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_lock_password_dlg.h"
#include "shell/enter_password_dlg.h"
#include "shell/filter_dlg.h"
#include "shell/find_dlg.h"
#include "shell/main_frame.h"
#include "shell/preferences_command.h"
#include "shell/sort_dlg.h"
#include "tests/commands/commands_test.h"
#include "widgets/password_edit.h"
#include "widgets/tbl_dialog.h"

namespace tabellan {
namespace {

using DialogKeyboard = CCommandsTest;

// Nine dialogs share one database of two columns and run one after another. For each, the lambda
// activates the dialog, takes its Tab ring once, and then checks the controls that
// KeyboardControls finds against that ring and for a spoken name. Rejecting the dialog ends its
// modal run and lets the loop go on.
TEST_F(DialogKeyboard, EveryDialogIsWorkedByTabAndNamesItsControls) {
    CTBLDatabase db;
    db.Columns().AppendColumn(std::make_unique<CTBLColumn>(u"Name")).IgnoreError();
    db.Columns().AppendColumn(std::make_unique<CTBLColumn>(u"Year")).IgnoreError();
    CSortDlg sort(&db, nullptr);
    CFilterDlg filter(&db, nullptr);
    CFindDlg find(&db, nullptr);
    CChangePasswordDlg password(&db, nullptr);
    CDatabaseInfoDlg info(&db, nullptr);
    CEnterLockPasswordDlg lock(&db, 0, nullptr);
    CEnterPasswordDlg enter(&db, nullptr);
    COptionsDlg options(nullptr);
    CAboutDlg about(nullptr);
    // The dialogs are declared after db, so they are destroyed before the database they point to.
    QDialog* dialogs[] = {&sort, &filter, &find, &password, &info, &lock, &enter, &options, &about};
    for (QDialog* dialog : dialogs) {
        // The same lambda serves all the dialogs, so without the trace a failure would not tell
        // which one it came from.
        SCOPED_TRACE(qPrintable(dialog->objectName()));
        test::RunModal(*dialog, [](QDialog& d) {
            ASSERT_NE(test::Activate(&d), nullptr)
                << "a control has the focus when the dialog opens";
            const QList<QWidget*> ring = test::TabRing(&d);
            // EXPECT rather than ASSERT here: one run reports each control that fails, and the
            // code still comes to reject().
            for (QWidget* w : test::KeyboardControls(&d)) {
                EXPECT_TRUE(ring.contains(w))
                    << "not reached by Tab: " << qPrintable(w->objectName()) << " "
                    << w->metaObject()->className();
                EXPECT_FALSE(test::SpokenName(w).isEmpty())
                    << "no accessible name: " << qPrintable(w->objectName()) << " "
                    << w->metaObject()->className();
            }
            d.reject();
        });
    }
}

// Looks through the three dialogs that ask for a password and checks the hints an input method
// would get from their hidden edits. The counter lives outside the loop, since the edits are added
// up over the three dialogs.
TEST_F(DialogKeyboard, PasswordEditsStayHiddenSensitiveAndUnpredicted) {
    CTBLDatabase db;
    db.Columns().AppendColumn(std::make_unique<CTBLColumn>(u"Name")).IgnoreError();
    CChangePasswordDlg password(&db, nullptr);
    CEnterLockPasswordDlg lock(&db, 0, nullptr);
    CEnterPasswordDlg enter(&db, nullptr);
    int edits = 0;
    // The list type is spelled out because the three pointers have different types, from which a
    // plain braced list could not deduce one.
    for (CTBLDialog* dialog : std::initializer_list<CTBLDialog*>{&password, &lock, &enter}) {
        test::RunModal(*dialog, [&](QDialog& d) {
            for (QLineEdit* edit : d.findChildren<QLineEdit*>()) {
                // findChildren returns line edits of any kind below the dialog, so those that show
                // their text are passed over and not counted.
                if (edit->echoMode() != QLineEdit::Password)
                    continue;
                ++edits;
                // Focused, so that the word-completion switch has run on it.
                edit->setFocus();
                test::ProcessEvents();
                // Asks for the hints through the query an input method uses, so it sees what the
                // edit reports at this moment, with the focus on it. Each hint is a bit of its
                // own, hence the test with & below.
                const int hints = edit->inputMethodQuery(Qt::ImHints).toInt();
                for (Qt::InputMethodHint hint : {Qt::ImhHiddenText, Qt::ImhSensitiveData,
                                                 Qt::ImhNoAutoUppercase, Qt::ImhNoPredictiveText})
                    EXPECT_TRUE(hints & hint) << qPrintable(edit->objectName()) << " " << hint;
            }
            d.reject();
        });
    }
    // An edit that lost its password echo would be skipped above without a failure; only this
    // total shows it. It also fails if the loop found nothing to check.
    EXPECT_EQ(edits, 5);
}

// Tries both ways to help, the F1 key and the dialog's help button, with a viewer set to report
// failure. Both must lead to the same message and leave the dialog usable.
TEST_F(DialogKeyboard, HelpWithoutAViewerSaysWhatToInstall) {
    CTBLDatabase db;
    db.Columns().AppendColumn(std::make_unique<CTBLColumn>(u"Name")).IgnoreError();
    CSortDlg sort(&db, nullptr);
    Help().SetResult(false);
    test::RunModal(sort, [&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        test::ProcessEvents();
        // The key goes where a user's key would go, to the control with the focus, and to the
        // dialog itself if no control has it.
        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_F1);
        EXPECT_EQ(Messages().LastText(), QString::fromUtf8(IHelpViewer::kNoViewer));
        EXPECT_TRUE(d.isVisible());
        // Without this the second check could pass on the message left by F1.
        Messages().Clear();
        test::PressHelp(d);
        EXPECT_EQ(Messages().LastText(), QString::fromUtf8(IHelpViewer::kNoViewer));
        d.reject();
    });
}

// Ctrl+N, the name, Return; in Field Definitions the first name, Insert, the
// second name, Space for its type, Down to Number, Return, Return.
TEST_F(DialogKeyboard, ADatabaseOfTwoFieldsIsCreatedByKeysAlone) {
    // From the document list, which shows another database.
    ASSERT_NE(OpenNew("Other", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
    // With the view closed the frame is back at the document list, where the keys below start.
    Frame()->CloseActiveView();
    ASSERT_EQ(test::Activate(Frame()), Frame()->DocList()->List());
    // The focus is looked up anew for Return, so the key goes to whatever holds the focus after
    // the text is typed.
    const auto typed = [](const char* text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    // Each callback is registered before the key that opens its dialog, because that key press
    // does not return until the dialog has closed. The steps therefore run in another order than
    // they are written: "Shelf" is typed first, then "Title" and "Year", and the type is chosen
    // while Space is being handled.
    const auto created = test::WhenModalShown([&](QDialog& create) {
        test::Activate(&create);
        // The keys go to the focused widget, so the name would land elsewhere if the dialog opened
        // with the focus on another control.
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "1010");
        test::WhenModalShown([&](QDialog& defs) {
            test::Activate(&defs);
            // No Insert comes first: Field Definitions opens with one field whose name is ready to
            // be typed.
            typed("Title");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
            typed("Year");
            test::WhenModalShown([&](QDialog& type) {
                test::Activate(&type);
                // One step down from Text, the type a new field starts with, is Number.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // The type dialog took the activation; the definitions need it back before Return can
            // accept them.
            test::Activate(&defs);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        typed("Shelf");
    });
    QTest::keyClick(Frame()->DocList()->List(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(*created);
    // The new database opens once the dialogs have closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return View() != nullptr; }));
    // Reads the file from disk rather than the open view, so the check covers what was saved.
    auto stored = test::LoadDatabase(TempFolder() + "/Shelf.pdb");
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->Columns().GetColumnCount(), 2);
    EXPECT_EQ(stored->Columns().GetColumn(0)->GetName(), u"Title");
    EXPECT_EQ(stored->Columns().GetColumn(0)->GetType(), kFieldText);
    EXPECT_EQ(stored->Columns().GetColumn(1)->GetName(), u"Year");
    EXPECT_EQ(stored->Columns().GetColumn(1)->GetType(), kFieldNumber);
}

// Every page of Preferences, the other rooms' too, turned with Ctrl+Page
// Down: the Tab walk of each and a name for every control.
TEST_F(DialogKeyboard, EveryPreferencesPageIsWalkedByTab) {
    CPreferencesDlg dlg(Frame());
    CPreferencesCommand::AddRoomPages(dlg);
    test::RunModal(dlg, [](QDialog& d) {
        auto* pages = test::FindById<QTabWidget>(&d, CPreferencesDlg::kPages);
        ASSERT_NE(pages, nullptr);
        const QString tabs = pages->tabBar()->objectName();
        // The banner's buttons come before the page tabs in the chain.
        const QStringList banner = {"bannerOk", "bannerCancel", "bannerHelp"};
        // One ring per page, in page order, naming the controls by object name in the order Tab
        // visits them.
        const QStringList rings[] = {
            QStringList{"1009", "1005", "1003", "1006"} + banner + QStringList{tabs},
            QStringList{"1201", "1202", "1203", "1204", "1205"} + banner + QStringList{tabs},
            QStringList{"ExportStore", "ContactsFolder", "CalendarFolder"} + banner +
                QStringList{tabs},
            QStringList{"1101", "1102", "ConnectTimeout", "ReplyTimeout", "StallTimeout", "CaFile",
                        "CaFileBrowse"} +
                banner + QStringList{tabs},
        };
        // The loop indexes rings by page, so a page more than the table has must stop the test
        // here.
        ASSERT_EQ(pages->count(), static_cast<int>(std::size(rings)));
        for (int page = 0; page < pages->count(); ++page) {
            // Page 0 is the page shown at the start; from page 1 on this checks that the Ctrl+Page
            // Down of the round before turned exactly one page.
            EXPECT_EQ(pages->currentIndex(), page);
            test::ExpectTabRing(&d, rings[page], pages->tabText(page));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        }
        // The export page's server settings, chosen with the arrows.
        pages->setCurrentIndex(2);
        test::ProcessEvents();
        auto* store = d.findChild<QComboBox*>("ExportStore");
        ASSERT_NE(store, nullptr);
        store->setFocus();
        // One step down selects the server, which replaces the two folder controls in the ring
        // with addresses, account, timeouts and certificate controls.
        QTest::keyClick(store, Qt::Key_Down);
        test::ExpectTabRing(
            &d,
            QStringList{"ExportStore", "ContactsUrl", "CalendarUrl", "User", "Password",
                        "ConnectTimeout", "ReplyTimeout", "CaFile", "CaFileBrowse"} +
                banner + QStringList{tabs},
            "Export, server");
        EXPECT_EQ(d.findChild<QWidget*>("Password")->accessibleName(), "Password");
        d.reject();
    });
}

// Closing the view must hand the focus to the list without a click; from there one Tab leads to
// the folders.
TEST_F(DialogKeyboard, TheDocumentListTakesTheFocusOnItsList) {
    ASSERT_NE(OpenNew("Some", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
    Frame()->CloseActiveView();
    test::ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), Frame()->DocList()->List());
    QTest::keyClick(Frame()->DocList()->List(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Frame()->DocList()->Folders());
    EXPECT_FALSE(Frame()->DocList()->List()->accessibleName().isEmpty());
    EXPECT_FALSE(Frame()->DocList()->Folders()->accessibleName().isEmpty());
}

}  // namespace
}  // namespace tabellan
