// The number edit's typing and focus-loss rules and the phone edit's forms.

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include "editing/number_edit.h"
#include "editing/phone_edit.h"
#include "tests/editing/editing_test_support.h"

namespace tabellan {
namespace {

// Types into a number edit, moves the focus away from it and checks the text that remains. The
// window holds the edit under test and a plain line edit, m_other, whose one task is to take the
// focus, because cleaning and reformatting happen on focus loss. Beeps are counted through the
// service hook. The static text functions of the number and phone edits are also checked directly,
// without a window.
class NumberEditTest : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // The hook captures the fixture, so it must not be called after the fixture is gone.
        Services().SetBeep([this] { ++m_beeps; });
        auto* layout = new QVBoxLayout(&m_window);
        m_edit = new CNumberEdit(&m_window);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        test::Focus(m_edit);
    }

    QWidget m_window;
    CNumberEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
    int m_beeps = 0;
};

TEST_F(NumberEditTest, TypedSequences) {
    // Two kinds of rejection: a digit, point or minus that would spoil the number is undone
    // silently, any other character is refused with a beep. In "5x," both the x and the comma
    // beep, which gives 2.
    struct Case {
        const char* typed;
        const char* result;
        int beeps;
    } cases[] = {
        {"1-2", "12", 0},  // "1-" is not number text: the "-" is undone silently
        {"-.5", "-.5", 0}, {"12.5", "12.5", 0}, {"1.2.3", "1.23", 0},  // a second "." is undone
        {"--1", "-1", 0},  {"a", "", 1},                               // letters beep
        {"1 2", "12", 1},                                              // so do blanks
        {"3+4", "34", 1},                                              // and any other character
        {"5x,", "5", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_edit->clear();
        m_beeps = 0;
        test::Type(m_edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(m_edit->text(), QString::fromLatin1(c.result));
        EXPECT_EQ(m_beeps, c.beeps);
    }
}

// Typing over a selection replaces it, so undoing a key has to bring back the selection as well as
// the text.
TEST_F(NumberEditTest, UndoneKeyKeepsCaretAndSelection) {
    m_edit->setText(QStringLiteral("1.5"));
    m_edit->setCursorPosition(1);
    test::Type(m_edit, QStringLiteral("."));  // "1..5" is not number text
    EXPECT_EQ(m_edit->text(), QStringLiteral("1.5"));
    EXPECT_EQ(m_edit->cursorPosition(), 1);
    m_edit->setSelection(0, 2);
    test::Type(m_edit, QStringLiteral("-"));  // replacing "1." by "-" gives "-5": valid
    EXPECT_EQ(m_edit->text(), QStringLiteral("-5"));
    m_edit->setSelection(2, -1);              // "5" selected, caret before it
    test::Type(m_edit, QStringLiteral("-"));  // "--": undone, selection kept
    EXPECT_EQ(m_edit->text(), QStringLiteral("-5"));
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("5"));
}

TEST_F(NumberEditTest, CtrlAndBackspacePass) {
    m_edit->setText(QStringLiteral("12"));
    m_edit->setCursorPosition(2);
    test::Key(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1"));
    // A plain "a" would beep; with Ctrl it must reach the line edit as a command.
    test::Key(m_edit, Qt::Key_A, Qt::ControlModifier);  // select all
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(NumberEditTest, FocusLossCleansTypedText) {
    // The results fit this rule: take the first run of digits, points and minus signs, and keep it
    // if it is a number. "1e5" gives the run "1", while "3-4" is one run that is no number, so
    // nothing is left.
    struct Case {
        const char* pasted;
        const char* after;
    } cases[] = {
        {"abc12.5x", "12.5"}, {"x", ""},      {"3-4", ""}, {"-1.5.2", ""},
        {"  7  ", "7"},       {"-.5", "-.5"}, {"", ""},    {"1e5", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        // The case before left the focus on m_other; without taking it back there would be no
        // focus loss to test.
        test::Focus(m_edit);
        m_edit->clear();
        m_edit->insert(QString::fromLatin1(c.pasted));  // as a paste does: the user's change
        test::Focus(m_other);
        EXPECT_EQ(m_edit->text(), QString::fromLatin1(c.after));
    }
}

TEST_F(NumberEditTest, FocusLossKeepsTextTheUserDidNotTouch) {
    // A value from another tool passes through the field unharmed.
    m_edit->setText(QStringLiteral("about 12"));
    test::Focus(m_edit);
    test::Focus(m_other);
    EXPECT_EQ(m_edit->text(), QStringLiteral("about 12"));
}

// Empty text and surrounding blanks count as valid here, although a typed blank is refused.
TEST(NumberText, Validity) {
    EXPECT_TRUE(CNumberEdit::IsValidNumberText(QString()));
    EXPECT_TRUE(CNumberEdit::IsValidNumberText(QStringLiteral(" -1.5 ")));
    EXPECT_FALSE(CNumberEdit::IsValidNumberText(QStringLiteral("1-")));
    EXPECT_FALSE(CNumberEdit::IsValidNumberText(QStringLiteral("1..")));
    EXPECT_EQ(CNumberEdit::CleanNumberText(QStringLiteral("abc12.5x")), QStringLiteral("12.5"));
}

TEST(PhoneForms, DisplayForm) {
    // Ten digits and seven digits are grouped, whatever blanks or punctuation stood between them.
    // Letters or another number of digits leave the text as typed. A display form maps to itself,
    // so repeated focus losses change nothing.
    struct Case {
        const char* typed;
        const char* display;
    } cases[] = {
        {"5551234567", "(555) 123-4567"},
        {"555 1234", "555-1234"},
        {"555.123.4567", "(555) 123-4567"},
        {"555-CALL", "555-CALL"},
        {"12345", "12345"},
        {"", ""},
        {"(555) 123-4567", "(555) 123-4567"},  // already in display form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CPhoneEdit::DisplayForm(QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.display));
    }
}

// Borrows the number fixture for its window and for m_other, which takes the focus.
TEST_F(NumberEditTest, PhoneEditReformatsOnFocusLoss) {
    auto* phone = new CPhoneEdit(&m_window);
    m_window.layout()->addWidget(phone);
    test::Focus(phone);
    test::Type(phone, QStringLiteral("555 1234"));
    test::Focus(m_other);
    EXPECT_EQ(phone->text(), QStringLiteral("555-1234"));
}

}  // namespace
}  // namespace tabellan
