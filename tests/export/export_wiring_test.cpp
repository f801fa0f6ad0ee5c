// The Database menu's two export commands and the Edit Record dialog's
// Export to Calendar, in the running application.
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "export/export_preferences_page.h"
#include "export/export_settings.h"
#include "settings/preferences_dlg.h"
#include "shell/command_ids.h"
#include "shell/preferences_command.h"
#include "tests/commands/commands_test.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

// Drives the export dialogs through the menu commands, the preferences dialog and the record
// editor, checking what opens and which record position the calendar dialog receives. The fixture
// points both export folders into the temporary folder before each test, so the settings are in
// place by the time a dialog is opened. Modal dialogs are handled in callbacks supplied before the
// action that opens them. These copy what they see into locals, which the test body checks once
// the dialog has closed.
class ExportWiring : public CCommandsTest {
protected:
    void SetUp() override {
        CCommandsTest::SetUp();
        Settings().WriteString(CExportSettings::kCalendarFolder, TempFolder() + "/calendar");
        Settings().WriteString(CExportSettings::kContactsFolder, TempFolder() + "/contacts");
    }
};

TEST_F(ExportWiring, MenuCommandsFollowTheirRulesAndOpenTheDialogs) {
    ASSERT_NE(OpenNew("Empty", {{u"Due", kFieldDate}}, {}), nullptr);
    // With a date field but no records, the calendar command is still enabled, while the contacts
    // command needs a record.
    EXPECT_TRUE(Enabled(cmd::kExportCalendar));
    EXPECT_FALSE(Enabled(cmd::kExportContacts));  // no visible record

    ASSERT_NE(OpenNew("Dues", {{u"Due", kFieldDate}, {u"Task", kFieldText}}, {{u"44000", u"a"}}),
              nullptr);
    EXPECT_TRUE(Enabled(cmd::kExportContacts));
    bool contacts = false;
    EXPECT_TRUE(Run(cmd::kExportContacts, [&](QDialog& d) {
        contacts = dynamic_cast<CExportContactsDlg*>(&d) != nullptr;
        d.reject();
    }));
    EXPECT_TRUE(contacts);
    int position = 0;
    EXPECT_TRUE(Run(cmd::kExportCalendar, [&](QDialog& d) {
        auto* dlg = dynamic_cast<CExportCalendarDlg*>(&d);
        ASSERT_NE(dlg, nullptr);
        position = dlg->RecordPosition();
        d.reject();
    }));
    // Even with a single record in the table, the menu command asks for all records rather than
    // position 0.
    EXPECT_EQ(position, CExportCalendarDlg::kAllRecords);
}

TEST_F(ExportWiring, ThePreferencesDialogCarriesTheExportPage) {
    CPreferencesDlg dialog(nullptr);
    // The pages must be added before the search below, which looks through the dialog's child
    // objects.
    CPreferencesCommand::AddRoomPages(dialog);
    auto* page = dialog.findChild<CExportPreferencesPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "Export");
}

TEST_F(ExportWiring, EditRecordExportsTheRecordItShows) {
    ASSERT_NE(OpenNew("Dues", {{u"Due", kFieldDate}, {u"Task", kFieldText}},
                      {{u"44000", u"first"}, {u"44001", u"second"}}),
              nullptr);
    // No row has index -2, so the later check for 1 cannot pass unless the inner callback ran.
    int position = -2;
    bool enabled = false;
    const auto shown = test::WhenModalShown([&](QDialog& d) {
        auto* edit = dynamic_cast<CEditRecordDlg*>(&d);
        ASSERT_NE(edit, nullptr);
        enabled = edit->Command(CEditRecordDlg::kExportToCalendar)->isEnabled();
        // Registered before the command runs, because the calendar dialog opens on top of the
        // editor. Pressing OK, not rejecting, lets the export go through.
        const auto calendar = test::WhenModalShown([&](QDialog& c) {
            auto* dlg = dynamic_cast<CExportCalendarDlg*>(&c);
            ASSERT_NE(dlg, nullptr);
            position = dlg->RecordPosition();
            test::PressOk(c);
        });
        edit->RunCommand(CEditRecordDlg::kExportToCalendar);
        EXPECT_TRUE(*calendar);
        d.reject();
    });
    // Row 1 is the second record; clicking it should give position 1, telling it apart from the
    // first row's 0.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualRect(View()->Model()->index(1, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return *shown; }));  // after the double-click time
    ASSERT_TRUE(*shown);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(position, 1);
    // The table holds two records, so a count of one shows that only the displayed record was
    // exported.
    EXPECT_EQ(Messages().LastText(), "1 appointment added.");
}

}  // namespace
}  // namespace tabellan
