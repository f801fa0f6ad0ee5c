// The Edit Record dialog's commands and the enabling of its toolbar.

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolBar>
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "editing/phone_dialer.h"
#include "editing/record_form.h"
#include "export/export_calendar_dlg.h"
#include "platform/dialer_double.h"
#include "platform/settings_store.h"
#include "tests/editing/edit_record_test.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/field_multi_line_edit.h"

namespace tabellan {
namespace {

using test::CColumnDef;

// Drives the Edit Record dialog through its commands, buttons and keys, then checks the toolbar,
// the stored records, the cursor position and the messages shown. Open() puts a dialog on a small
// in-memory database and keeps it in m_dialog, which the helpers read, so Enabled() and States()
// need an open dialog. Answers to questions are queued before the command that asks them, and
// message counts are read afterwards. The dialer's state is set before the dialog opens. Tests
// that open several dialogs mostly reset m_dialog in between.
class EditRecordDlgTest : public test::CEditRecordTest {
protected:
    // The returned reference is to the dialog owned by m_dialog, so it ends with the next Open()
    // or m_dialog.reset(). A negative row leaves the cursor where it is, which is how the
    // new-record tests call it.
    CEditRecordDlg& Open(CTBLDatabase& db, int row, bool newRecord = false) {
        return OpenDialog(db, row, newRecord);
    }
    // An id without an action fails the test through EXPECT_NE and then reads as disabled, so the
    // caller carries on without dereferencing null.
    bool Enabled(int id) const {
        QAction* action = test::FindAction(m_dialog.get(), id);
        EXPECT_NE(action, nullptr) << id;
        return action && action->isEnabled();
    }
    // "NDXPNEd": the enabled state of the seven buttons, upper case = enabled.
    QString States() const {
        // The table's order is the order of the letters in every expected string: New, Duplicate,
        // Delete, Previous, Next, Export to Calendar, Dial. "NDXpEcL" thus means that only
        // Previous and Export to Calendar are disabled.
        const struct {
            int id;
            char letter;
        } buttons[] = {{CEditRecordDlg::kNew, 'n'},    {CEditRecordDlg::kDuplicate, 'd'},
                       {CEditRecordDlg::kDelete, 'x'}, {CEditRecordDlg::kPrevious, 'p'},
                       {CEditRecordDlg::kNext, 'e'},   {CEditRecordDlg::kExportToCalendar, 'c'},
                       {CEditRecordDlg::kDial, 'l'}};
        QString out;
        for (const auto& b : buttons)
            out += Enabled(b.id) ? QChar(b.letter).toUpper() : QChar(b.letter);
        return out;
    }
};

// Builds one Text column with the values "name 0", "name 1" and so on, so a stored value tells
// which record it came from after deletes and copies. The suffix is a single character counted up
// from '0', so it is a digit only for counts up to 10.
std::unique_ptr<CTBLDatabase> Names(int count) {
    std::vector<std::vector<std::u16string>> records;
    for (int i = 0; i < count; ++i)
        records.push_back({u"name " + std::u16string(1, char16_t(u'0' + i))});
    return test::MakeDatabase({{u"Name", kFieldText, {}}}, records);
}

TEST_F(EditRecordDlgTest, ToolbarAndTitle) {
    auto db = Names(1);
    CEditRecordDlg& dlg = Open(*db, 0);
    EXPECT_EQ(dlg.objectName(), QStringLiteral("173"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Tabellan"));
    EXPECT_EQ(dlg.Title(), QStringLiteral("Edit Record"));
    EXPECT_EQ(dlg.HelpTopic(), QStringLiteral("Tabellan.htm#Edit_Record"));
    auto* toolbar = dlg.findChild<QToolBar*>(QStringLiteral("174"));
    ASSERT_NE(toolbar, nullptr);
    // Joining all actions into one string checks ids, tooltips and order together; an extra action
    // or a changed order fails the comparison too.
    QStringList entries;
    for (QAction* a : toolbar->actions())
        entries << a->objectName() + "=" + a->toolTip();
    EXPECT_EQ(entries.join(' '),
              QStringLiteral("32825=New 32826=Duplicate 32815=Delete 32816=Previous 32817=Next "
                             "32831=Export to Calendar 32845=Dial"));
    // The topic is checked twice: above as the dialog reports it, here as the help service
    // receives it, exactly once.
    test::PressHelp(dlg);
    ASSERT_EQ(Help().Topics().size(), 1u);
    EXPECT_EQ(Help().Topics()[0], QStringLiteral("Tabellan.htm#Edit_Record"));
}

TEST_F(EditRecordDlgTest, PreviousAndNextFollowThePosition) {
    // The first three cases put the record at the start, middle and end of three; the last has a
    // single record, where neither direction is possible. Export to Calendar stays off throughout
    // because Names() has no Date column.
    struct Case {
        int count;
        int row;
        const char* states;
    } cases[] = {
        {3, 0, "NDXpEcL"},
        {3, 1, "NDXPEcL"},
        {3, 2, "NDXPecL"},
        {1, 0, "NDXpecL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto db = Names(c.count);
        Open(*db, c.row);
        EXPECT_EQ(States(), QString::fromLatin1(c.states));
        m_dialog.reset();
    }
    auto db = Names(3);
    CEditRecordDlg& dlg = Open(*db, 1);
    // From row 1, Next reaches 2, the last row, and Next goes off; two Previous steps then reach
    // 0, where Previous goes off and Next is on again.
    dlg.RunCommand(CEditRecordDlg::kNext);
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 2);
    EXPECT_EQ(States(), QStringLiteral("NDXPecL"));
    dlg.RunCommand(CEditRecordDlg::kPrevious);
    dlg.RunCommand(CEditRecordDlg::kPrevious);
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 0);
    EXPECT_EQ(States(), QStringLiteral("NDXpEcL"));
    auto* edit = dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), QStringLiteral("name 0"));
}

// A long Text value opens at its first line, in every record shown.
TEST_F(EditRecordDlgTest, ALongTextOpensAtItsStart) {
    // Eighty lines, lettered A to Z and round again, are meant to be more than the editor can
    // show, so a wrong scroll position would be visible. Both records hold the same long text and
    // differ only in Name.
    std::u16string lines;
    for (int i = 0; i < 80; ++i)
        lines += u"line " + std::u16string(1, char16_t(u'A' + i % 26)) + u"\r\n";
    auto db = test::MakeDatabase({{u"Notes", kFieldText, {}}, {u"Name", kFieldText, {}}},
                                 {{lines, u"a"}, {lines, u"b"}});
    CEditRecordDlg& dlg = Open(*db, 0);
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* edit = dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0));
    ASSERT_NE(edit, nullptr);
    // Two scroll positions matter: that of the form, which holds all the fields, and that of the
    // text editor inside it. Both must be at 0, with the text cursor at the start.
    auto* form = test::FindById<QAbstractScrollArea>(&dlg, 188);
    ASSERT_NE(form, nullptr);
    for (int record = 0; record < 2; ++record) {
        // Pending events run first, so that scrolling queued while the record was loaded has
        // happened before the positions are read. The loop checks record 0, steps on, and checks
        // record 1.
        test::ProcessEvents();
        EXPECT_EQ(form->verticalScrollBar()->value(), 0) << record;
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << record;
        EXPECT_EQ(edit->textCursor().position(), 0) << record;
        dlg.RunCommand(CEditRecordDlg::kNext);
    }
}

TEST_F(EditRecordDlgTest, NewRecordModeDisablesTheRecordCommands) {
    auto db = Names(2);
    // In new-record mode only New and Dial are on, although the database has two records to move
    // between.
    Open(*db, -1, true);
    EXPECT_EQ(States(), QStringLiteral("NdxpecL"));
    m_dialog.reset();
    // Without a dialer the only difference is the last letter, 'L' to 'l', and opening the dialog
    // reports nothing to the user.
    m_dialer.SetState(EDialerState::Missing);
    Open(*db, -1, true);
    EXPECT_EQ(States(), QStringLiteral("Ndxpecl"));
    EXPECT_EQ(Messages().Count(), 0);
}

TEST_F(EditRecordDlgTest, NewTwiceAsksBeforeCommitting) {
    auto db = Names(1);
    CEditRecordDlg& dlg = Open(*db, 0);
    auto* edit = dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0));
    edit->SetText(QStringLiteral("changed"));
    // An existing record is stored as typed, "changed" with a small c, while the new record
    // further down is capitalised.
    dlg.RunCommand(CEditRecordDlg::kNew);  // commits the shown record, no question
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_EQ(test::Stored(*db, 0, 0), u"changed");
    EXPECT_TRUE(dlg.IsNewRecord());
    EXPECT_EQ(edit->Text(), QString());

    edit->SetText(QStringLiteral("first"));
    // The question comes only when New is run on a new record that is still unsaved. Cancel must
    // leave the count at 1 and the typed text in the editor.
    Messages().SetNextAnswer(EMessageAnswer::Cancel);
    dlg.RunCommand(CEditRecordDlg::kNew);
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Messages().Shown()[0].buttons, EMessageButtons::OkCancel);
    EXPECT_EQ(Messages().Shown()[0].icon, EMessageIcon::Question);
    EXPECT_EQ(db->Records().GetRecordCount(), 1);  // declined: still on screen, not stored
    EXPECT_EQ(edit->Text(), QStringLiteral("first"));

    Messages().SetNextAnswer(EMessageAnswer::Ok);
    dlg.RunCommand(CEditRecordDlg::kNew);
    // After OK the first new record is stored at index 1 and the editor is empty again for a
    // second one.
    ASSERT_EQ(db->Records().GetRecordCount(), 2);
    EXPECT_EQ(test::Stored(*db, 1, 0), u"First");  // auto-capitalised: a new record
    EXPECT_EQ(edit->Text(), QString());
    test::PressCancel(dlg);  // the second new record is not stored
    EXPECT_EQ(db->Records().GetRecordCount(), 2);
}

TEST_F(EditRecordDlgTest, DeleteAsksUnlessConfirmationIsOff) {
    auto db = Names(3);
    Open(*db, 1);
    // Answering No must leave all three records and the dialog in place, so the same dialog can be
    // asked again below.
    Messages().SetNextAnswer(EMessageAnswer::No);
    m_dialog->RunCommand(CEditRecordDlg::kDelete);
    EXPECT_EQ(Messages().LastText(),
              QStringLiteral("Are you sure that you want to delete this record?"));
    EXPECT_EQ(Messages().Shown().back().buttons, EMessageButtons::YesNo);
    EXPECT_EQ(db->Records().GetRecordCount(), 3);
    EXPECT_TRUE(m_dialog->isVisible());

    Messages().SetNextAnswer(EMessageAnswer::Yes);
    m_dialog->RunCommand(CEditRecordDlg::kDelete);
    EXPECT_FALSE(m_dialog->isVisible());
    // A delete closes the dialog as Accepted, not Rejected. Record 1 is gone, so "name 2" moves
    // from index 2 to index 1.
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    ASSERT_EQ(db->Records().GetRecordCount(), 2);
    EXPECT_EQ(test::Stored(*db, 1, 0), u"name 2");

    // With the setting at 0 the delete goes through without a question. Row 0, "name 0", goes, and
    // "name 2" is the one record left.
    Settings().WriteInt(QString::fromLatin1(settings::kConfirmRecDelete), 0);
    Messages().Clear();
    Open(*db, 0);
    m_dialog->RunCommand(CEditRecordDlg::kDelete);
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_FALSE(m_dialog->isVisible());
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    EXPECT_EQ(test::Stored(*db, 0, 0), u"name 2");
}

TEST_F(EditRecordDlgTest, DeleteDoesNotCommitTheForm) {
    auto db = Names(2);
    Settings().WriteInt(QString::fromLatin1(settings::kConfirmRecDelete), 0);
    Open(*db, 0);
    dynamic_cast<CFieldMultiLineEdit*>(m_dialog->Form()->FieldControl(0))
        ->SetText(QStringLiteral("lost"));
    m_dialog->RunCommand(CEditRecordDlg::kDelete);
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    // The former record 1 now sits at index 0, so a commit of the form after the delete would show
    // up here as "lost" in place of "name 1".
    EXPECT_EQ(test::Stored(*db, 0, 0), u"name 1");
}

TEST_F(EditRecordDlgTest, CancelWithoutChangesEndsAtOnce) {
    auto db = Names(1);
    Open(*db, 0);
    // The key goes to the field, not to the dialog, so this also checks that Escape gets from a
    // field to the dialog.
    test::Key(m_dialog->Form()->FieldControl(0), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Messages().Count(), 0);
}

// Escape (or the banner's "x") after typing asks what becomes of the
// changes: Save stores them, Discard drops them, Cancel goes back to them.
TEST_F(EditRecordDlgTest, CancelWithTypedChangesAsksSaveDiscardOrCancel) {
    // Each case gives the answer, whether the dialog stays open, and what record 0 holds
    // afterwards. Only Save changes the stored value; only Cancel keeps the dialog open.
    const struct {
        EMessageAnswer answer;
        bool open;
        std::u16string stored;
    } cases[] = {
        {EMessageAnswer::Cancel, true, u"name 0"},
        {EMessageAnswer::Discard, false, u"name 0"},
        {EMessageAnswer::Save, false, u"name 0!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Messages().Clear();
        auto db = Names(1);
        db->Info().SetEditOnSelect(true);
        Open(*db, 0);
        auto* edit = dynamic_cast<CFieldMultiLineEdit*>(m_dialog->Form()->FieldControl(0));
        test::Focus(edit);
        // The cursor goes to the end so that the typed "!" makes "name 0!"; elsewhere in the text
        // it would not match the expected values.
        edit->moveCursor(QTextCursor::End);
        test::Type(edit, QStringLiteral("!"));
        // The answer must be queued before Escape, because the question is asked and answered
        // while the key is handled.
        Messages().SetNextAnswer(c.answer);
        test::Key(edit, Qt::Key_Escape);
        ASSERT_EQ(Messages().Count(), 1);
        EXPECT_EQ(Messages().LastText(), QString::fromUtf8(CEditRecordDlg::kKeepChangesQuestion));
        EXPECT_EQ(Messages().Shown()[0].buttons, EMessageButtons::SaveDiscardCancel);
        EXPECT_EQ(m_dialog->isVisible(), c.open);
        EXPECT_EQ(test::Stored(*db, 0, 0), c.stored);
        if (c.open) {
            EXPECT_EQ(edit->Text(), QStringLiteral("name 0!")) << "the changes stay on screen";
            test::PressCancel(*m_dialog);  // asks again (answered Cancel by default)
            EXPECT_TRUE(m_dialog->isVisible());
        }
        m_dialog.reset();
    }
}

TEST_F(EditRecordDlgTest, DialStaysDisabledAfterNewWithoutADialer) {
    auto db = test::MakeDatabase({{u"Name", kFieldText, {}}, {u"Phone", kFieldPhone, {}}},
                                 {{u"ann", u"555"}});
    m_dialer.SetState(EDialerState::Missing);
    Open(*db, 0);
    EXPECT_FALSE(Enabled(CEditRecordDlg::kDial));
    // New refreshes the buttons, and must not turn Dial on when there is no dialer. The second
    // half repeats the steps with a ready dialer, where Dial has to be on.
    m_dialog->RunCommand(CEditRecordDlg::kNew);
    EXPECT_FALSE(Enabled(CEditRecordDlg::kDial));
    m_dialog.reset();
    m_dialer.SetState(EDialerState::Ready);
    Open(*db, 0);
    m_dialog->RunCommand(CEditRecordDlg::kNew);
    EXPECT_TRUE(Enabled(CEditRecordDlg::kDial));
}

TEST_F(EditRecordDlgTest, DuplicateKeepsTheButtonStates) {
    auto db = Names(1);
    Open(*db, 0);
    m_dialog->RunCommand(CEditRecordDlg::kDuplicate);
    ASSERT_EQ(db->Records().GetRecordCount(), 2);
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 1);
    // The cursor is now on the copy, the second of two records, yet Previous stays off: Duplicate
    // leaves the buttons as they were for the original.
    EXPECT_EQ(States(), QStringLiteral("NDXpecL"));
    // The dialog was given a plain pointer to this database, so it is closed before the assignment
    // below frees the database.
    m_dialog.reset();

    db = Names(3);
    CEditRecordDlg& dlg = Open(*db, 1);
    dlg.RunCommand(CEditRecordDlg::kDuplicate);
    ASSERT_EQ(db->Records().GetRecordCount(), 4);
    // The copy is appended at index 3, not placed next to its original at index 1. Next stays
    // enabled from row 1 although the copy is the last record.
    EXPECT_EQ(test::Stored(*db, 3, 0), u"name 1");
    EXPECT_EQ(States(), QStringLiteral("NDXPEcL"));
    // Next on the copy commits it, finds no next record and disables itself.
    dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0))
        ->SetText(QStringLiteral("copy"));
    dlg.RunCommand(CEditRecordDlg::kNext);
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 3);
    EXPECT_EQ(test::Stored(*db, 3, 0), u"copy");
    EXPECT_EQ(test::Stored(*db, 1, 0), u"name 1");
    EXPECT_FALSE(Enabled(CEditRecordDlg::kNext));
}

TEST_F(EditRecordDlgTest, DatedFieldCountDecidesExportToCalendar) {
    // The export opens for the shown record; the test notes its position and
    // closes it.
    std::vector<std::pair<int, int>> exported;
    // Call this before the command that opens the dialog: a modal dialog holds the command until
    // it is closed, and this handler is what closes it.
    const auto noteExport = [&] {
        return test::WhenModalShown([&](QDialog& d) {
            if (auto* dlg = qobject_cast<CExportCalendarDlg*>(&d))
                exported.push_back({1, dlg->RecordPosition()});
            d.reject();
        });
    };
    // No Date field: disabled.
    auto plain = Names(1);
    Open(*plain, 0);
    EXPECT_EQ(m_dialog->DatedFieldCount(), 0);
    EXPECT_FALSE(Enabled(CEditRecordDlg::kExportToCalendar));
    m_dialog.reset();

    // Record 0 has two empty dates and record 1 has only Start filled. The count is of fields with
    // a value, not of Date columns, so it begins at 0 here.
    auto db = test::MakeDatabase({{u"Start", kFieldDate, {}}, {u"End", kFieldDate, {}}},
                                 {{u"", u""}, {u"100", u""}});
    db->Info().SetEditOnSelect(true);
    CEditRecordDlg& dlg = Open(*db, 0);
    EXPECT_EQ(dlg.DatedFieldCount(), 0);
    EXPECT_FALSE(Enabled(CEditRecordDlg::kExportToCalendar));
    // The user picks a date.
    auto* start = dynamic_cast<CFieldDateTimeCtrl*>(dlg.Form()->FieldControl(0));
    test::Focus(start);
    // The year: a step that is possible whatever today's month.
    start->setCurrentSection(QDateTimeEdit::YearSection);
    test::Key(start, Qt::Key_PageUp);
    EXPECT_TRUE(start->HasValue());
    EXPECT_EQ(dlg.DatedFieldCount(), 1);
    EXPECT_TRUE(Enabled(CEditRecordDlg::kExportToCalendar));
    const auto shown = noteExport();
    dlg.RunCommand(CEditRecordDlg::kExportToCalendar);  // commits, then exports
    EXPECT_TRUE(*shown);
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].second, 0);
    // Start was empty in the database, so a value here shows that the picked date was stored
    // although OK was never pressed.
    EXPECT_FALSE(test::Stored(*db, 0, 0).empty());
    EXPECT_TRUE(dlg.isVisible());

    // Record 1 has its own Start value, so the count is taken again for the record shown and is 1
    // once more.
    dlg.RunCommand(CEditRecordDlg::kNext);
    EXPECT_EQ(dlg.DatedFieldCount(), 1);
    EXPECT_TRUE(Enabled(CEditRecordDlg::kExportToCalendar));
    dlg.Form()->FieldControl(0)->setFocus();
    dynamic_cast<CFieldDateTimeCtrl*>(dlg.Form()->FieldControl(0))->SetDateValue(std::nullopt);
    // The value is set from code here, not by a key, and the recount is then called directly.
    // Clearing the only filled date brings the count from 1 to 0 and turns the button off.
    dynamic_cast<CFieldDateTimeCtrl*>(dlg.Form()->FieldControl(0))->UpdateDatedFieldCount();
    EXPECT_EQ(dlg.DatedFieldCount(), 0);
    EXPECT_FALSE(Enabled(CEditRecordDlg::kExportToCalendar));
}

TEST_F(EditRecordDlgTest, ExportInNewRecordModeStoresTheRecordOnce) {
    // The option makes a new record open with a date already in Start, so the export is enabled
    // before anything is typed.
    auto db = test::MakeDatabase(
        {{u"Start", kFieldDate,
          [](CTBLColumn& c) { c.OptionsAs<CDateOptions>()->m_defaultCurrentDate = 1; }}},
        {{u"1"}});
    CEditRecordDlg& dlg = Open(*db, -1, true);
    ASSERT_TRUE(Enabled(CEditRecordDlg::kExportToCalendar));
    const auto shown = test::WhenModalShown([](QDialog& d) { d.reject(); });
    dlg.RunCommand(CEditRecordDlg::kExportToCalendar);
    EXPECT_TRUE(*shown);
    EXPECT_EQ(db->Records().GetRecordCount(), 2);
    // The export has stored the record and ended new-record mode. OK then finds an existing
    // record, and the count stays at 2 instead of going to 3.
    EXPECT_FALSE(dlg.IsNewRecord());
    test::PressOk(dlg);
    EXPECT_EQ(db->Records().GetRecordCount(), 2);
}

TEST_F(EditRecordDlgTest, FullDatabaseKeepsTheNewRecordOnScreen) {
    auto db = Names(1);
    // Fills the database until it accepts no more records; CanAddRecords() ends the loop, and the
    // result of each add is not looked at.
    while (db->Records().CanAddRecords(1))
        db->Changes().AddRecord(db->Changes().BuildRecord({u"x"})).IgnoreError();
    CEditRecordDlg& dlg = Open(*db, -1, true);
    dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0))
        ->SetText(QStringLiteral("mine"));
    // Cleared so that the count below covers only what OK shows: one message, with the dialog
    // still open and the typed text kept.
    Messages().Clear();
    test::PressOk(dlg);
    EXPECT_EQ(Messages().LastText(), QString::fromUtf8(msg::kDatabaseFull));
    EXPECT_EQ(Messages().Count(), 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0))->Text(),
              QStringLiteral("mine"));
}

TEST_F(EditRecordDlgTest, CharactersTheCodePageCannotHoldKeepTheFormOpen) {
    auto db = test::MakeDatabase({{u"Town", kFieldText, {}}}, {{u"Paris"}});
    CEditRecordDlg& dlg = Open(*db, 0);
    auto* town = dynamic_cast<CFieldMultiLineEdit*>(dlg.Form()->FieldControl(0));
    ASSERT_NE(town, nullptr);
    dlg.Form()->LeaveViewing();
    // The characters are written as UTF-8 bytes. A \x escape takes in every hex digit after it, so
    // the "-" after \xBF matters: a letter from a to f there would become part of the escape.
    town->SetText(QString::fromUtf8("L'Ha\xC3\xBF-les-Roses \xCE\xA9"));
    Messages().Clear();
    test::PressOk(dlg);
    ASSERT_EQ(Messages().Count(), 1);
    // The message names the field and lists the refused characters in the order of the text, each
    // with its code point and Unicode name.
    EXPECT_EQ(
        Messages().LastText(),
        QString::fromUtf8("The field \"Town\" cannot hold \"\xC3\xBF\" (U+00FF LATIN SMALL "
                          "LETTER Y WITH DIAERESIS), \"\xCE\xA9\" (U+03A9 GREEK CAPITAL LETTER "
                          "OMEGA): the database's code page (WINDOWS-1252) has no place for "
                          "them. Change them to store the record."));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(test::Stored(*db, 0, 0), u"Paris");
    // Changed to what it can hold, the record is stored.
    town->SetText(QStringLiteral("L'Hay-les-Roses"));
    test::PressOk(dlg);
    EXPECT_EQ(test::Stored(*db, 0, 0), u"L'Hay-les-Roses");
}

TEST_F(EditRecordDlgTest, TheFormReturnsARefusalAndTheDialogShowsItThenFocusesTheField) {
    auto db = test::MakeDatabase({{u"Name", kFieldText, {}}, {u"Town", kFieldText, {}}},
                                 {{u"Ann", u"Paris"}});
    db->Info().SetEditOnSelect(true);
    CEditRecordDlg& dlg = Open(*db, 0);
    QWidget* name = dlg.Form()->FieldControl(0);
    QWidget* town = dlg.Form()->FieldControl(1);
    dynamic_cast<CFieldMultiLineEdit*>(town)->SetText(QString::fromUtf8("\xCE\xA9"));
    const QString expected = QString::fromUtf8(
        "The field \"Town\" cannot hold \"\xCE\xA9\" (U+03A9 GREEK CAPITAL LETTER OMEGA): the "
        "database's code page (WINDOWS-1252) has no place for them. Change them to store the "
        "record.");
    Messages().Clear();

    // The form itself shows nothing and stores nothing: it says why, and where.
    const CRecordForm::CCommit commit = dlg.Form()->CommitRecord();
    EXPECT_TRUE(commit.Refused());
    EXPECT_EQ(commit.message, expected);
    EXPECT_EQ(commit.focus, town);
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_EQ(test::Stored(*db, 0, 1), u"Paris");

    // The dialog shows the message, then the field takes the focus.
    test::Focus(name);
    test::PressOk(dlg);
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Messages().LastText(), expected);
    EXPECT_EQ(QApplication::focusWidget(), town);
    EXPECT_TRUE(dlg.isVisible());
}

}  // namespace
}  // namespace tabellan
