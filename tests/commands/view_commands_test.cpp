/*
 * Runs the commands of an open database view and checks the outcome in the list, in the file on
 * disk and in the messages shown. Tests open a small database with OpenNew and trigger commands
 * through Run, whose callback works the dialog that the command brings up. Messages, file sending
 * and help go to test doubles that record requests or give a preset answer, so an answer or result
 * must be set before the command runs. The trash is a double too, except where CDesktopFileTrash
 * is called directly. The help test builds its dialogs itself and needs no open view.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include "calendar.h"
#include "platform/file_trash.h"
#include "settings/options_dlg.h"
#include "shell/change_password_dlg.h"
#include "shell/command_ids.h"
#include "shell/database_info_dlg.h"
#include "shell/doc_list_wnd.h"
#include "shell/enter_lock_password_dlg.h"
#include "shell/filter_dlg.h"
#include "shell/find_dlg.h"
#include "shell/record_list_model.h"
#include "shell/sort_dlg.h"
#include "tests/commands/commands_test.h"
#include "widgets/tbl_button.h"

using namespace tabellan;

namespace {

using ViewCommands = CCommandsTest;

// Gives the text a Date cell is stored as, the day count in decimal: Day(2004, 1, 10) is "36534",
// with 1 January 1904 as day 0.
std::u16string Day(int y, int m, int d) {
    return QString::number(DaysFromCivil1904(y, m, d)).toStdU16String();
}

}  // namespace

// Checks which commands are enabled with one record, then with two. The second database is opened
// while the first is still there, and the later checks apply to the second.
TEST_F(ViewCommands, EnablingRules) {
    ASSERT_NE(OpenNew("One", {{u"Name", kFieldText}}, {{u"only"}}), nullptr);
    for (int id : {cmd::kPreferences, cmd::kInfo, cmd::kChangePassword, cmd::kDelete, cmd::kFind,
                   cmd::kFilter, cmd::kSort, cmd::kOptions, cmd::kSendEmail, cmd::kSendInfrared})
        EXPECT_TRUE(Enabled(id)) << id;
    // One row: no Top or Bottom; no filter, no search yet.
    for (int id : {cmd::kTop, cmd::kBottom, cmd::kShowAll, cmd::kRepeatFind})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(cmd::kFieldDefinitions));
    // A visible record but no Date field.
    EXPECT_TRUE(Enabled(cmd::kExportContacts));
    // Export to the calendar needs a Date field, while export to contacts is content with a
    // visible record.
    EXPECT_FALSE(Enabled(cmd::kExportCalendar));

    ASSERT_NE(OpenNew("Two", {{u"Name", kFieldText}}, {{u"a"}, {u"b"}}), nullptr);
    EXPECT_TRUE(Enabled(cmd::kTop));
    EXPECT_TRUE(Enabled(cmd::kBottom));
}

// Rows count from 0 and the counter from 1, so row 3 of four reads "4 of 4".
TEST_F(ViewCommands, TopAndBottomSelectTheFirstAndLastRow) {
    ASSERT_NE(OpenNew("Rows", {{u"Name", kFieldText}}, {{u"a"}, {u"b"}, {u"c"}, {u"d"}}), nullptr);
    Run(cmd::kBottom);
    EXPECT_EQ(View()->GetSelectedRow(), 3);
    // The list's own current row is checked besides the view's selection, since the two could
    // drift apart.
    EXPECT_EQ(View()->List()->currentIndex().row(), 3);
    EXPECT_EQ(Frame()->CounterText(), "4 of 4");
    Run(cmd::kTop);
    EXPECT_EQ(View()->GetSelectedRow(), 0);
    EXPECT_EQ(Frame()->CounterText(), "1 of 4");
}

// With a trash the file goes there and the question says so; without one
// it is deleted. Either way No is the question's default.
TEST_F(ViewCommands, DeleteAsksWithNoAsDefaultAndOnYesTrashesOrDeletesTheFile) {
    for (const bool hasTrash : {true, false}) {
        SCOPED_TRACE(hasTrash);
        CFileTrashDouble trash(TempFolder() + "/trash");
        trash.SetAvailable(hasTrash);
        Services().SetFileTrash(&trash);
        // Drops the messages of the previous pass, so that the count of 1 below covers just this
        // question.
        Messages().Clear();
        ASSERT_NE(OpenNew("Old Stuff", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
        // The document list has to show the file before the delete, or its absence afterwards
        // would prove nothing.
        Frame()->DocList()->Update();
        ASSERT_TRUE(Frame()->DocList()->Paths().contains(PathOf("Old Stuff")));
        // The answer is queued before the command, because the question is asked and answered
        // while Run is still working.
        Messages().SetNextAnswer(EMessageAnswer::No);
        Run(cmd::kDelete);
        ASSERT_EQ(Messages().Count(), 1);
        EXPECT_EQ(Messages().LastText(),
                  hasTrash ? "The database \"Old Stuff\" is about to be moved to the trash.  Are "
                             "you sure?"
                           : "The database \"Old Stuff\" is about to be deleted.  Are you sure?");
        EXPECT_EQ(Messages().Shown()[0].buttons, EMessageButtons::YesNoDefaultNo);
        // After No, the file is still in place and the view still open.
        EXPECT_TRUE(QFile::exists(PathOf("Old Stuff")));
        EXPECT_TRUE(Frame()->ShowsDatabase());

        Messages().SetNextAnswer(EMessageAnswer::Yes);
        Run(cmd::kDelete);
        // Lets pending events run before the checks that the view has closed and the list has
        // dropped the file.
        test::ProcessEvents();
        EXPECT_FALSE(QFile::exists(PathOf("Old Stuff")));
        // The file turns up in the trash folder in the first pass and not in the second, where it
        // was deleted outright.
        EXPECT_EQ(QFile::exists(trash.Folder() + "/Old Stuff.pdb"), hasTrash);
        EXPECT_FALSE(Frame()->ShowsDatabase());
        EXPECT_FALSE(Frame()->DocList()->Paths().contains(PathOf("Old Stuff")));
        EXPECT_EQ(Frame()->windowTitle(), "Tabellan");
        // The double lives on this pass's stack, so the services must let go of its address before
        // the pass ends.
        Services().SetFileTrash(nullptr);
        // Clears the trashed copy, so the second pass, which uses the same name, can tell that
        // nothing was put there.
        QFile::remove(trash.Folder() + "/Old Stuff.pdb");
    }
}

// The desktop's own trash: the file lands in the home trash of the test's
// data folder, with the trash's record of where it came from; also on an
// account whose data folder does not exist yet, and never in the working
// folder.
TEST_F(ViewCommands, TheDesktopTrashKeepsTheFileToGetItBack) {
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    // The environment belongs to the whole process. The guard puts the old value back on each way
    // out, including the early returns of a failed ASSERT and of GTEST_SKIP.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", kept); });
    for (const bool dataFolderExists : {true, false}) {
        SCOPED_TRACE(dataFolderExists);
        const QString dataHome = TempFolder() + (dataFolderExists ? "/data" : "/new/.local/share");
        // In the second pass the folder is left missing on purpose, so the trash has to create the
        // whole path itself.
        if (dataFolderExists) {
            ASSERT_TRUE(QDir().mkpath(dataHome));
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        // A separate name per pass keeps the files of the two passes apart.
        const QString name = dataFolderExists ? "Binned" : "Binned Too";
        ASSERT_NE(OpenNew(name, {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
        const QString path = PathOf(name);
        CDesktopFileTrash trash;
        // Asked for this very path, since a trash can depend on the file system the file is on.
        // The skip ends the whole test, not just this pass.
        if (!trash.Available(path))
            GTEST_SKIP() << "no trash for the test folder";
        EXPECT_TRUE(trash.MoveToTrash(path));
        EXPECT_FALSE(QFile::exists(path));
        // The desktop trash keeps the file itself under files and a matching .trashinfo, which
        // holds its original path, under info.
        EXPECT_TRUE(QFile::exists(dataHome + "/Trash/files/" + name + ".pdb"));
        EXPECT_TRUE(QFile::exists(dataHome + "/Trash/info/" + name + ".pdb.trashinfo"));
        // A trash folder path left empty would make "files/" relative and put the file here.
        EXPECT_FALSE(QFile::exists(QDir::current().filePath("files/" + name + ".pdb")));
    }
}

// A folder takes the place of the database file, so deleting it as a file fails without any change
// to permissions.
TEST_F(ViewCommands, ADeleteThatFailsSaysSoAndKeepsTheDatabaseOpen) {
    ASSERT_NE(OpenNew("Kept", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
    // Something that cannot be removed as a file stands at the path now.
    const QString path = PathOf("Kept");
    ASSERT_TRUE(QFile::remove(path));
    // The inner folder keeps the outer one from being empty, so removing it as an empty folder
    // would fail as well.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    CFileTrashDouble trash(TempFolder() + "/trash");
    trash.SetAvailable(false);
    Services().SetFileTrash(&trash);
    Messages().SetNextAnswer(EMessageAnswer::Yes);
    Run(cmd::kDelete);
    test::ProcessEvents();
    // Two messages: the question, answered with Yes, and then the report of the failure.
    EXPECT_EQ(Messages().Count(), 2);
    EXPECT_EQ(Messages().LastText(),
              "The database file could not be deleted. Check the file permissions.");
    // The path now names the folder, which must still be there.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Frame()->ShowsDatabase());
}

TEST_F(ViewCommands, OptionsRerenderEveryDateCellAndAreSaved) {
    ASSERT_NE(OpenNew("Dates", {{u"Name", kFieldText}, {u"When", kFieldDate}},
                      {{u"a", Day(2004, 1, 10)}, {u"b", Day(1999, 12, 31)}}),
              nullptr);
    EXPECT_EQ(View()->Model()->CellText(0, 1), "01/10/2004");
    // Resets the counts after the database is opened, so the check in the dialog sees just what
    // opening the dialog did.
    InputPanel().ResetCounts();
    EXPECT_TRUE(Run(cmd::kOptions, [&](QDialog& d) {
        EXPECT_EQ(static_cast<CTBLDialog&>(d).Title(), "Options");
        EXPECT_EQ(InputPanel().ShowCount(), 0) << "opens without the input panel";
        auto* longDates = test::FindById<CTBLButton>(&d, COptionsDlg::kLongDatesCheck);
        auto* editOnSelect = test::FindById<CTBLButton>(&d, COptionsDlg::kEditOnSelectCheck);
        EXPECT_EQ(longDates->text(), "Display dates in long format");
        EXPECT_EQ(editOnSelect->text(), "On select, go to Edit View");
        EXPECT_FALSE(longDates->isChecked());
        longDates->setChecked(true);
        editOnSelect->setChecked(true);
        test::PressOk(d);
    }));
    // Both rows are checked, because the new format has to reach each date cell and not just the
    // selected record.
    EXPECT_EQ(View()->Model()->CellText(0, 1), "January 10, 2004");
    EXPECT_EQ(View()->Model()->CellText(1, 1), "December 31, 1999");
    // Loaded from disk again, so the options are shown to be in the file and not merely in the
    // open database.
    auto stored = test::LoadDatabase(PathOf("Dates"));
    EXPECT_TRUE(stored->Info().GetLongDates());
    EXPECT_TRUE(stored->Info().GetEditOnSelect());

    EXPECT_TRUE(Run(cmd::kOptions, [](QDialog& d) {
        auto* longDates = test::FindById<CTBLButton>(&d, COptionsDlg::kLongDatesCheck);
        // The box starts from the stored option, now true. It is then cleared and the dialog
        // cancelled, which must leave both the database and the cells as they were.
        EXPECT_TRUE(longDates->isChecked());
        longDates->setChecked(false);
        test::PressCancel(d);
    }));
    EXPECT_TRUE(View()->Database()->Info().GetLongDates()) << "Cancel changes nothing";
    EXPECT_EQ(View()->Model()->CellText(0, 1), "January 10, 2004");
}

// First both ways of sending succeed and give the sender the database's path without a message.
// Then each failure result must lead to its own text.
TEST_F(ViewCommands, SendHandsTheFileToTheSenderAndSaysWhenItCannot) {
    ASSERT_NE(OpenNew("Mail Me", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
    Run(cmd::kSendEmail);
    Run(cmd::kSendInfrared);
    ASSERT_EQ(Sender().Requests().size(), 2u);
    EXPECT_EQ(Sender().Requests()[0].way, CFileSenderDouble::kEmail);
    EXPECT_EQ(Sender().Requests()[0].path, PathOf("Mail Me"));
    EXPECT_EQ(Sender().Requests()[1].way, CFileSenderDouble::kInfrared);
    EXPECT_EQ(Messages().Count(), 0) << "a started sender reports for itself";

    const struct {
        int command;
        ESendResult result;
        const char* text;
    } cases[] = {
        {cmd::kSendInfrared, ESendResult::Unavailable,
         "This system cannot send files by infrared. Files can be sent to nearby devices over "
         "Bluetooth once bluetooth-sendto is installed."},
        {cmd::kSendInfrared, ESendResult::Failed,
         "The Bluetooth file sender could not be started."},
        {cmd::kSendEmail, ESendResult::Unavailable,
         "This system cannot send files by e-mail: xdg-email is not installed."},
        {cmd::kSendEmail, ESendResult::Failed, "The mail program could not be started."},
        {cmd::kSendEmail, ESendResult::NoHandler,
         "This system cannot send files by e-mail: no mail program is set up. Install one (such "
         "as Thunderbird or Evolution) and make it the desktop's program for e-mail links."},
    };
    for (const auto& c : cases) {
        // Both results are set for each case, so the command picks the one it uses and the table
        // needs no column for the way of sending.
        Sender().SetEmailResult(c.result);
        Sender().SetInfraredResult(c.result);
        Run(c.command);
        EXPECT_EQ(Messages().LastText(), c.text);
    }
}

TEST_F(ViewCommands, EveryDialogOpensItsHelpAnchor) {
    // Declared before the dialogs, and so destroyed after them, because they hold its address.
    CTBLDatabase db;
    // The outcome of adding the column is dropped on purpose: this test is about the dialogs.
    db.Columns().AppendColumn(std::make_unique<CTBLColumn>(u"Name")).IgnoreError();
    CSortDlg sort(&db, nullptr);
    CFilterDlg filter(&db, nullptr);
    CFindDlg find(&db, nullptr);
    CChangePasswordDlg password(&db, nullptr);
    CDatabaseInfoDlg info(&db, nullptr);
    CEnterLockPasswordDlg lock(&db, 0, nullptr);
    COptionsDlg options(nullptr);
    const struct {
        CTBLDialog* dialog;
        const char* id;
        const char* title;
        const char* anchor;
    } cases[] = {
        {&sort, "139", "Sort Records", "Tabellan.htm#Sort_Records"},
        {&filter, "140", "Filter Records", "Tabellan.htm#Filter_Records"},
        {&find, "142", "Find Record", "Tabellan.htm#Find_Record"},
        {&password, "143", "Change Password", "Tabellan.htm#Change_Password"},
        {&info, "137", "Database Info", "Tabellan.htm#Database_Info"},
        {&lock, "138", "Password", "Tabellan.htm#Enter_Lock_Password"},
        {&options, "149", "Options", "Tabellan.htm#Database_Options"},
    };
    for (const auto& c : cases) {
        test::RunModal(*c.dialog, [](QDialog& d) {
            // Help must leave the dialog open; the reject that follows is what ends the modal run.
            test::PressHelp(d);
            EXPECT_TRUE(d.isVisible());
            d.reject();
        });
        EXPECT_EQ(c.dialog->objectName(), c.id);
        EXPECT_EQ(c.dialog->Title(), c.title);
        // Calling back() on an empty container is undefined, so the test stops here if no topic
        // was recorded.
        ASSERT_FALSE(Help().Topics().empty());
        EXPECT_EQ(Help().Topics().back(), c.anchor);
    }
    // As many topics as dialogs, so no press opened a second one.
    EXPECT_EQ(Help().Topics().size(), std::size(cases));
}
