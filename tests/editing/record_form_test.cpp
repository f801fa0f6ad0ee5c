// The record form inside the real Edit Record dialog: row geometry, the
// viewing and editing states, scrolling, and loading and committing every
// field type.

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "editing/link_button.h"
#include "editing/phone_dialer.h"
#include "editing/record_form.h"
#include "number_text.h"
#include "platform/dialer_double.h"
#include "sequence_rule.h"
#include "tests/editing/edit_record_test.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

using test::CColumnDef;

// Opens the Edit Record dialog on small databases and checks its form from both ends: what the
// controls show after a load, and what text the record holds after a commit. A test makes its
// database, sets options such as edit on select, and then calls Open, because the form starts in
// the state those options ask for. Controls are reached by field index and driven by keys, direct
// setters or dialog commands. The dialog lives in the fixture, so the loops that open one per case
// reset it before the next.
class RecordFormTest : public test::CEditRecordTest {
protected:
    // Opens the dialog on record `row` of `db` (or a new record).
    CRecordForm* Open(CTBLDatabase& db, int row, bool newRecord = false) {
        return OpenDialog(db, row, newRecord).Form();
    }
    // Gives null when the control is not a T, so using the result also checks which class the form
    // made for that field type.
    template <typename T>
    T* Control(int field) {
        return dynamic_cast<T*>(m_dialog->Form()->FieldControl(field));
    }
};

// The order matters: the geometry, load and commit tests index their tables by position here. The
// three types with a link button have to stay last, since the geometry test looks for the buttons
// at rows 7, 8 and 9.
std::vector<CColumnDef> EveryType() {
    return {
        {u"Notes", kFieldText, {}},
        {u"Amount", kFieldNumber, {}},
        {u"No", kFieldSequence, {}},
        {u"Done", kFieldCheckbox, {}},
        {u"Day", kFieldDate, {}},
        {u"At", kFieldTime, {}},
        {u"Colour", kFieldList,
         [](CTBLColumn& c) {
             c.OptionsAs<CListOptions>()->m_items = {u"red", u"green"};
         }},
        {u"Phone", kFieldPhone, {}},
        {u"Mail", kFieldEMail, {}},
        {u"Web", kFieldWebUrl, {}},
    };
}

// Rows build up from y 3, each starting 2 pixels below the control before it. The text field is 69
// high, so the second row is at 3 + 69 + 2 = 74; one-line fields are 23 high and follow in steps
// of 25. A checkbox is 21 high but sits 2 down in its row, at 126 in row 124, which keeps the
// step.
TEST_F(RecordFormTest, RowGeometryOfEveryType) {
    auto db = test::MakeDatabase(EveryType(), {{}});
    CRecordForm* form = Open(*db, 0);
    const int w = form->viewport()->width();
    ASSERT_GT(w, 150);
    struct Row {
        int y;
        QRect control;
        QRect label;
    };
    // A full control runs from x 79 to 18 short of the right edge. Beside a link button it ends at
    // w - 39, leaving one pixel free before the button at w - 38.
    const int full = w - 18 - 79;
    const Row rows[] = {
        {3, QRect(79, 3, full, 69), QRect(2, 4, 75, 57)},               // Text
        {74, QRect(79, 74, full, 23), QRect(2, 75, 73, 15)},            // Number
        {99, QRect(79, 99, full, 23), QRect(2, 100, 73, 15)},           // Sequence
        {124, QRect(79, 126, full, 21), QRect(2, 125, 73, 15)},         // Checkbox
        {149, QRect(79, 149, full, 23), QRect(2, 150, 73, 15)},         // Date
        {174, QRect(79, 174, full, 23), QRect(2, 175, 73, 15)},         // Time
        {199, QRect(79, 199, full, 23), QRect(2, 200, 73, 15)},         // List
        {224, QRect(79, 224, w - 39 - 79, 23), QRect(2, 225, 73, 15)},  // Phone
        {249, QRect(79, 249, w - 39 - 79, 23), QRect(2, 250, 73, 15)},  // E-Mail
        {274, QRect(79, 274, w - 39 - 79, 23), QRect(2, 275, 73, 15)},  // Web URL
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        QWidget* control = test::FindById(m_dialog.get(), 100 + i);
        ASSERT_EQ(control, form->FieldControl(i));
        EXPECT_EQ(control->geometry(), rows[i].control);
        EXPECT_EQ(form->FieldLabel(i)->geometry(), rows[i].label);
        EXPECT_EQ(form->FieldLabel(i)->text(),
                  QString::fromStdU16String(db->Columns().GetColumn(i)->GetName()));
    }
    // Link buttons 500, 501, 502 beside Phone, E-Mail and Web URL, 24 x 23.
    for (int i = 0; i < 3; ++i) {
        CLinkButton* link = form->LinkButton(7 + i);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->objectName(), QString::number(500 + i));
        EXPECT_EQ(link->geometry(), QRect(w - 38, rows[7 + i].y, 24, 23));
        EXPECT_EQ(link->Edit(), form->FieldControl(7 + i));
    }
    // The last row starts at 274, is 23 high and has 2 pixels below it, which makes 299. The
    // scroll range is the part that does not fit, or zero.
    EXPECT_EQ(form->ContentHeight(), 299);
    EXPECT_EQ(form->verticalScrollBar()->maximum(), qMax(0, 299 - form->viewport()->height()));
}

// With the dialer missing, the edit takes back the button's room: w - 97 is w - 18 - 79, as for a
// number, where a linked edit has w - 118. LinkButton is then null for the row.
TEST_F(RecordFormTest, PhoneRowWithoutDialerHasNoButton) {
    m_dialer.SetState(EDialerState::Missing);
    auto db = test::MakeDatabase({{u"Phone", kFieldPhone, {}}}, {{u"5551234"}});
    CRecordForm* form = Open(*db, 0);
    EXPECT_EQ(form->FieldControl(0)->geometry(), QRect(79, 3, form->viewport()->width() - 97, 23));
    EXPECT_EQ(form->LinkButton(0), nullptr);
    EXPECT_EQ(Messages().Count(), 0);  // asked without messages
}

// One text row needs 3 + 69 + 2 = 74 pixels and fits in the view, so a request for 50 is clamped
// to 0.
TEST_F(RecordFormTest, SingleTextFieldDoesNotScroll) {
    auto db = test::MakeDatabase({{u"Notes", kFieldText, {}}}, {{u"x"}});
    CRecordForm* form = Open(*db, 0);
    EXPECT_EQ(form->ContentHeight(), 74);
    form->ScrollTo(50);
    EXPECT_EQ(form->ScrollPosition(), 0);
}

// Twelve text rows in steps of 71 give a content height of 3 + 12 * 71 = 855, more than the view
// holds. With editOnSelect false an existing record opens in the viewing state, with true in the
// editing state.
std::unique_ptr<CTBLDatabase> ManyTextFields(bool editOnSelect) {
    std::vector<CColumnDef> columns;
    for (int i = 0; i < 12; ++i)
        columns.push_back({u"Field " + std::u16string(1, char16_t(u'A' + i)), kFieldText, {}});
    auto db = test::MakeDatabase(columns, {{u"a", u"b"}});
    db->Info().SetEditOnSelect(editOnSelect);
    return db;
}

// While viewing, Up and Down scroll by 5 pixels and leave the focus alone: Down, Down, Up ends at
// 5 + 5 - 5 = 5. The click further down must end the state for all the controls, not just for the
// one it hits.
TEST_F(RecordFormTest, ViewingStateIsReadOnlyAndKeysScroll) {
    auto db = ManyTextFields(false);
    CRecordForm* form = Open(*db, 0);
    ASSERT_TRUE(form->IsViewing());
    auto* first = Control<CFieldMultiLineEdit>(0);
    EXPECT_TRUE(first->ReadOnlyFlag());
    EXPECT_TRUE(first->HardwareKeysFlag());
    test::Focus(first);
    // Keys without a character of their own do not start editing.
    test::Key(first, Qt::Key_Shift);
    test::Key(first, Qt::Key_Right);
    EXPECT_TRUE(form->IsViewing());
    EXPECT_EQ(first->Text(), QStringLiteral("a"));

    const int c = form->ContentHeight();
    const int h = form->viewport()->height();
    ASSERT_GT(c, h);
    test::Key(first, Qt::Key_Down);
    EXPECT_EQ(form->ScrollPosition(), 5);
    test::Key(first, Qt::Key_Down);
    test::Key(first, Qt::Key_Up);
    EXPECT_EQ(form->ScrollPosition(), 5);
    EXPECT_TRUE(first->hasFocus());
    // 400 steps of 5 ask for 2000 pixels, more than the 855 of content, so the run surely reaches
    // the limit.
    for (int i = 0; i < 400; ++i)
        test::Key(first, Qt::Key_Down);
    EXPECT_EQ(form->ScrollPosition(), c - h);  // never past C - h
    // Control geometry is relative to the viewport, so the first row moves up by the scroll
    // position.
    EXPECT_EQ(first->geometry().top(), 3 - (c - h));

    // The first tap switches the whole form to editing and focuses the field.
    form->ScrollTo(0);
    auto* second = Control<CFieldMultiLineEdit>(1);
    test::Click(second->viewport());
    EXPECT_FALSE(form->IsViewing());
    EXPECT_TRUE(second->hasFocus());
    for (int i = 0; i < form->RowCount(); ++i)
        EXPECT_FALSE(dynamic_cast<CFieldControl*>(form->FieldControl(i))->ReadOnlyFlag());
    test::Type(second, QStringLiteral("!"));
    EXPECT_TRUE(second->Text().contains(QLatin1Char('!')));
}

TEST_F(RecordFormTest, EditingStateKeysMoveTheFocusAndScrollItIntoView) {
    auto db = ManyTextFields(true);
    CRecordForm* form = Open(*db, 0);
    ASSERT_FALSE(form->IsViewing());
    test::Focus(form->FieldControl(0));
    const int h = form->viewport()->height();
    bool scrolled = false;
    for (int i = 1; i < form->RowCount(); ++i) {
        SCOPED_TRACE(i);
        QWidget* next = form->FieldControl(i);
        // Position and visibility are read before the key is sent, because the scrolling it causes
        // changes both.
        const int before = form->ScrollPosition();
        const bool wasVisible = form->viewport()->rect().contains(next->geometry());
        test::Key(QApplication::focusWidget(), Qt::Key_Down);
        test::ProcessEvents();
        EXPECT_TRUE(next->hasFocus());
        if (wasVisible) {
            EXPECT_EQ(form->ScrollPosition(), before);
        } else {
            scrolled = true;
            // Its top comes to the top of the view, within the clamp.
            const int contentTop = 3 + i * 71;
            // Field 5 starts at 3 + 5 * 71 = 358 and can come to the top. Field 11 starts at 784
            // and cannot: in a view 300 high the position would stop at 855 - 300 = 555.
            EXPECT_EQ(form->ScrollPosition(), qMin(contentTop, form->ContentHeight() - h));
        }
    }
    // Without this the test would also pass in a view tall enough for all rows, where the
    // scrolling branch is not reached.
    EXPECT_TRUE(scrolled);
    test::Key(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(form->FieldControl(form->RowCount() - 2)->hasFocus());
}

// A lower view widens the scroll range, so position 100 may stay. At a height of 2000 all 855
// pixels fit, the range is empty and the position has to fall back to 0.
TEST_F(RecordFormTest, ResizeKeepsTheScrollPositionWithinTheNewRange) {
    auto db = ManyTextFields(true);
    CRecordForm* form = Open(*db, 0);
    form->ScrollTo(100);
    const int c = form->ContentHeight();
    m_dialog->resize(m_dialog->width(), m_dialog->height() - 100);  // the input panel opens
    test::ProcessEvents();
    EXPECT_EQ(form->ScrollPosition(), 100);
    EXPECT_EQ(form->verticalScrollBar()->maximum(), c - form->viewport()->height());
    m_dialog->resize(m_dialog->width() + 60, 2000);  // taller than the content
    test::ProcessEvents();
    EXPECT_EQ(form->ScrollPosition(), 0);
    // The rows follow the width.
    EXPECT_EQ(form->FieldControl(0)->geometry().right() + 1, form->viewport()->width() - 18);
}

// A date is a count of days from 1 January 1904: 100 years of 365 days plus 25 leap days make
// 36525 the first day of 2004. A time is a count of seconds: 13 * 3600 + 30 * 60 = 48600 is 13:30.
// Ja counts as checked, and GR is enough to find the item green.
TEST_F(RecordFormTest, LoadsEveryType) {
    auto db = test::MakeDatabase(
        EveryType(), {{u"one\ntwo", u"12.5", u"7", u"Ja", u"36525", u"48600", u"GR", u"5551234567",
                       u"ann@example.com", u"example.com"}});
    Open(*db, 0);
    EXPECT_EQ(Control<CFieldMultiLineEdit>(0)->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(Control<CFieldEdit>(1)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(Control<CFieldEdit>(2)->text(), QStringLiteral("7"));
    EXPECT_TRUE(Control<CTBLButton>(3)->isChecked());
    EXPECT_EQ(Control<CFieldDateTimeCtrl>(4)->DateValue(), QDate(2004, 1, 1));
    EXPECT_EQ(Control<CFieldDateTimeCtrl>(5)->TimeValue(), QTime(13, 30));
    EXPECT_EQ(Control<CTBLComboBox>(6)->currentText(), QStringLiteral("green"));
    EXPECT_EQ(Control<CFieldEdit>(7)->text(), QStringLiteral("(555) 123-4567"));
    EXPECT_EQ(Control<CFieldEdit>(8)->text(), QStringLiteral("ann@example.com"));
    EXPECT_EQ(Control<CFieldEdit>(9)->text(), QStringLiteral("example.com"));
    EXPECT_EQ(m_dialog->focusWidget(), m_dialog->Form()->FieldControl(0));
}

// A list value selects the first item that begins with it, ignoring case: app picks Apple at index
// 1 although the next item is exactly app. The reverse does not count, so "apple pie" matches
// neither. Index 0 is the empty entry, which puts item n at n + 1.
TEST_F(RecordFormTest, CheckboxAndListLoading) {
    auto db = test::MakeDatabase({{u"Done", kFieldCheckbox, {}},
                                  {u"Fruit", kFieldList,
                                   [](CTBLColumn& c) {
                                       c.OptionsAs<CListOptions>()->m_items = {u"Apple", u"app"};
                                   }}},
                                 {{u"true", u"app"},
                                  {u"TRUE", u""},
                                  {u"1", u"APPLE"},
                                  {u"YES", u"apple pie"},
                                  {u"", u"x"},
                                  {u"no", u"a"},
                                  {u"false", u"Ap"}});
    struct Case {
        bool checked;
        int listIndex;  // 3: the extra entry of a value that is not an item
    } cases[] = {{true, 1}, {true, 0}, {true, 1}, {true, 3}, {false, 3}, {false, 1}, {false, 1}};
    CRecordForm* form = Open(*db, 0);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        db->Cursor().GoToRecord(row);
        // The same form is loaded again for each record, so nothing may be left over: rows 3 and 4
        // need an extra entry, and row 5 expects the count back at 3.
        form->LoadRecord();
        EXPECT_EQ(Control<CTBLButton>(0)->isChecked(), cases[row].checked);
        auto* list = Control<CTBLComboBox>(1);
        EXPECT_EQ(list->currentIndex(), cases[row].listIndex);
        EXPECT_EQ(list->count(), cases[row].listIndex == 3 ? 4 : 3);
    }
}

// The return key is stored as \r\n, the phone number loses its space, and 2 January 1904 is day 1.
// List index 1 is red because index 0 is the empty entry. The text keeps its small first letter,
// since the record is not a new one.
TEST_F(RecordFormTest, CommitsEveryTypeInItsStoredForm) {
    auto db = test::MakeDatabase(EveryType(), {{}});
    db->Info().SetEditOnSelect(true);
    Open(*db, 0);
    auto* text = Control<CFieldMultiLineEdit>(0);
    test::Focus(text);
    QTest::keyClicks(text, QStringLiteral("apple"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("pie"));
    Control<CFieldEdit>(1)->setText(QStringLiteral("-3.25"));
    Control<CFieldEdit>(2)->setText(QStringLiteral("42"));
    Control<CTBLButton>(3)->setChecked(true);
    Control<CFieldDateTimeCtrl>(4)->SetDateValue(QDate(1904, 1, 2));
    Control<CFieldDateTimeCtrl>(5)->SetTimeValue(QTime(13, 30));
    Control<CTBLComboBox>(6)->setCurrentIndex(1);
    Control<CFieldEdit>(7)->setText(QStringLiteral("555 1234"));
    Control<CFieldEdit>(8)->setText(QStringLiteral("ann@example.com"));
    Control<CFieldEdit>(9)->setText(QStringLiteral("www.example.com"));
    test::PressOk(*m_dialog);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    const std::u16string expected[] = {
        u"apple\r\npie",    u"-3.25",          u"42", u"true", u"1", u"48600", u"red", u"5551234",
        u"ann@example.com", u"www.example.com"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(test::Stored(*db, 0, i), expected[i]) << i;
}

// The cases run one after another on the same record, so their order counts. Case 2 checks the box
// and stores true, case 3 unchecks it and stores false, and case 4 leaves that false alone. The
// day before 1 January 1904 is -1. Brackets, spaces and dashes are dropped from a phone number,
// but a text with letters is kept as typed.
TEST_F(RecordFormTest, CommitTable) {
    // Single values typed or picked, and what is stored.
    auto db = test::MakeDatabase(
        {{u"Phone", kFieldPhone, {}}, {u"Day", kFieldDate, {}}, {u"Done", kFieldCheckbox, {}}},
        {{u"", u"5", u""}});
    CRecordForm* form = Open(*db, 0);
    struct Case {
        const char* phone;
        std::optional<QDate> day;
        bool done;
        const char16_t* storedPhone;
        const char16_t* storedDay;
        const char16_t* storedDone;
    } cases[] = {
        // The box was unchecked and stays so: the stored text stays as it was.
        {"5551234567", QDate(1904, 1, 1), false, u"5551234567", u"0", u""},
        {"(555) 123-4567", QDate(2004, 1, 1), true, u"5551234567", u"36525", u"true"},
        {"555-CALL", std::nullopt, false, u"555-CALL", u"", u"false"},
        {"12345", QDate(1903, 12, 31), false, u"12345", u"-1", u"false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        Control<CFieldEdit>(0)->setText(QString::fromLatin1(c.phone));
        Control<CFieldDateTimeCtrl>(1)->SetDateValue(c.day);
        Control<CTBLButton>(2)->setChecked(c.done);
        ASSERT_TRUE(form->CommitRecord());
        EXPECT_EQ(test::Stored(*db, 0, 0), c.storedPhone);
        EXPECT_EQ(test::Stored(*db, 0, 1), c.storedDay);
        EXPECT_EQ(test::Stored(*db, 0, 2), c.storedDone);
    }
}

// A field the user did not change must not be written back. Several texts of record 0 would come
// out different if they were: Ja as true, 555 1234 as 5551234. 99999999999 is also far more than a
// 32-bit day count can hold. Record 1 has plainer values and shows that nothing is carried over
// from its neighbour.
TEST_F(RecordFormTest, WalkingPastKeepsValuesTheControlsCannotShow) {
    const std::vector<std::vector<std::u16string>> records = {
        {u"a\nb", u"about 12", u"Ja", u"abc", u"later", u"banana", u"555 1234", u"99999999999"},
        {u"plain", u"5", u"false", u"", u"", u"red", u"", u"3"},
    };
    auto columns = std::vector<CColumnDef>{
        {u"Notes", kFieldText, {}},
        {u"Amount", kFieldNumber, {}},
        {u"Done", kFieldCheckbox, {}},
        {u"Day", kFieldDate, {}},
        {u"At", kFieldTime, {}},
        {u"Colour", kFieldList,
         [](CTBLColumn& c) {
             c.OptionsAs<CListOptions>()->m_items = {u"red", u"green"};
         }},
        {u"Phone", kFieldPhone, {}},
        {u"Day2", kFieldDate, {}},
    };
    auto db = test::MakeDatabase(columns, records);
    db->Info().SetEditOnSelect(true);
    CRecordForm* form = Open(*db, 0);
    // Walk through every field with the keys, then Next, Previous and OK.
    test::Focus(form->FieldControl(1));
    for (int i = 0; i < form->RowCount(); ++i)
        test::Key(QApplication::focusWidget(), Qt::Key_Down);
    m_dialog->RunCommand(CEditRecordDlg::kNext);
    m_dialog->RunCommand(CEditRecordDlg::kPrevious);
    test::PressOk(*m_dialog);
    for (int row = 0; row < 2; ++row)
        for (int f = 0; f < 8; ++f)
            EXPECT_EQ(test::Stored(*db, row, f), records[row][f]) << row << "," << f;
}

// The counterpart of walking past: choosing the empty entry or setting no date is a real change,
// so the odd old text must give way to an empty one.
TEST_F(RecordFormTest, ChangedValuesAreCommittedAsTheUserSetThem) {
    auto db = test::MakeDatabase({{u"Colour", kFieldList,
                                   [](CTBLColumn& c) {
                                       c.OptionsAs<CListOptions>()->m_items = {u"red", u"green"};
                                   }},
                                  {u"Day", kFieldDate, {}}},
                                 {{u"banana", u"abc"}});
    Open(*db, 0);
    Control<CTBLComboBox>(0)->setCurrentIndex(0);  // the empty entry
    Control<CFieldDateTimeCtrl>(1)->SetDateValue(std::nullopt);
    test::PressOk(*m_dialog);
    EXPECT_EQ(test::Stored(*db, 0, 0), u"");
    EXPECT_EQ(test::Stored(*db, 0, 1), u"");
}

// Typing 70 over the offered 7 changes the record but not the counter, which goes from 7 by its
// step of 2 to 9, not to 72. The second record takes 9 and leaves 11. The time has no default and
// is stored empty.
TEST_F(RecordFormTest, NewRecordDefaultsAndSequenceOverTwoNews) {
    auto db = test::MakeDatabase(
        {{u"No", kFieldSequence,
          [](CTBLColumn& c) {
              auto* o = c.OptionsAs<CSequenceOptions>();
              o->m_nextValue = 7;
              o->m_increment = 2;
          }},
         {u"Done", kFieldCheckbox,
          [](CTBLColumn& c) { c.OptionsAs<CCheckboxOptions>()->m_defaultChecked = 1; }},
         {u"Day", kFieldDate,
          [](CTBLColumn& c) { c.OptionsAs<CDateOptions>()->m_defaultCurrentDate = 1; }},
         {u"At", kFieldTime, {}},
         {u"Title", kFieldText, {}}},
        {});
    CRecordForm* form = Open(*db, -1, true);
    EXPECT_FALSE(form->IsViewing());
    auto* number = Control<CFieldEdit>(0);
    EXPECT_EQ(number->text(), QStringLiteral("7"));
    EXPECT_TRUE(Control<CTBLButton>(1)->isChecked());
    EXPECT_EQ(Control<CFieldDateTimeCtrl>(2)->DateValue(), QDate::currentDate());
    EXPECT_FALSE(Control<CFieldDateTimeCtrl>(3)->HasValue());
    number->setText(QStringLiteral("70"));
    Control<CFieldMultiLineEdit>(4)->SetText(QStringLiteral("apple pie"));

    // The answer is set before the command, because the question comes up while RunCommand is
    // running.
    Messages().SetNextAnswer(EMessageAnswer::Ok);  // "Commit current record?"
    m_dialog->RunCommand(CEditRecordDlg::kNew);
    EXPECT_EQ(Messages().LastText(), QStringLiteral("Commit current record?"));
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    EXPECT_EQ(test::Stored(*db, 0, 0), u"70");
    EXPECT_EQ(test::Stored(*db, 0, 1), u"true");
    EXPECT_EQ(test::Stored(*db, 0, 3), u"");
    EXPECT_EQ(test::Stored(*db, 0, 4), u"Apple pie");
    auto nextValue = [&db] {
        return db->Columns().GetColumn(0)->OptionsAs<CSequenceOptions>()->m_nextValue;
    };
    EXPECT_EQ(nextValue(), 9);
    // The pointer taken before New is used again here: the form refills the controls it has.
    EXPECT_EQ(number->text(), QStringLiteral("9"));

    test::PressOk(*m_dialog);
    ASSERT_EQ(db->Records().GetRecordCount(), 2);
    EXPECT_EQ(test::Stored(*db, 1, 0), u"9");
    EXPECT_EQ(nextValue(), 11);
}

// A record is stored only if the number after its own also fits in int32_t. 2147483646 is
// accepted, as 2147483647 follows it. With a step of 1000, 2147483000 is refused because
// 2147484000 does not fit. A negative step meets the lower end in the same way, and a refusal
// leaves the counter as it was.
TEST_F(RecordFormTest, ASequenceAtTheEndOfItsNumbersRefusesTheNewRecord) {
    struct Case {
        int32_t next;
        int32_t increment;
        bool stored;
        int32_t nextAfter;
    } cases[] = {
        {2147483646, 1, true, 2147483647},
        {2147483647, 1, false, 2147483647},
        {2147483000, 1000, false, 2147483000},
        {-2147483647, -1, true, -2147483647 - 1},
        {-2147483647 - 1, -1, false, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        auto db = test::MakeDatabase({{u"No", kFieldSequence,
                                       [&c](CTBLColumn& column) {
                                           auto* o = column.OptionsAs<CSequenceOptions>();
                                           o->m_nextValue = c.next;
                                           o->m_increment = c.increment;
                                       }},
                                      {u"Title", kFieldText, {}}},
                                     {});
        Open(*db, -1, true);
        EXPECT_EQ(Control<CFieldEdit>(0)->text(), QString::number(c.next));
        Control<CFieldMultiLineEdit>(1)->SetText(QStringLiteral("last"));
        // The focus starts at the title, so finding it at field 0 later shows that the refusal
        // moved it.
        test::Focus(m_dialog->Form()->FieldControl(1));
        Messages().Clear();
        test::PressOk(*m_dialog);
        EXPECT_EQ(db->Columns().GetColumn(0)->OptionsAs<CSequenceOptions>()->m_nextValue,
                  c.nextAfter);
        if (c.stored) {
            EXPECT_EQ(Messages().Count(), 0);
            ASSERT_EQ(db->Records().GetRecordCount(), 1);
            EXPECT_EQ(test::Stored(*db, 0, 0), FormatInt(c.next));
        } else {
            // The rule's message; nothing stored; the form stays, at the field.
            ASSERT_EQ(Messages().Count(), 1);
            EXPECT_EQ(Messages().LastText(), QString::fromUtf8(CSequenceRule::kNoNextValue));
            EXPECT_EQ(db->Records().GetRecordCount(), 0);
            EXPECT_TRUE(m_dialog->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), m_dialog->Form()->FieldControl(0));
        }
        m_dialog.reset();
    }
}

// The rule looks at the first character alone: after a leading space the letter stays small. It
// also holds outside ASCII, where U+00E9 becomes U+00C9.
TEST_F(RecordFormTest, AutoCapitalizeOnlyTheVeryFirstCharacterOfANewRecord) {
    struct Case {
        const char* typed;
        bool newRecord;
        const char16_t* stored;
    } cases[] = {
        {"apple pie", true, u"Apple pie"},
        {" apple", true, u" apple"},
        {"", true, u""},
        {"\xc3\xa9t\xc3\xa9", true, u"\u00c9t\u00e9"},
        {"apple pie", false, u"apple pie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto db = test::MakeDatabase({{u"Title", kFieldText, {}}}, {{u"old"}});
        db->Info().SetEditOnSelect(true);
        Open(*db, 0, c.newRecord);
        Control<CFieldMultiLineEdit>(0)->SetText(QString::fromUtf8(c.typed));
        test::PressOk(*m_dialog);
        // A new record goes to the end, at index 1 behind "old". For the empty text this also
        // shows that a record was stored, since otherwise "old" would be read.
        EXPECT_EQ(test::Stored(*db, db->Records().GetRecordCount() - 1, 0), c.stored);
        m_dialog.reset();
    }
}

// Long dates do not change which day is read. A time of 0 is midnight, a value and not an empty
// field, and one minute later is stored as 60 seconds.
TEST_F(RecordFormTest, TimeAndDateOfAnExistingRecordWithLongDates) {
    auto db =
        test::MakeDatabase({{u"Day", kFieldDate, {}}, {u"At", kFieldTime, {}}}, {{u"36525", u"0"}});
    db->Info().SetLongDates(true);
    Open(*db, 0);
    EXPECT_EQ(Control<CFieldDateTimeCtrl>(0)->DateValue(), QDate(2004, 1, 1));
    EXPECT_EQ(Control<CFieldDateTimeCtrl>(1)->TimeValue(), QTime(0, 0));
    Control<CFieldDateTimeCtrl>(1)->SetTimeValue(QTime(0, 1));
    test::PressOk(*m_dialog);
    EXPECT_EQ(test::Stored(*db, 0, 1), u"60");
}

}  // namespace
}  // namespace tabellan
