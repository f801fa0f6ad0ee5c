// The record form from the keyboard: Up and Down between fields unless the
// control uses them itself, Tab order, no wrap at the ends, and starting to
// edit from the viewing state by typing, F2 or Enter.

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>

#include "editing/edit_record_dlg.h"
#include "editing/link_button.h"
#include "editing/record_form.h"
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

class FormKeyboardTest : public test::CEditRecordTest {
protected:
    // Notes (three lines), Colour (a list), At (a time), Done, Name.
    CRecordForm* Open(bool editOnSelect) {
        m_db = test::MakeDatabase(
            {{u"Notes", kFieldText, {}},
             {u"Colour", kFieldList,
              [](CTBLColumn& c) {
                  c.OptionsAs<CListOptions>()->m_items = {u"red", u"green", u"blue"};
              }},
             {u"At", kFieldTime, {}},
             {u"Done", kFieldCheckbox, {}},
             {u"Name", kFieldEMail, {}}},
            {{u"one\r\ntwo\r\nthree", u"green", u"41220", u"false", u"ann"}});
        m_db->Info().SetEditOnSelect(editOnSelect);
        return OpenDialog(*m_db, 0).Form();
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    QWidget* Field(int i) const { return m_dialog->Form()->FieldControl(i); }

    std::unique_ptr<CTBLDatabase> m_db;
};

int CaretLine(const CFieldMultiLineEdit* edit) {
    return edit->textCursor().blockNumber();
}

TEST_F(FormKeyboardTest, UpAndDownMoveTheCaretInsideAMultiLineEditAndLeaveAtItsEnds) {
    Open(true);
    auto* notes = static_cast<CFieldMultiLineEdit*>(Field(0));
    test::Focus(notes);
    notes->moveCursor(QTextCursor::Start);
    test::Key(notes, Qt::Key_Down);
    EXPECT_EQ(Focused(), notes);
    EXPECT_EQ(CaretLine(notes), 1);
    test::Key(notes, Qt::Key_Down);
    EXPECT_EQ(CaretLine(notes), 2);
    test::Key(notes, Qt::Key_Up);
    EXPECT_EQ(Focused(), notes);
    EXPECT_EQ(CaretLine(notes), 1);
    test::Key(notes, Qt::Key_Down);
    test::Key(notes, Qt::Key_Down);  // from the last line to the next field
    EXPECT_EQ(Focused(), Field(1));
    test::Key(Focused(), Qt::Key_Up);  // back, caret on its last line
    EXPECT_EQ(Focused(), notes);
    // Up on the first line of the first field stays there: no wrap to the
    // last field.
    notes->moveCursor(QTextCursor::Start);
    test::Key(notes, Qt::Key_Up);
    EXPECT_EQ(Focused(), notes);
    test::Type(notes, QStringLiteral("x"));
    EXPECT_TRUE(notes->Text().startsWith(QLatin1Char('x')));
    EXPECT_EQ(static_cast<CTBLComboBox*>(Field(1))->currentText(), QStringLiteral("green"));
}

TEST_F(FormKeyboardTest, PickerKeepsUpAndDownClosedListAndCheckboxPassThem) {
    Open(true);
    auto* list = static_cast<CTBLComboBox*>(Field(1));
    test::Focus(list);
    test::Key(list, Qt::Key_Down);
    EXPECT_EQ(Focused(), Field(2));
    EXPECT_EQ(list->currentText(), QStringLiteral("green"));  // value unchanged

    auto* picker = static_cast<CFieldDateTimeCtrl*>(Field(2));
    const QTime before = *picker->TimeValue();
    picker->setCurrentSection(QDateTimeEdit::HourSection);
    test::Key(picker, Qt::Key_Up);
    EXPECT_EQ(Focused(), picker);
    ASSERT_TRUE(picker->TimeValue().has_value());
    EXPECT_EQ(picker->TimeValue()->hour(), before.hour() + 1);
    // Without a value the picker has no use for them.
    picker->SetTimeValue(std::nullopt);
    test::Key(picker, Qt::Key_Down);
    EXPECT_EQ(Focused(), Field(3));
    test::Key(Focused(), Qt::Key_Down);
    EXPECT_EQ(Focused(), Field(4));
    test::Key(Focused(), Qt::Key_Down);  // the last field stays
    EXPECT_EQ(Focused(), Field(4));
}

TEST_F(FormKeyboardTest, TabAndShiftTabFollowFieldOrder) {
    CRecordForm* form = Open(true);
    test::Focus(Field(0));
    for (int i = 1; i < form->RowCount(); ++i) {
        SCOPED_TRACE(i);
        test::Key(Focused(), Qt::Key_Tab);
        // A link button may come between fields; the fields keep their order.
        if (Focused() == form->LinkButton(i - 1))
            test::Key(Focused(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), Field(i))
            << qPrintable(Focused()->objectName()) << " " << Focused()->metaObject()->className();
    }
    for (int i = form->RowCount() - 2; i >= 0; --i) {
        test::Key(Focused(), Qt::Key_Backtab);
        EXPECT_EQ(Focused(), Field(i));
    }
}

TEST_F(FormKeyboardTest, TypingF2OrEnterOnAViewedFieldStartsEditingIt) {
    struct CCase {
        const char* name;
        int field;
        int key;
        QString text;
    };
    const CCase cases[] = {
        {"character into the text", 0, 0, QStringLiteral("Q")},
        {"F2", 4, Qt::Key_F2, QString()},
        {"Enter", 4, Qt::Key_Return, QString()},
        {"character into the mail edit", 4, 0, QStringLiteral("z")},
        {"Space toggles the box", 3, Qt::Key_Space, QString()},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordForm* form = Open(false);
        ASSERT_TRUE(form->IsViewing());
        QWidget* control = Field(c.field);
        test::Focus(control);
        if (c.key != 0)
            test::Key(control, c.key);
        else
            test::Type(control, c.text);
        EXPECT_FALSE(form->IsViewing());
        EXPECT_EQ(Focused(), control);
        EXPECT_TRUE(m_dialog->isVisible());  // Enter did not end the dialog
        if (c.field == 0) {
            EXPECT_TRUE(static_cast<CFieldMultiLineEdit*>(control)->Text().contains(c.text));
        }
        if (c.field == 4) {
            // Only a typed character changes the text; it goes in at the caret.
            const QString text = static_cast<CFieldEdit*>(control)->text();
            EXPECT_EQ(text, c.key == 0 ? c.text + QStringLiteral("ann") : QStringLiteral("ann"));
        }
        if (c.field == 3) {
            EXPECT_TRUE(static_cast<CTBLButton*>(control)->isChecked());
        }
        m_dialog.reset();
    }
}

TEST_F(FormKeyboardTest, ControlsCarryTheFieldNamesForAScreenReader) {
    CRecordForm* form = Open(true);
    EXPECT_EQ(Field(0)->accessibleName(), QStringLiteral("Notes"));
    EXPECT_EQ(Field(2)->accessibleName(), QStringLiteral("At"));
    ASSERT_NE(form->LinkButton(4), nullptr);
    EXPECT_EQ(form->LinkButton(4)->accessibleName(), QStringLiteral("Write to Name"));
}

}  // namespace
}  // namespace tabellan
