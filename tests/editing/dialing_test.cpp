// CanDial, DialNumber, the Dial command with none, one and two Phone
// fields, the Dial Number dialog, the phone link button, and the desktop
// dialer's safe forms.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest/QTest>

#include "editing/dial_number_dlg.h"
#include "editing/edit_record_dlg.h"
#include "editing/link_button.h"
#include "editing/phone_dialer.h"
#include "editing/record_form.h"
#include "platform/dialer_double.h"
#include "tests/editing/edit_record_test.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/field_edit.h"

namespace tabellan {
namespace {

using test::CColumnDef;

// Adds short forms for opening a record and for reading the numbers handed to the dialer double,
// in the order of the calls. Tests compare whole lists, which also catches a call too many.
class DialingTest : public test::CEditRecordTest {
protected:
    CEditRecordDlg& Open(CTBLDatabase& db, int row) { return OpenDialog(db, row); }
    std::vector<QString> Dialled() const {
        std::vector<QString> numbers;
        for (const CPhoneCallRequest& r : m_dialer.Calls())
            numbers.push_back(r.destination);
        return numbers;
    }
};

// The flag given to CanDial decides whether a failed look is reported. The answer of the first
// look is kept for the life of the CPhoneDialer, which is why each case makes a new one.
TEST_F(DialingTest, CanDialLooksOnceAndTellsWhyNotOnlyWhenAsked) {
    struct Case {
        EDialerState state;
        bool first;  // messages on the first call
        const char* message;
    } cases[] = {
        {EDialerState::Missing, true, "Device does not support automated dialing."},
        {EDialerState::Missing, false, ""},
        {EDialerState::Broken, true, "Phone DLL has been modified on this device."},
        {EDialerState::Ready, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CPhoneDialer dialer;
        m_dialer.SetState(c.state);
        m_dialer.Clear();
        Messages().Clear();
        EXPECT_EQ(dialer.CanDial(c.first), c.state == EDialerState::Ready);
        EXPECT_EQ(Messages().LastText(), QString::fromLatin1(c.message));
        // Later calls give the same answer without looking or telling again.
        m_dialer.SetState(EDialerState::Ready);
        // The double is Ready by now, so a second look would turn Missing or Broken into true.
        EXPECT_EQ(dialer.CanDial(true), c.state == EDialerState::Ready);
        EXPECT_EQ(m_dialer.ProbeCount(), 1);
        // In the case of Missing with false, this second call does ask for messages, yet none
        // appears: the one chance to tell went with the first look.
        EXPECT_EQ(Messages().Count(), c.message[0] ? 1 : 0);
    }
}

// The request has six members, and the size of 24 it states is six words of four bytes.
TEST_F(DialingTest, DialNumberHandsOverTheSixWordRequest) {
    CPhoneDialer dialer;
    EXPECT_TRUE(dialer.DialNumber(QStringLiteral("(555) 123-4567")));
    ASSERT_EQ(m_dialer.Calls().size(), 1u);
    const CPhoneCallRequest& r = m_dialer.Calls()[0];
    EXPECT_EQ(r.size, 24u);
    EXPECT_EQ(r.flags, 1u);
    EXPECT_EQ(r.destination, QStringLiteral("(555) 123-4567"));
    EXPECT_FALSE(r.appName || r.calledParty || r.comment);
    EXPECT_EQ(Messages().Count(), 0);

    // A result code other than 0 makes the call a failure, and the message quotes the code.
    m_dialer.SetResultCode(-7);
    EXPECT_FALSE(dialer.DialNumber(QStringLiteral("1")));
    EXPECT_EQ(Messages().LastText(), QStringLiteral("Call Failed! Return Code: -7"));

    m_dialer.SetState(EDialerState::Broken);
    EXPECT_FALSE(dialer.DialNumber(QStringLiteral("1")));
    EXPECT_EQ(Messages().LastText(), QStringLiteral("Phone DLL has been modified on this device."));
    // The call that returned -7 was still handed over and counts. The one on the broken dialer was
    // not, so the number stays at 2.
    EXPECT_EQ(m_dialer.Calls().size(), 2u);
}

TEST_F(DialingTest, DialWithoutPhoneFields) {
    auto db = test::MakeDatabase({{u"Name", kFieldText, {}}}, {{u"Ann"}});
    Open(*db, 0).RunCommand(CEditRecordDlg::kDial);
    EXPECT_EQ(Messages().LastText(), QStringLiteral("No Phone columns in this record."));
    EXPECT_TRUE(m_dialer.Calls().empty());
}

TEST_F(DialingTest, DialWithOnePhoneFieldUsesTheRecordAsLastStored) {
    auto db = test::MakeDatabase({{u"Name", kFieldText, {}}, {u"Phone", kFieldPhone, {}}},
                                 {{u"Ann", u"5551234"}});
    // Opens the record for editing instead of viewing, so that the field can hold text not yet
    // stored.
    db->Info().SetEditOnSelect(true);
    CEditRecordDlg& dlg = Open(*db, 0);
    auto* edit = dynamic_cast<CFieldEdit*>(dlg.Form()->FieldControl(1));
    edit->setText(QStringLiteral("999"));  // edited, not committed
    dlg.RunCommand(CEditRecordDlg::kDial);
    // The stored digits 5551234 are dialled in their display form, and the 999 typed in the field
    // plays no part.
    EXPECT_EQ(Dialled(), std::vector<QString>{QStringLiteral("555-1234")});
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_EQ(test::Stored(*db, 0, 1), u"5551234");  // Dial does not commit
}

// The Name field between the two phone fields makes list positions and column numbers differ: Work
// is entry 1 in the list but column 2 in the record. Taking the list position for a column would
// pick Name.
TEST_F(DialingTest, DialWithTwoPhoneFieldsAsksWhichOne) {
    auto db = test::MakeDatabase(
        {{u"Home", kFieldPhone, {}}, {u"Name", kFieldText, {}}, {u"Work", kFieldPhone, {}}},
        {{u"5551111", u"Ann", u"5552222222"}});
    CEditRecordDlg& dlg = Open(*db, 0);
    QStringList listed;
    QString selected;
    // Set up before the command runs, because the command does not return until the modal dialog
    // is closed. The flag it returns tells whether a dialog did appear.
    auto ran = test::WhenModalShown([&](QDialog& d) {
        auto* list = test::FindById<QComboBox>(&d, CDialNumberDlg::kColumnListId);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        selected = list->currentText();
        EXPECT_EQ(static_cast<CTBLDialog&>(d).Title(), QStringLiteral("Dial Number"));
        list->setCurrentIndex(1);
        test::PressOk(d);
    });
    dlg.RunCommand(CEditRecordDlg::kDial);
    EXPECT_TRUE(*ran);
    EXPECT_EQ(listed, QStringList({QStringLiteral("Home"), QStringLiteral("Work")}));
    EXPECT_EQ(selected, QStringLiteral("Home"));
    EXPECT_EQ(Dialled(), std::vector<QString>{QStringLiteral("(555) 222-2222")});

    ran = test::WhenModalShown([](QDialog& d) { test::PressCancel(d); });
    dlg.RunCommand(CEditRecordDlg::kDial);
    EXPECT_TRUE(*ran);
    // Still the one call from the first round.
    EXPECT_EQ(m_dialer.Calls().size(), 1u);  // Cancel dials nothing
}

TEST_F(DialingTest, DialCommandWhenTheDeviceCannotDial) {
    // Set before the dialog opens, so that its Dial command is disabled from the start.
    m_dialer.SetState(EDialerState::Missing);
    auto db = test::MakeDatabase({{u"Phone", kFieldPhone, {}}}, {{u"5551234"}});
    CEditRecordDlg& dlg = Open(*db, 0);
    EXPECT_FALSE(test::FindAction(&dlg, CEditRecordDlg::kDial)->isEnabled());
    // Disabling the command happens quietly; the reason is told when a dial is attempted.
    EXPECT_EQ(Messages().Count(), 0);
    // A dialer that has not looked yet can still report, so DialRecord shows the message here.
    CPhoneDialer fresh;  // not yet looked for the dialer
    fresh.DialRecord(*db, &dlg);
    EXPECT_EQ(Messages().LastText(), QStringLiteral("Device does not support automated dialing."));
    EXPECT_TRUE(m_dialer.Calls().empty());
}

TEST_F(DialingTest, PhoneLinkButtonDialsTheNumberAsShown) {
    auto db = test::MakeDatabase({{u"Phone", kFieldPhone, {}}}, {{u"5551234567"}});
    CEditRecordDlg& dlg = Open(*db, 0);  // viewing state: the button works too
    CLinkButton* button = dlg.Form()->LinkButton(0);
    ASSERT_NE(button, nullptr);
    test::Click(button);
    EXPECT_EQ(Dialled(), std::vector<QString>{QStringLiteral("(555) 123-4567")});
}

// Characters that structure a URL are percent-encoded: ";" becomes %3B, so what follows it remains
// part of the number instead of starting a parameter. The leading "+" of an international number
// is kept.
TEST(DesktopDialer, TelUrlCannotAddParameters) {
    EXPECT_EQ(CDesktopDialer::TelUrl(QStringLiteral("+1 (555) 123-4567")),
              QStringLiteral("tel:+1%20%28555%29%20123-4567"));
    EXPECT_EQ(CDesktopDialer::TelUrl(QStringLiteral("555;phone-context=x?y#z&a")),
              QStringLiteral("tel:555%3Bphone-context%3Dx%3Fy%23z%26a"));
}

// The touch program serves as the dialer because it creates a file named after its argument, which
// makes the argument visible on disk.
TEST_F(DialingTest, DialerCommandGetsTheNumberAsOneArgument) {
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program";
    CDesktopDialer dialer;
    Settings().WriteString(QString::fromLatin1(CDesktopDialer::kCommandKey),
                           QStringLiteral("/nonexistent/dialer --call"));
    // The setting names a program that does not exist, which counts as Broken and not as Missing.
    EXPECT_EQ(dialer.Probe(), EDialerState::Broken);
    Settings().WriteString(QString::fromLatin1(CDesktopDialer::kCommandKey), touch);
    // The same object now answers Ready, so Probe reads the setting anew on each call.
    EXPECT_EQ(dialer.Probe(), EDialerState::Ready);
    // A shell would run the part after ";" and expand "$(…)"; the command
    // gets one argument and creates exactly that file.
    const QString name = QStringLiteral("555 1234; touch pwned $(id)");
    CPhoneCallRequest request;
    // A full path, so that touch creates the file in the test's folder and not in the working
    // folder.
    request.destination = QDir(TempFolder()).filePath(name);
    EXPECT_EQ(dialer.PlaceCall(request), 0);
    // PlaceCall returning 0 does not mean the program has finished, so the test waits for the file
    // to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(request.destination); }));
    // A single file with the whole name: splitting at the spaces or running the text in a shell
    // would have left other names.
    EXPECT_EQ(QDir(TempFolder()).entryList(QDir::Files), QStringList{name});
}

}  // namespace
}  // namespace tabellan
