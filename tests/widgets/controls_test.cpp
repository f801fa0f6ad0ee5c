// The shared controls: the field edit and its menu, the check box, the
// drop-down list and the date/time picker.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <vector>

#include "tests/editing/editing_test_support.h"
#include "widgets/dated_field_counter.h"
#include "widgets/editing_images.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/field_edit_menu.h"
#include "widgets/field_message.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

// A parent that records the field messages its controls send it, and keeps
// a count of dated fields like the Edit Record dialog.
class CRecorder : public QWidget, public IDatedFieldCounter {
public:
    // The layout belongs to this widget and must exist before the first Add(), which calls
    // layout()->addWidget() without a null check.
    CRecorder() { new QVBoxLayout(this); }
    std::vector<int> messages;
    int datedFields = 0;
    // Changes are summed, not set, so a test that expects a control to be counted already puts the
    // starting number in datedFields itself.
    void AdjustDatedFieldCount(int delta) override { datedFields += delta; }
    // Counts since the vector was last cleared, so messages sent while a control was being focused
    // are included.
    int Count(int message) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }

protected:
    // The type check makes the static_cast valid. Returning true marks the message as handled;
    // other events, such as layout and paint, still go to QWidget.
    bool event(QEvent* e) override {
        if (e->type() == CFieldMessage::Type()) {
            messages.push_back(static_cast<CFieldMessage*>(e)->Message());
            return true;
        }
        return QWidget::event(e);
    }
};

class ControlsTest : public CGuiTest {
protected:
    // Builds a control with m_parent as the last constructor argument, after those given:
    // Add<CFieldDateTimeCtrl>(kDate) calls CFieldDateTimeCtrl(kDate, &m_parent). The parent owns
    // the control, so tests must not delete it.
    template <typename T, typename... Args>
    T* Add(Args&&... args) {
        auto* w = new T(std::forward<Args>(args)..., &m_parent);
        m_parent.layout()->addWidget(w);
        return w;
    }
    void SetUp() override {
        CGuiTest::SetUp();
        m_parent.resize(240, 320);
        m_parent.show();
    }

    // Declared in the derived fixture, so it and the controls it owns are destroyed before the
    // services and doubles held by CGuiTest.
    CRecorder m_parent;
};

// Only what the user edits changes: untouched line breaks keep their form
// and no-break spaces stay, also after an edit elsewhere in the text.
TEST_F(ControlsTest, MultiLineEditGivesBackExactlyTheTextAsEdited) {
    // One round trip: SetText(given), the optional edit, then Text() must equal result.
    struct CCase {
        QString given;
        std::function<void(CFieldMultiLineEdit&)> edit;
        QString result;
    };
    // textCursor() returns a copy, but inserting through it still changes the document. `typed` is
    // captured by value because the returned function is stored in the table and runs after this
    // call has ended.
    auto typeAtEnd = [](const QString& typed) {
        return [typed](CFieldMultiLineEdit& e) {
            QTextCursor c = e.textCursor();
            c.movePosition(QTextCursor::End);
            c.insertText(typed);
        };
    };
    auto typeAtStart = [](const QString& typed) {
        return [typed](CFieldMultiLineEdit& e) {
            QTextCursor c = e.textCursor();
            c.movePosition(QTextCursor::Start);
            c.insertText(typed);
        };
    };
    // QTextDocument's plain text turns U+00A0 into an ordinary space, so these cases fail if
    // Text() merely hands that on.
    const QString nbsp(QChar(0x00A0));
    // Old breaks keep their form while new ones become \r\n: "a\rb" with "\nc" typed at the end
    // gives "a\rb\r\nc". Replacing the whole text leaves no old break to keep, so the last case
    // has \r\n alone.
    const CCase cases[] = {
        {"a\rb\nc\r\nd", {}, "a\rb\nc\r\nd"},
        {"a" + nbsp + "b", {}, "a" + nbsp + "b"},
        {"a\rb" + nbsp, typeAtEnd("!"), "a\rb" + nbsp + "!"},
        {"a\rb\nc", typeAtStart("x"), "xa\rb\nc"},
        {"a\rb", typeAtEnd("\nc"), "a\rb\r\nc"},
        {"one\rtwo", [](CFieldMultiLineEdit& e) { e.setPlainText("new\ntext"); }, "new\r\ntext"},
    };
    for (const CCase& c : cases) {
        auto* edit = Add<CFieldMultiLineEdit>();
        edit->SetText(c.given);
        // An empty function means no edit; calling it would throw std::bad_function_call.
        if (c.edit)
            c.edit(*edit);
        EXPECT_EQ(edit->Text(), c.result) << c.given.toStdString();
    }
}

TEST_F(ControlsTest, FieldEditOutsideTheFormIsAPlainEdit) {
    auto* edit = Add<CFieldEdit>();
    // Clears what was counted during creation, so the next check sees the request made by taking
    // the focus.
    InputPanel().ResetCounts();
    test::Focus(edit);
    EXPECT_GE(InputPanel().ShowCount(), 1);
    test::Key(edit, Qt::Key_Up);
    test::Key(edit, Qt::Key_Down);
    test::Type(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    // The hardware-keys flag was not set, so Up and Down must not ask the parent to change fields.
    EXPECT_EQ(m_parent.Count(UWM_PREV_FIELD), 0);
    EXPECT_EQ(m_parent.Count(UWM_NEXT_FIELD), 0);
    EXPECT_GE(m_parent.Count(UWM_SHOW_FIELD), 1);
}

TEST_F(ControlsTest, EditMenuOffersSixCommandsInOrderAlsoWhenEmptyOrReadOnly) {
    auto* edit = Add<CFieldEdit>();
    edit->SetReadOnlyFlag(true);
    // The menu gets no parent, so the unique_ptr is its owner.
    std::unique_ptr<QMenu> menu(edit->CreateEditMenu(nullptr));
    QStringList entries;
    for (QAction* a : menu->actions()) {
        // Labels, ids, order and separators end up in one string, so a single comparison checks
        // them all.
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text() + "=" + a->objectName());
        EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_EQ(entries.join(' '), QStringLiteral("&Undo=57643 - Cu&t=57635 &Copy=57634 &Paste=57637 "
                                                "&Delete=57632 - Select &All=57642"));
    // Select All on an empty edit selects nothing and does not fail.
    menu->findChild<QAction*>(QStringLiteral("57642"))->trigger();
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(ControlsTest, EditMenuCommands) {
    auto* edit = Add<CFieldEdit>();
    test::Focus(edit);
    edit->setText(QStringLiteral("hello world"));
    edit->ExecuteEditCommand(CFieldEditMenu::kSelectAll);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("hello world"));
    // Six characters from 0 take "hello " with its space, which leaves "world".
    edit->setSelection(0, 6);
    edit->ExecuteEditCommand(CFieldEditMenu::kCut);
    EXPECT_EQ(edit->text(), QStringLiteral("world"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello "));
    edit->ExecuteEditCommand(CFieldEditMenu::kUndo);
    EXPECT_EQ(edit->text(), QStringLiteral("hello world"));
    // Moving the cursor also drops any selection that Undo may have left, which the next step
    // depends on.
    edit->setCursorPosition(0);
    edit->ExecuteEditCommand(CFieldEditMenu::kDelete);  // no selection: nothing to clear
    EXPECT_EQ(edit->text(), QStringLiteral("hello world"));
    // Start 5 and length 6 cover " world" up to the end of the 11 characters.
    edit->setSelection(5, 6);
    edit->ExecuteEditCommand(CFieldEditMenu::kDelete);
    EXPECT_EQ(edit->text(), QStringLiteral("hello"));
}

TEST_F(ControlsTest, ReadOnlyEditSwallowsTypingButItsMenuPastes) {
    auto* edit = Add<CFieldEdit>();
    edit->setText(QStringLiteral("kept"));
    edit->SetReadOnlyFlag(true);
    test::Focus(edit);
    test::Type(edit, QStringLiteral("xy"));
    test::Key(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("kept"));
    QApplication::clipboard()->setText(QStringLiteral("!"));
    // Position 4 is the end of "kept", so the paste appends. The edit must still report itself
    // read-only afterwards.
    edit->setCursorPosition(4);
    edit->ExecuteEditCommand(CFieldEditMenu::kPaste);
    EXPECT_EQ(edit->text(), QStringLiteral("kept!"));
    EXPECT_TRUE(edit->isReadOnly());
}

TEST_F(ControlsTest, ReadOnlyTapAsksToLeaveViewingAndTakesTheFocus) {
    auto* other = Add<CFieldEdit>();
    auto* edit = Add<CFieldEdit>();
    edit->setText(QStringLiteral("abc"));
    edit->SetReadOnlyFlag(true);
    // The focus starts elsewhere, so hasFocus() below proves that the click moved it.
    test::Focus(other);
    test::Click(edit);
    EXPECT_EQ(m_parent.Count(UWM_LEAVE_VIEWING), 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
    edit->SetReadOnlyFlag(false);
    EXPECT_NE(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
}

TEST_F(ControlsTest, HardwareKeysMoveBetweenFields) {
    auto* edit = Add<CFieldEdit>();
    auto* box = Add<CTBLButton>();
    edit->SetHardwareKeysFlag(true);
    box->SetHardwareKeysFlag(true);
    test::Focus(edit);
    // Focusing an edit sends messages of its own (UWM_SHOW_FIELD), which would spoil the exact
    // total of 2 below.
    m_parent.messages.clear();
    test::Key(edit, Qt::Key_Down);
    test::Key(edit, Qt::Key_Up);
    test::Key(edit, CTBLButton::kActionNextKey);  // not a field key for an edit
    EXPECT_EQ(m_parent.messages.size(), 2u);
    EXPECT_EQ(m_parent.Count(UWM_NEXT_FIELD), 1);
    EXPECT_EQ(m_parent.Count(UWM_PREV_FIELD), 1);
    m_parent.messages.clear();
    test::Focus(box);
    test::Key(box, CTBLButton::kActionNextKey);
    test::Key(box, Qt::Key_Down);
    // Both keys mean "next" for a check box. Only this message is counted, not the total, because
    // focusing the box came after the clear.
    EXPECT_EQ(m_parent.Count(UWM_NEXT_FIELD), 2);
}

// Flattens an image with transparent parts onto white in RGB32, the format the screenshot is
// converted to, so that the two can be compared pixel by pixel.
QImage OnWhite(const QPixmap& image) {
    QImage out(CEditingImages::kCheckSize, CEditingImages::kCheckSize, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, which would show through the transparent parts.
    out.fill(Qt::white);
    QPainter g(&out);
    g.drawPixmap(0, 0, image);
    return out;
}

TEST_F(ControlsTest, OwnerDrawnCheckBoxDrawsTheImageOfItsState) {
    auto* box = Add<CTBLButton>();
    box->SetOwnerDrawn(true);
    box->setFixedSize(100, 21);
    test::ProcessEvents();
    for (bool readOnly : {false, true}) {
        for (bool checked : {false, true}) {
            box->SetReadOnlyFlag(readOnly);
            box->setChecked(checked);
            const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected = OnWhite(CEditingImages::CheckImage(checked, readOnly));
            // The copied corner must be as large as OnWhite()'s result, kCheckSize on each side,
            // or the images differ whatever is drawn.
            EXPECT_EQ(shot.copy(0, 0, 15, 15), expected) << readOnly << checked;
            // A point well to the right of the image: the rest of the control stays plain white.
            EXPECT_EQ(shot.pixelColor(50, 10), QColor(Qt::white));
        }
    }
    // The loop takes its expected images from CheckImage() too, so it would pass even if both
    // states looked alike; this rules that out for the checked box.
    EXPECT_NE(OnWhite(CEditingImages::CheckImage(true, false)),
              OnWhite(CEditingImages::CheckImage(true, true)));
}

TEST_F(ControlsTest, ReadOnlyCheckBoxIgnoresTapsAndKeys) {
    auto* box = Add<CTBLButton>();
    box->SetOwnerDrawn(true);
    box->setFixedSize(100, 21);
    box->SetReadOnlyFlag(true);
    test::Click(box, QPoint(80, 10));  // the whole rectangle takes the tap
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(m_parent.Count(UWM_LEAVE_VIEWING), 1);
    test::Key(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    box->SetReadOnlyFlag(false);
    // The same tap now toggles the box, which shows that the read-only flag, not the position,
    // stopped it before.
    test::Click(box, QPoint(80, 10));
    EXPECT_TRUE(box->isChecked());
}

TEST_F(ControlsTest, ReadOnlyListDoesNotChange) {
    auto* list = Add<CTBLComboBox>();
    // Adding items to an empty combo box selects index 0, here the blank entry, so one Down leads
    // to index 1.
    list->addItems({QString(), QStringLiteral("red"), QStringLiteral("green")});
    test::Focus(list);
    InputPanel().SetVisible(true);
    list->setFocus();
    test::Key(list, Qt::Key_Down);  // without the hardware-keys flag: the list's own key
    EXPECT_EQ(list->currentIndex(), 1);
    list->SetReadOnlyFlag(true);
    test::Key(list, Qt::Key_Down);
    test::Click(list);
    EXPECT_EQ(list->currentIndex(), 1);
    // The key and the tap together produce a single request.
    EXPECT_EQ(m_parent.Count(UWM_LEAVE_VIEWING), 1);
}

TEST_F(ControlsTest, PickerHoldsNoValueUntilTheUserPicksOne) {
    auto* picker = Add<CFieldDateTimeCtrl>(CFieldDateTimeCtrl::kDate);
    picker->SetShowNone(true);
    picker->SetDateValue(std::nullopt);
    EXPECT_FALSE(picker->HasValue());
    EXPECT_FALSE(picker->DateValue().has_value());
    int userChanges = 0;
    // Connected after SetDateValue(), so the count covers just the key press below.
    QObject::connect(picker, &CFieldDateTimeCtrl::ValueChangedByUser, [&] { ++userChanges; });
    test::Focus(picker);
    EXPECT_FALSE(InputPanel().IsVisible());
    test::Key(picker, Qt::Key_Up);  // steps the date: a value again
    EXPECT_TRUE(picker->HasValue());
    EXPECT_EQ(userChanges, 1);

    auto* time = Add<CFieldDateTimeCtrl>(CFieldDateTimeCtrl::kTime);
    time->SetShowNone(true);
    time->SetTimeValue(QTime(13, 30, 45));
    // Seconds are dropped: 13:30:45 is held as 13:30.
    EXPECT_EQ(time->TimeValue(), QTime(13, 30));
    EXPECT_EQ(time->displayFormat(), QStringLiteral("hh:mm AP"));
}

TEST_F(ControlsTest, DatePickerKeepsTheDatedFieldCount) {
    auto* picker = Add<CFieldDateTimeCtrl>(CFieldDateTimeCtrl::kDate);
    picker->SetShowNone(true);
    picker->SetDateFlag(true);
    m_parent.datedFields = 1;  // counted at creation
    // The expected changes are -1, 0, +1, 0, -1: the count moves when a value appears or goes, not
    // when one date replaces another or an empty picker is emptied again.
    struct Step {
        std::optional<QDate> value;
        int count;
    } steps[] = {
        {std::nullopt, 0},      {std::nullopt, 0}, {QDate(2004, 1, 1), 1},
        {QDate(2005, 2, 2), 1}, {std::nullopt, 0},
    };
    for (const Step& s : steps) {
        picker->SetDateValue(s.value);
        picker->UpdateDatedFieldCount();
        EXPECT_EQ(m_parent.datedFields, s.count);
    }
    // A time picker, or a date picker without the flag, does not count.
    auto* plain = Add<CFieldDateTimeCtrl>(CFieldDateTimeCtrl::kDate);
    plain->SetShowNone(true);
    plain->SetDateValue(std::nullopt);
    // The count stands at 0 here, so a picker wrongly counted as emptied would bring it to -1.
    plain->UpdateDatedFieldCount();
    EXPECT_EQ(m_parent.datedFields, 0);
}

TEST_F(ControlsTest, ReadOnlyPickerOnlyAsksToLeaveViewing) {
    auto* picker = Add<CFieldDateTimeCtrl>(CFieldDateTimeCtrl::kDate);
    picker->SetDateValue(QDate(2020, 5, 17));
    picker->SetReadOnlyFlag(true);
    test::Focus(picker);
    // On an editable picker Up steps the date, so the unchanged date below shows that the key was
    // ignored.
    test::Key(picker, Qt::Key_Up);
    test::Click(picker);
    EXPECT_EQ(picker->DateValue(), QDate(2020, 5, 17));
    EXPECT_EQ(m_parent.Count(UWM_LEAVE_VIEWING), 1);
}

}  // namespace
}  // namespace tabellan
