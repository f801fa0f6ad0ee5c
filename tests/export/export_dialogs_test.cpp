// The export dialogs, their session with the store and the settings page:
// vdir folders in the test's folder read back by python3-vobject, a real
// Radicale server with the password from a keyring double, the messages
// answered by the platform double.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <deque>
#include <mutex>

#include "calendar.h"
#include "export/contact_map_page.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "export/export_preferences_page.h"
#include "export/export_settings.h"
#include "export/item_uid.h"
#include "export/key_fields_list.h"
#include "export/pocket_outlook.h"
#include "export/server_password_dlg.h"
#include "field_options.h"
#include "filter_evaluator.h"
#include "platform/keyring_double.h"
#include "scripted_server.h"
#include "tests/export/item_reader.h"
#include "tests/export/radicale_server.h"
#include "tests/shell/shell_test.h"
#include "widgets/accessible_names.h"
#include "widgets/tbl_combo_box.h"
#include "widgets/wait_dlg.h"

namespace tabellan {
namespace {

using test::CItemReader;

// Drives the export dialogs and the preferences page as a user would, then checks the message
// shown, the items stored and the settings kept. Each dialog runs modally while a callback chooses
// fields and presses OK; the choices go into the settings, from which a later dialog or page
// starts, so the order of runs within a test matters. Exports go to folders inside the test's own,
// to a Radicale server or to CFakeDav, whose handler runs on a server thread. Where a run blocks
// the callback, timers work the wait dialog or the password prompt from the event loop.
class ExportDialogs : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // Services is handed a pointer to the fixture's member, so TearDown takes it back before
        // the member is destroyed.
        Services().SetKeyring(&m_keyring);
        // Both folders lie in the test's own folder, so an export that sets nothing else writes
        // there.
        Settings().WriteString(CExportSettings::kContactsFolder, Folder("contacts"));
        Settings().WriteString(CExportSettings::kCalendarFolder, Folder("calendar"));
    }
    void TearDown() override {
        Services().SetKeyring(nullptr);
        CGuiTest::TearDown();
    }
    QString Folder(const char* name) const { return TempFolder() + "/" + name; }
    // For "VCARD" gives the card itself, for any other kind the first event of each calendar, so
    // further events in one file would go unseen. The order is that of the files and not of the
    // records, which is why callers compare values rather than positions. `kind` is compared as a
    // std::string because comparing two char pointers would compare addresses.
    std::vector<nlohmann::json> Items(const char* folder, const char* ext, const char* kind) {
        std::vector<nlohmann::json> items;
        for (const auto& item :
             CItemReader::Read(CItemReader::Files(Folder(folder).toStdString(), ext)))
            items.push_back(kind == std::string("VCARD") ? item["VCARD"]
                                                         : item["VCALENDAR"]["vevent"][0]);
        return items;
    }
    // People: Last, First, Born (Date), Last again; the third record
    // filtered out.
    std::unique_ptr<CTBLDatabase> People() {
        // Two fields share the name "Last", at positions 0 and 3, so that the lists must offer
        // both. Jones has no date, which gives a contact without a birthday.
        const QString path = test::WriteDatabase(
            TempFolder() + "/People.pdb",
            {{u"Last", kFieldText},
             {u"First", kFieldText},
             {u"Born", kFieldDate},
             {u"Last", kFieldText}},
            {{u"Smith", u"Ann", u"29000", u"x"},
             {u"Jones", u"Bob", u"", u"x"},
             {u"Zed", u"Cy", u"1", u"x"}},
            [](CTBLDatabase& db) {
                // Smith and Jones contain an s in either case and stay visible; Zed does not, so
                // an export of this database covers two records.
                db.Filter().SetFilterConditions({{u"Last", kOpContains, u"s", false}});
                db.Filter().ApplyFilter();
            });
        return test::LoadDatabase(path);
    }
    // Tasks: Due (Date), Task, At (Time); the third record has no date.
    std::unique_ptr<CTBLDatabase> Tasks() {
        // Dates are days from 1904-01-01, so 44000 is 19 June 2024 and 44001 the day after. Times
        // are seconds from midnight: 34200 is 9.5 times 3600, or 09:30.
        const QString path =
            test::WriteDatabase(TempFolder() + "/Tasks.pdb",
                                {{u"Due", kFieldDate}, {u"Task", kFieldText}, {u"At", kFieldTime}},
                                {{u"44000", u"Buy milk", u"34200"},
                                 {u"44001", u"Call Bob", u""},
                                 {u"", u"Someday", u""}});
        return test::LoadDatabase(path);
    }
    static void Choose(CTBLComboBox* list, const QString& text) {
        // findText gives the first match, so "Last" in People means field 0, not field 3. A text
        // that is not offered gives -1 and fails here; the assertion leaves this helper only, and
        // the test goes on.
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    CKeyringDouble m_keyring;
};

TEST_F(ExportDialogs, ContactsOfTheVisibleRecordsAndTheMappingIsRemembered) {
    auto db = People();
    CExportContactsDlg dlg(db.get());
    // RunModal calls the function while the dialog is open; what the test checks after it sees the
    // finished run.
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "196");
        EXPECT_EQ(InputPanel().ShowCount(), 0);
        CContactMapPage* page = dlg.Page();
        for (int p = 0; p < kContactPropertyCount; ++p) {
            auto* list = test::FindById<CTBLComboBox>(
                page, ContactProperties()[static_cast<size_t>(p)].controlId);
            ASSERT_NE(list, nullptr) << p;
            // "None" and the four fields make five entries. Index 4 is the second "Last", so
            // fields of the same name are not merged.
            ASSERT_EQ(list->count(), 5);
            EXPECT_EQ(list->itemText(0), "None");
            EXPECT_EQ(list->currentIndex(), 0);
            EXPECT_EQ(list->itemText(4), "Last");
        }
        EXPECT_EQ(page->widget()->height(), CContactMapPage::kContentHeight);
        EXPECT_EQ(page->verticalScrollBar()->singleStep(), CContactMapPage::kLineStep);
        test::PressOk(d);  // nothing chosen
        // Pressing OK with every list on "None" must give the message and leave the dialog open,
        // so the choices below are made in the same dialog.
        EXPECT_EQ(Messages().LastText(), CExportContactsDlg::kNothingChosen);
        EXPECT_TRUE(d.isVisible());
        Choose(page->List(kLastName), "Last");
        // One field may serve two properties: the last name also comes out as the card's "related"
        // value, which is compared with it below.
        Choose(page->List(kSpouse), "Last");
        Choose(page->List(kBirthday), "Born");
        test::PressOk(d);
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Messages().LastText(), "2 contacts added.");
    const auto cards = Items("contacts", ".vcf", "VCARD");
    ASSERT_EQ(cards.size(), 2u);
    int births = 0;
    for (const auto& card : cards) {
        const std::string last = CItemReader::Value(card, "n")[0];
        EXPECT_TRUE(last == "Smith" || last == "Jones") << last;
        EXPECT_EQ(CItemReader::Value(card, "related"), last);
        births += card.contains("bday") ? 1 : 0;  // Jones has no date
    }
    EXPECT_EQ(births, 1);

    // Again: the same choice is offered and nothing is added twice.
    CExportContactsDlg again(db.get());
    // The first dialog's choices come back from the settings, so OK alone repeats the export. The
    // same keys lead to the same two items, whose content has not changed.
    test::RunModal(again, [&](QDialog& d) {
        EXPECT_EQ(again.Page()->List(kLastName)->currentText(), "Last");
        EXPECT_EQ(again.Page()->List(kBirthday)->currentText(), "Born");
        EXPECT_EQ(again.Page()->List(kFirstName)->currentText(), "None");
        test::PressOk(d);
    });
    EXPECT_EQ(Messages().LastText(), "0 contacts added, 2 unchanged.");
    EXPECT_EQ(Items("contacts", ".vcf", "VCARD").size(), 2u);
}

// The records change between runs: each keeps one contact, found again by
// the key fields, which follow the mapped names until the user picks them.
TEST_F(ExportDialogs, ContactsFollowTheirRecordsByTheKeyFields) {
    // Each call writes the same file again, so the database keeps its name while its records
    // change. The name is part of an item's identity; under another name the second run would not
    // find the first one's contacts.
    const auto club = [&](const std::vector<std::vector<std::u16string>>& records) {
        return test::LoadDatabase(test::WriteDatabase(
            TempFolder() + "/Club.pdb",
            {{u"Last", kFieldText}, {u"First", kFieldText}, {u"Phone", kFieldPhone}}, records));
    };
    // A new dialog for each run makes every choice pass through the settings. `set` runs before OK
    // and can check what was remembered as well as change it.
    const auto run = [&](CTBLDatabase* db, const std::function<void(CExportContactsDlg&)>& set) {
        CExportContactsDlg dlg(db);
        test::RunModal(dlg, [&](QDialog& d) {
            set(dlg);
            test::PressOk(d);
        });
        return Messages().LastText().toStdString();
    };
    auto db = club({{u"Smith", u"Ann", u"111"}, {u"Jones", u"Bob", u"222"}});
    EXPECT_EQ(run(db.get(),
                  [&](CExportContactsDlg& dlg) {
                      CKeyFieldsList* key = dlg.KeyList();
                      // The key begins empty and follows the mapping: "Last" gives {0}, "Phone"
                      // adds nothing, and "First" makes it {0, 1}. A phone number in the key would
                      // turn a changed number into a new contact.
                      EXPECT_TRUE(key->Fields().empty());
                      Choose(dlg.Page()->List(kLastName), "Last");
                      EXPECT_EQ(key->Fields(), std::vector<int>{0});
                      Choose(dlg.Page()->List(kHomeTelephoneNumber), "Phone");
                      Choose(dlg.Page()->List(kFirstName), "First");
                      EXPECT_EQ(key->Fields(), (std::vector<int>{0, 1}));
                      EXPECT_FALSE(dlg.PruneBox()->isChecked());
                  }),
              "2 contacts added.");

    // Only Smith is left, with another number. The key Smith, Ann is the same, so the contact is
    // updated; Jones has no record any more and goes because pruning is ticked.
    db = club({{u"Smith", u"Ann", u"999"}});
    EXPECT_EQ(run(db.get(),
                  [&](CExportContactsDlg& dlg) {
                      EXPECT_EQ(dlg.KeyList()->Fields(), (std::vector<int>{0, 1}));
                      dlg.PruneBox()->setChecked(true);
                  }),
              "0 contacts added, 1 updated, 1 removed.");
    auto cards = Items("contacts", ".vcf", "VCARD");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(CItemReader::Value(cards[0], "tel"), "999");

    // A key the user picks stays picked, as does pruning.
    EXPECT_EQ(run(db.get(),
                  [&](CExportContactsDlg& dlg) {
                      EXPECT_TRUE(dlg.PruneBox()->isChecked());
                      // Unticking "First" leaves "Last" as the key, which identifies the same
                      // record differently: its contact is added under the new key and the one
                      // under Smith, Ann is pruned.
                      dlg.KeyList()->item(1)->setCheckState(Qt::Unchecked);
                  }),
              "1 contact added, 1 removed.");
    CExportContactsDlg again(db.get());
    test::RunModal(again, [&](QDialog& d) {
        EXPECT_EQ(again.KeyList()->Names(), QStringList{"Last"});
        // Mapping "First" would have put it into a key that still followed the mapping. After the
        // user's own choice it must stay out.
        Choose(again.Page()->List(kMiddleName), "First");
        EXPECT_EQ(again.KeyList()->Names(), QStringList{"Last"});
        // With the last tick gone no field identifies a record, so OK is refused and the dialog
        // stays open.
        again.KeyList()->item(0)->setCheckState(Qt::Unchecked);
        test::PressOk(d);
        EXPECT_EQ(Messages().LastText(), "Choose at least one field that identifies a record.");
        EXPECT_TRUE(d.isVisible());
        // The refused OK left the dialog running, so the callback has to close it. Rejecting
        // exports nothing, and the one contact remains.
        d.reject();
    });
    EXPECT_EQ(Items("contacts", ".vcf", "VCARD").size(), 1u);
}

TEST_F(ExportDialogs, BothDialogsAreWorkedByKeysAlone) {
    auto people = People();
    CExportContactsDlg contacts(people.get());
    test::RunModal(contacts, [&](QDialog& d) {
        // The expected Tab order is built from the property table, so a property added there is
        // covered without a change here.
        QStringList ring;
        for (const CContactPropertyInfo& info : ContactProperties())
            ring << QString::number(info.controlId);
        ring << CKeyFieldsList::kObjectName << CExportContactsDlg::kPruneName;
        test::ExpectTabRing(&d, ring);
        const auto& first = ContactProperties()[0];
        EXPECT_EQ(test::FindById(&d, first.controlId)->accessibleName(),
                  CAccessibleNames::FromLabel(QString::fromUtf8(first.label)));
        // The last list, reached by Shift+Tab past the banner's Help,
        // Cancel and OK, the check box and the key fields, scrolled into
        // view.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // The six steps back are Help, Cancel, OK, the check box, the key fields and then the last
        // property's list, which is entry kContactPropertyCount - 1 of the ring.
        QWidget* last = test::FocusedControl();
        EXPECT_EQ(last->objectName(), ring[kContactPropertyCount - 1]);
        // Focus alone is not enough: the list lies in a scrolled page, and one outside the visible
        // part would have an empty visible region.
        EXPECT_TRUE(last->visibleRegion().boundingRect().height() > 0);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // "Last"
        // Return in a list must act as OK; the accepted result and the summary below depend on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(contacts.result(), QDialog::Accepted);
    EXPECT_EQ(Messages().LastText(), "2 contacts added.");

    auto tasks = Tasks();
    CExportCalendarDlg calendar(tasks.get());
    test::RunModal(calendar, [&](QDialog& d) {
        // The order given here also fixes the seven steps back further down: three banner buttons,
        // the prune box, the key fields, the yearly box and then the field list, 1056.
        test::ExpectTabRing(&d, {"1002", "1003", "1004", CExportCalendarDlg::kSubjectName, "1056",
                                 CExportCalendarDlg::kYearlyName, CKeyFieldsList::kObjectName,
                                 CExportCalendarDlg::kPruneName});
        EXPECT_EQ(test::FindById(&d, 1003)->accessibleName(), "Start Time");
        EXPECT_EQ(test::FindById(&d, 1056)->accessibleName(), "Fields to Export");
        // Arrows move in the field list, Space picks the entry; it is
        // reached by Shift+Tab past the banner's buttons and the controls
        // below it.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QListWidget* fields = calendar.FieldList();
        ASSERT_EQ(QApplication::focusWidget(), fields);
        fields->clearSelection();
        // NoUpdate moves the current row without selecting it. Down then goes from row 0 to row 1,
        // and Space has to be what selects "Task".
        fields->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTest::keyClick(fields, Qt::Key_Down);
        QTest::keyClick(fields, Qt::Key_Space);
        ASSERT_EQ(fields->selectedItems().size(), 1);
        EXPECT_EQ(fields->selectedItems()[0]->text(), "Task");
        QTest::keyClick(fields, Qt::Key_Return);
    });
    EXPECT_EQ(calendar.result(), QDialog::Accepted);
    const auto events = Items("calendar", ".ics", "VCALENDAR");
    // The third task has no date, so three records give two events.
    ASSERT_EQ(events.size(), 2u);
    const std::string description = CItemReader::Value(events[0], "description");
    EXPECT_TRUE(description.starts_with("Task: ")) << description;
}

TEST_F(ExportDialogs, ASessionThatCannotOpenSaysSoOnceAndAddsNothing) {
    auto db = People();
    const auto run = [&] {
        // The counts below are for one run, so messages of the run before must go first.
        Messages().Clear();
        CExportContactsDlg dlg(db.get());
        test::RunModal(dlg, [&](QDialog& d) {
            Choose(dlg.Page()->List(kLastName), "Last");
            test::PressOk(d);
        });
    };
    // A folder that is a file: the log-on fails.
    test::WriteDatabase(TempFolder() + "/plain", {{u"x", kFieldText}}, {});
    Settings().WriteString(CExportSettings::kContactsFolder, TempFolder() + "/plain");
    run();
    // The failed log-on is told first, then the summary, which still accounts for both visible
    // records.
    ASSERT_EQ(Messages().Count(), 2);
    EXPECT_EQ(Messages().Texts()[0], CPocketOutlook::kLogonFailed);
    EXPECT_TRUE(Messages().Texts()[1].startsWith("0 contacts added.\n2 records not exported:"))
        << Messages().Texts()[1].toStdString();
    // A server without an address: the store cannot be made.
    Settings().WriteString(CExportSettings::kStore, QStringLiteral("dav"));
    run();
    ASSERT_EQ(Messages().Count(), 2);
    EXPECT_EQ(Messages().Texts()[0], CPocketOutlook::kConstructorFailed);
}

TEST_F(ExportDialogs, CalendarOfAllRecordsSkipsTheOneWithoutADate) {
    auto db = Tasks();
    CExportCalendarDlg dlg(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "189");
        EXPECT_EQ(dlg.DateList()->count(), 1);
        EXPECT_EQ(dlg.DateList()->currentText(), "Due");
        // One time field: both lists preselect it; "None" is offered too.
        EXPECT_EQ(dlg.StartList()->currentText(), "At");
        EXPECT_EQ(dlg.EndList()->currentText(), "At");
        // "None" and "At" are the two entries; the Date and Text fields must not be offered as
        // times.
        EXPECT_EQ(dlg.StartList()->count(), 2);
        ASSERT_EQ(dlg.FieldList()->count(), 3);
        EXPECT_EQ(dlg.FieldList()->item(0)->text(), "Due");
        // Selected in the opposite order to the fields, so that the description below shows field
        // order rather than the order of clicks.
        dlg.FieldList()->item(1)->setSelected(true);  // Task
        dlg.FieldList()->item(0)->setSelected(true);  // Due
        test::PressOk(d);
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A record without a readable date is counted as skipped and listed with its reason; it does
    // not stop the others.
    EXPECT_EQ(Messages().LastText(),
              "2 appointments added, 1 skipped.\n1 record not exported:\nrecord 3 (\"No Date\"): "
              "its date "
              "does not read as a date; skipped");
    EXPECT_GE(WaitCursor().BeginCount(), 1);
    const auto events = Items("calendar", ".ics", "VCALENDAR");
    ASSERT_EQ(events.size(), 2u);
    int timed = 0;
    for (const auto& event : events) {
        // No subject was chosen, so each event takes the database's name as its title.
        EXPECT_EQ(CItemReader::Value(event, "summary"), "Tasks");
        const std::string description = CItemReader::Value(event, "description");
        // Entries in field order, one a line: no carriage return.
        EXPECT_TRUE(description.starts_with("Due: 06/")) << description;
        EXPECT_NE(description.find("\nTask: "), std::string::npos) << description;
        const std::string start = CItemReader::Value(event, "dtstart");
        if (start.find("T09:30:00") != std::string::npos) {
            ++timed;
            // Start and end both come from "At", so the event ends when it begins.
            EXPECT_EQ(CItemReader::Value(event, "dtend"), start);
        }
    }
    // Only the record with 34200 gets a time; "Call Bob" has an empty "At" and must not be given
    // 09:30.
    EXPECT_EQ(timed, 1);
}

TEST_F(ExportDialogs, BirthdaysTitledByANameComeBackEveryYear) {
    const auto birthdays = [&](const std::vector<std::vector<std::u16string>>& records) {
        return test::LoadDatabase(
            test::WriteDatabase(TempFolder() + "/Birthdays.pdb",
                                {{u"Name", kFieldText}, {u"Born", kFieldDate}}, records));
    };
    auto db = birthdays({{u"Ann", u"20000"}, {u"Bob", u"20001"}});
    CExportCalendarDlg dlg(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(dlg.SubjectList()->currentText(), "Database Name");
        // At first the date alone identifies a record. Choosing "Name" as the subject adds it to
        // the key, in field order and so before "Born".
        EXPECT_EQ(dlg.KeyList()->Names(), QStringList{"Born"});
        Choose(dlg.SubjectList(), "Name");
        EXPECT_EQ(dlg.KeyList()->Names(), (QStringList{"Name", "Born"}));
        dlg.YearlyBox()->setChecked(true);
        dlg.PruneBox()->setChecked(true);
        test::PressOk(d);
    });
    EXPECT_EQ(Messages().LastText(), "2 appointments added.");
    for (const auto& event : Items("calendar", ".ics", "VCALENDAR")) {
        const std::string name = CItemReader::Value(event, "summary");
        EXPECT_TRUE(name == "Ann" || name == "Bob") << name;
        // Each record stays one event that repeats by its rule; there is no event for each year.
        EXPECT_EQ(CItemReader::Value(event, "rrule"), "FREQ=YEARLY");
    }

    // Bob's date was wrong: his birthday moves, Ann's stays as it was.
    db = birthdays({{u"Ann", u"20000"}, {u"Bob", u"20005"}});
    CExportCalendarDlg again(db.get());
    test::RunModal(again, [&](QDialog& d) {
        EXPECT_EQ(again.SubjectList()->currentText(), "Name");
        EXPECT_TRUE(again.YearlyBox()->isChecked());
        EXPECT_TRUE(again.PruneBox()->isChecked());
        test::PressOk(d);
    });
    EXPECT_EQ(Messages().LastText(), "1 appointment added, 1 unchanged, 1 removed.");
    EXPECT_EQ(Items("calendar", ".ics", "VCALENDAR").size(), 2u);

    // One record from the Edit Record dialog: nothing else is removed.
    CExportCalendarDlg one(db.get());
    // Position 1 is Bob, counted from 0. It is set before the dialog runs, which then exports this
    // record alone.
    one.SetRecordPosition(1);
    test::RunModal(one, [&](QDialog& d) {
        // Pruning is still on in the settings from the runs before. For one record it must have no
        // effect, or Ann's event would be removed as not exported.
        EXPECT_FALSE(one.PruneBox()->isVisibleTo(&d));
        test::PressOk(d);
    });
    EXPECT_EQ(Messages().LastText(), "0 appointments added, 1 unchanged.");
    // Two events show that Ann's is still there.
    EXPECT_EQ(Items("calendar", ".ics", "VCALENDAR").size(), 2u);
}

TEST_F(ExportDialogs, CalendarOfOneRecordOffersOnlyItsDatedFields) {
    // One record with one date filled in: "Back" and "At" are empty, so they test that the lists
    // look at the record and not just at the field types.
    const QString path = test::WriteDatabase(
        TempFolder() + "/Trip.pdb",
        {{u"Leave", kFieldDate}, {u"Back", kFieldDate}, {u"At", kFieldTime}, {u"To", kFieldText}},
        {{u"44000", u"", u"", u"Rome"}});
    auto db = test::LoadDatabase(path);
    CExportCalendarDlg dlg(db.get());
    dlg.SetRecordPosition(0);
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(dlg.DateList()->count(), 1);   // Back is empty in this record
        EXPECT_EQ(dlg.StartList()->count(), 1);  // only "None": At is empty
        EXPECT_EQ(dlg.StartList()->currentText(), "None");
        // The date list can be typed into, so its text may name no field. OK must refuse that and
        // stay open for a correction.
        dlg.DateList()->setEditText(QStringLiteral("Nowhere"));
        test::PressOk(d);
        EXPECT_EQ(Messages().LastText(), "\"Nowhere\" is not a field of this database.");
        EXPECT_TRUE(d.isVisible());
        dlg.DateList()->setEditText(QStringLiteral("Leave"));
        test::PressOk(d);
    });
    EXPECT_EQ(Messages().LastText(), "1 appointment added.");
    const auto events = Items("calendar", ".ics", "VCALENDAR");
    ASSERT_EQ(events.size(), 1u);
    // 44000 days from 1904-01-01 is 2024-06-19. With no start time the value is a date without a
    // time part.
    EXPECT_EQ(CItemReader::Value(events[0], "dtstart"), "2024-06-19");
    // No field was selected for export, so the description is empty.
    EXPECT_EQ(CItemReader::Value(events[0], "description"), "");
}

TEST_F(ExportDialogs, ServerExportWithTheKeyringPasswordAndARefusal) {
    test::CRadicaleServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    Settings().WriteString(CExportSettings::kStore, QStringLiteral("dav"));
    Settings().WriteString(CExportSettings::kUser, test::CRadicaleServer::kUser);
    Settings().WriteString(CExportSettings::kCalendarUrl,
                           QString::fromStdString(server.Url("/alice/calendar/")));
    // The contacts address points to a collection that refuses writes, so one server gives both a
    // working export and a refusal.
    Settings().WriteString(CExportSettings::kContactsUrl,
                           QString::fromStdString(server.Url("/locked/contacts/")));
    QString keyringError;
    // The password is stored before any dialog opens, under the account name made from the user
    // name; it is not written to the settings.
    m_keyring.WritePassword(CExportSettings::KeyringAccount("alice"),
                            test::CRadicaleServer::kPassword, keyringError);
    auto tasks = Tasks();
    CExportCalendarDlg calendar(tasks.get());
    // The preselected date and times are enough for an export, so OK is the only action.
    test::RunModal(calendar, [&](QDialog& d) { test::PressOk(d); });
    EXPECT_TRUE(Messages().LastText().startsWith("2 appointments added, 1 skipped."))
        << Messages().LastText().toStdString();
    EXPECT_EQ(CItemReader::Files(server.StoredFolder("/alice/calendar/"), ".ics").size(), 2u);
    EXPECT_GE(m_keyring.Reads(), 1);

    auto people = People();
    CExportContactsDlg contacts(people.get());
    test::RunModal(contacts, [&](QDialog& d) {
        Choose(contacts.Page()->List(kLastName), "Last");
        test::PressOk(d);
    });
    const QString summary = Messages().LastText();
    // A 403 concerns the item and not the login: the run goes on, and both records are listed with
    // their reason instead of the run ending at the first.
    EXPECT_TRUE(summary.startsWith("0 contacts added.\n2 records not exported:"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("record 1 (\"Smith\"): the server refused the item: HTTP 403"))
        << summary.toStdString();
}

TEST_F(ExportDialogs, PreferencesPageKeepsThePasswordInTheKeyringOnly) {
    CExportPreferencesPage page;
    EXPECT_EQ(page.Title(), "Export");
    auto* store = page.findChild<QComboBox*>("ExportStore");
    ASSERT_NE(store, nullptr);
    // Entry 0 is the folder store and is the default; entry 1, chosen below, is the server.
    EXPECT_EQ(store->currentIndex(), 0);
    EXPECT_EQ(page.findChild<QLineEdit*>("ContactsFolder")->text(), Folder("contacts"));
    store->setCurrentIndex(1);
    page.findChild<QLineEdit*>("User")->setText("ann");
    page.findChild<QLineEdit*>("Password")->setText("s3cret");
    page.findChild<QLineEdit*>("CalendarUrl")->setText("http://dav.example.org/ann/cal/");
    QString message;
    EXPECT_FALSE(page.Validate(&message));  // the password would go in the clear
    EXPECT_FALSE(message.isEmpty());
    page.findChild<QLineEdit*>("CalendarUrl")->setText("https://dav.example.org/ann/cal/");
    page.findChild<QLineEdit*>("ContactsUrl")->setText("ftp://dav.example.org/ann/");
    // The calendar address is now acceptable, so the refusal can come only from the ftp address
    // for contacts.
    EXPECT_FALSE(page.Validate(&message));
    page.findChild<QLineEdit*>("ContactsUrl")->setText("https://dav.example.org/ann/book/");
    ASSERT_TRUE(page.Validate(&message)) << message.toStdString();
    // Apply follows a successful Validate. It writes the settings and hands the password to the
    // keyring, where the next checks look for each.
    page.Apply();
    EXPECT_EQ(Settings().ReadString(CExportSettings::kStore, {}), "dav");
    EXPECT_EQ(Settings().ReadString(CExportSettings::kUser, {}), "ann");
    EXPECT_EQ(Settings().ReadString(CExportSettings::kCalendarUrl, {}),
              "https://dav.example.org/ann/cal/");
    EXPECT_EQ(m_keyring.Passwords().value(CExportSettings::KeyringAccount("ann")), "s3cret");
    // Looks through the store, user, address and folder settings for the password, so a leak into
    // one of these values would show.
    for (const char* key : {CExportSettings::kStore, CExportSettings::kUser,
                            CExportSettings::kContactsUrl, CExportSettings::kCalendarUrl,
                            CExportSettings::kContactsFolder, CExportSettings::kCalendarFolder})
        EXPECT_FALSE(Settings().ReadString(key, {}).contains("s3cret"));
    // The field is emptied once the password has been stored, so the page does not go on holding
    // it.
    EXPECT_TRUE(page.findChild<QLineEdit*>("Password")->text().isEmpty());
}

// A CardDAV/CalDAV collection on a scripted server: REPORT lists the items
// given (UID and text), PUT stores (201), DELETE removes (204); `onPut` (run
// on the server's thread before the answer, with the PUT's number from 1)
// may hold an answer back. The requests' heads are kept.
class CFakeDav {
public:
    explicit CFakeDav(std::function<void(test::CScriptedConnection&, int put)> onPut = {},
                      std::vector<std::pair<std::string, std::string>> listed = {})
        : m_onPut(std::move(onPut)),
          m_listed(std::move(listed)),
          m_server([this](test::CScriptedConnection& c) { Serve(c); }) {}

    QString Url(const char* path) const { return QString::fromStdString(m_server.Url() + path); }
    // Counts the PUTs that passed the login check, including one whose answer is held back; a PUT
    // answered with 401 is not counted.
    int Puts() const { return m_puts.load(); }
    // From now on only requests with this user name and password are
    // served; the others get 401.
    void RequireLogin(const std::string& user, const std::string& password) {
        // The test's thread sets the login while the server's thread may be reading it in
        // LoggedIn, so both take the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        // Basic authentication sends "user:password" in base64. The whole header is built once
        // here, and LoggedIn then has only to search for it.
        m_login = "Authorization: Basic " +
                  QByteArray::fromStdString(user + ":" + password).toBase64().toStdString();
    }
    test::CScriptedServer& Server() { return m_server; }

private:
    void Serve(test::CScriptedConnection& c) {
        for (;;) {
            const std::string request = c.ReadRequest();
            if (request.empty())
                return;
            // Checked before the method is looked at, so with a wrong password the listing is
            // refused already and no PUT is reached.
            if (!LoggedIn(request)) {
                c.Send(test::CScriptedServer::Reply(401, "Unauthorized", "",
                                                    "WWW-Authenticate: Basic realm=\"dav\"\r\n"));
                continue;
            }
            if (request.starts_with("REPORT")) {
                // Each item gets an href made from its UID and the same etag "1". The text goes
                // into the XML as it is, so listed items must not contain characters such as & or
                // <.
                std::string body =
                    "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\" "
                    "xmlns:C=\"urn:ietf:params:xml:ns:carddav\">";
                for (const auto& [uid, text] : m_listed)
                    body += "<D:response><D:href>/x/" + uid +
                            ".vcf</D:href><D:propstat><D:prop><D:getetag>\"1\"</D:getetag>"
                            "<C:address-data>" +
                            text +
                            "</C:address-data></D:prop><D:status>HTTP/1.1 200 "
                            "OK</D:status></D:propstat></D:response>";
                body += "</D:multistatus>";
                c.Send(test::CScriptedServer::Reply(207, "Multi-Status", body,
                                                    "Content-Type: application/xml\r\n"));
            } else if (request.starts_with("DELETE")) {
                // The listing is left as it was; a test that cares about removal looks for the
                // DELETE among the recorded requests.
                c.Send(test::CScriptedServer::Reply(204, "No Content", ""));
            } else if (request.starts_with("PUT")) {
                // Counted before the hook runs, so the first PUT is number 1 and a PUT held back
                // by the hook already shows in Puts.
                const int put = ++m_puts;
                if (m_onPut)
                    m_onPut(c, put);
                // Sending fails when the client has gone, for instance after a cancelled PUT, and
                // there is nothing more to serve on this connection.
                if (!c.Send(test::CScriptedServer::Reply(201, "Created", "")))
                    return;
            } else {
                c.Send(test::CScriptedServer::Reply(405, "Method Not Allowed", ""));
            }
        }
    }

    bool LoggedIn(const std::string& request) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without RequireLogin every request passes. The CRLF in the search makes the header match
        // to its end, so a longer value that only begins with the right one is refused.
        return m_login.empty() || request.find(m_login + "\r\n") != std::string::npos;
    }

    std::function<void(test::CScriptedConnection&, int)> m_onPut;
    std::vector<std::pair<std::string, std::string>> m_listed;
    std::mutex m_mutex;
    std::string m_login;
    std::atomic<int> m_puts{0};
    // Declared last: members are made in this order and destroyed in reverse, so the handler's
    // state exists before the server is made, and the server is destroyed before that state.
    test::CScriptedServer m_server;
};

// Three records into a server that never answers the second PUT: the window
// goes on (a timer keeps firing), the wait dialog counts what is done, and
// Cancel ends the run within a second: the PUT in progress is abandoned,
// nothing more is sent and nothing pruned, and the summary names what was
// not sent. The server holds a contact of a record that is gone, which a
// whole run with pruning would remove.
TEST_F(ExportDialogs, AHangingServerKeepsTheWindowAliveAndCancelEndsTheRunWithinASecond) {
    // The UID is made by the same function as the exporter's and for the database name "Three",
    // which is also the file's name and the name in the listed card. All three must agree for the
    // card to count as this database's.
    const std::string gone = CItemUid::ForKey(EPimKind::kContacts, u"Three", {u"Gone"}, 1);
    CFakeDav dav(
        [](test::CScriptedConnection& c, int put) {
            // The first PUT is answered at once, so exactly one contact is done when the second
            // hangs. The hold is far longer than the test takes; Cancel has to end it.
            if (put == 2)
                c.WaitForStop(120);
        },
        {{gone, "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + gone +
                    "\r\nX-TABELLAN-DATABASE:Three\r\nEND:VCARD\r\n"}});
    Settings().WriteString(CExportSettings::kStore, QStringLiteral("dav"));
    Settings().WriteString(CExportSettings::kContactsUrl, dav.Url("/ann/contacts/"));
    auto db = test::LoadDatabase(test::WriteDatabase(
        TempFolder() + "/Three.pdb", {{u"Last", kFieldText}}, {{u"Ames"}, {u"Berg"}, {u"Cole"}}));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    // -1 stands for "count not seen yet", since 0 could be a real number of ticks.
    int ticksAtCount = -1;
    QString text;
    QElapsedTimer sinceCancel;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Polled from a timer because PressOk below does not return until the run has ended. An
        // invalid `sinceCancel` means Cancel was not clicked yet, so the click happens once.
        CWaitDlg* wait = CWaitDlg::Current();
        if (!wait || !wait->isVisible() || sinceCancel.isValid() ||
            wait->CountText() != "1 of 3 contacts done")
            return;
        if (ticksAtCount < 0)
            ticksAtCount = ticks;
        // Ten more ticks of the 10 ms timer have to pass after the count is first seen: seen at
        // tick 30, Cancel waits for tick 40. A blocked event loop would deliver none.
        if (ticks < ticksAtCount + 10)
            return;  // the window's timers go on while the PUT hangs
        text = wait->Text();
        EXPECT_EQ(wait->CountValue(), 1);
        // Started before the click, so the time measured covers the whole way from the click to
        // the end of the run.
        sinceCancel.start();
        test::Click(wait->findChild<QPushButton*>("cancel"));
    });
    watch.start(5);
    CExportContactsDlg dlg(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        Choose(dlg.Page()->List(kLastName), "Last");
        dlg.PruneBox()->setChecked(true);
        test::PressOk(d);  // returns when the run has ended
        // Guards the next check: if the count had not appeared, no clock would be running and the
        // elapsed time would mean nothing.
        ASSERT_TRUE(sinceCancel.isValid());
        EXPECT_LT(sinceCancel.elapsed(), 1000);
    });
    EXPECT_EQ(text, "Exporting contacts...");
    EXPECT_EQ(CWaitDlg::Current(), nullptr);
    // Berg's PUT reached the server but was not answered, so it is listed as not sent along with
    // Cole, which was not tried.
    EXPECT_EQ(Messages().LastText(),
              "1 contact added.\nCancelled: 2 records not sent:\nrecord 2 (\"Berg\")\nrecord 3 "
              "(\"Cole\")");
    // Ames and Berg make two; a PUT for Cole after the cancellation would make three.
    EXPECT_EQ(dav.Puts(), 2);
    for (const std::string& request : dav.Server().Requests())
        EXPECT_FALSE(request.starts_with("DELETE")) << request;
}

// A refused password stops the run at its first request and asks again:
// Cancel ends the run with the summary; an answer is used for the next
// attempt, each refusal asks once, and the password the server takes goes
// into the keyring.
TEST_F(ExportDialogs, ARefusedPasswordIsAskedAgainAndTheNextAnswerIsUsed) {
    CFakeDav dav;
    dav.RequireLogin("ann", "right");
    Settings().WriteString(CExportSettings::kStore, QStringLiteral("dav"));
    Settings().WriteString(CExportSettings::kUser, QStringLiteral("ann"));
    Settings().WriteString(CExportSettings::kContactsUrl, dav.Url("/ann/contacts/"));
    QString keyringError;
    // The keyring holds a password the server does not take, so the first request is refused and
    // the prompt appears.
    m_keyring.WritePassword(CExportSettings::KeyringAccount("ann"), "old", keyringError);
    auto db = People();
    // The prompts' answers in turn: a password, or empty for Cancel.
    std::deque<QString> answers;
    QStringList asked;
    QTimer answer;
    // The prompt opens while PressOk is still running the export, so a timer has to answer it. The
    // cast gives null when another window is the active modal one, such as the export dialog
    // itself.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* prompt = qobject_cast<CServerPasswordDlg*>(QApplication::activeModalWidget());
        if (!prompt || !prompt->isVisible())
            return;
        asked.append(prompt->findChild<QLabel*>()->text());
        if (asked.size() == 1)  // worked by keys alone
            test::ExpectTabRing(prompt,
                                {CServerPasswordDlg::kPasswordName, CServerPasswordDlg::kKeepName});
        // Running out of answers counts as Cancel, so an unexpected further prompt closes and
        // shows in `asked` rather than blocking the test.
        const QString next = answers.empty() ? QString() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (next.isEmpty()) {
            test::PressCancel(*prompt);
            return;
        }
        prompt->findChild<QLineEdit*>(CServerPasswordDlg::kPasswordName)->setText(next);
        test::PressOk(*prompt);
    });
    answer.start(5);
    const auto run = [&] {
        CExportContactsDlg dlg(db.get());
        test::RunModal(dlg, [&](QDialog& d) {
            Choose(dlg.Page()->List(kLastName), "Last");
            test::PressOk(d);
        });
        return Messages().LastText();
    };

    // `answers` is still empty, so this run's one prompt is cancelled.
    const QString refused = run();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("ann")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(dav.Url("/ann/contacts/"))) << asked[0].toStdString();
    EXPECT_TRUE(refused.contains("refused the user name or password")) << refused.toStdString();
    // The refusal comes first in the text and the summary after it, so the end is compared. Both
    // visible records are listed as not sent, because the listing was refused before either was
    // tried.
    EXPECT_TRUE(
        refused.endsWith("0 contacts added.\n2 records not sent:\nrecord 1 (\"Smith\")\n"
                         "record 2 (\"Jones\")"))
        << refused.toStdString();
    EXPECT_EQ(dav.Puts(), 0);

    asked.clear();
    // The refused "old" from the keyring brings the first prompt; its answer "wrong" is refused
    // and brings the second, where "right" is taken. That makes two prompts for three passwords.
    answers = {QStringLiteral("wrong"), QStringLiteral("right")};
    EXPECT_EQ(run(), "2 contacts added.");
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(dav.Puts(), 2);
    // The accepted password has replaced "old". The prompt's option to keep it was not touched, so
    // keeping is its default.
    EXPECT_EQ(m_keyring.Passwords().value(CExportSettings::KeyringAccount("ann")), "right");
}

// A keyring that cannot be reached keeps no one from exporting: the server's
// refusal asks for the password, which is then used.
TEST_F(ExportDialogs, WithoutAKeyringThePasswordIsAsked) {
    CFakeDav dav;
    dav.RequireLogin("ann", "right");
    Settings().WriteString(CExportSettings::kStore, QStringLiteral("dav"));
    Settings().WriteString(CExportSettings::kUser, QStringLiteral("ann"));
    Settings().WriteString(CExportSettings::kContactsUrl, dav.Url("/ann/contacts/"));
    // The double now fails as a keyring that cannot be reached, so the run starts without a
    // password.
    m_keyring.SetBroken(QStringLiteral("No keyring here"));
    auto db = People();
    int asked = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* prompt = qobject_cast<CServerPasswordDlg*>(QApplication::activeModalWidget());
        if (!prompt || !prompt->isVisible())
            return;
        ++asked;
        prompt->findChild<QLineEdit*>(CServerPasswordDlg::kPasswordName)->setText("right");
        test::PressOk(*prompt);
    });
    answer.start(5);
    CExportContactsDlg dlg(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        Choose(dlg.Page()->List(kLastName), "Last");
        test::PressOk(d);
    });
    EXPECT_EQ(Messages().LastText(), "2 contacts added.");
    // One answer has to last for the whole run: the listing and both PUTs use it without a further
    // prompt.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dav.Puts(), 2);
}

// A server that cannot be reached ends the run at its first failure with one
// message that names it.
TEST_F(ExportDialogs, AnUnreachableServerEndsTheRunWithOneMessage) {
    Settings().WriteString(CExportSettings::kStore, QStringLiteral("dav"));
    // Nothing listens on this port, so the connection is refused at once and the test does not
    // wait for a deadline.
    Settings().WriteString(
        CExportSettings::kCalendarUrl,
        QStringLiteral("http://127.0.0.1:%1/ann/calendar/").arg(test::UnusedPort()));
    auto db = Tasks();
    CExportCalendarDlg dlg(db.get());
    test::RunModal(dlg, [&](QDialog& d) { test::PressOk(d); });
    // The cause and the summary share one message here, unlike the folder that cannot be opened,
    // which gives two.
    ASSERT_EQ(Messages().Count(), 1);
    const QString message = Messages().LastText();
    EXPECT_TRUE(message.startsWith("The CalDAV server http://127.0.0.1:")) << message.toStdString();
    // Two records are listed as not sent although the database has three: the one without a date
    // had nothing to send.
    EXPECT_TRUE(message.contains("\n0 appointments added.\n2 records not sent:\nrecord 1 "))
        << message.toStdString();
    // The message must be in the program's own words, without the transfer library's name.
    EXPECT_FALSE(message.contains("curl", Qt::CaseInsensitive)) << message.toStdString();
}

TEST_F(ExportDialogs, PreferencesPageKeepsTheServersDeadlinesAndCaFile) {
    const QString ca = TempFolder() + "/ca.pem";
    {
        // The block closes the file, and so writes it out, before the page looks at it.
        QFile file(ca);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The opening line of a certificate is enough for Validate to accept the file.
        file.write("-----BEGIN CERTIFICATE-----\n");
    }
    {
        CExportPreferencesPage page;
        page.findChild<QComboBox*>("ExportStore")->setCurrentIndex(1);
        auto* connect = page.findChild<QSpinBox*>("ConnectTimeout");
        auto* reply = page.findChild<QSpinBox*>("ReplyTimeout");
        ASSERT_NE(connect, nullptr);
        ASSERT_NE(reply, nullptr);
        // With nothing stored yet these are the defaults: 10 seconds to connect and 30 for a
        // reply.
        EXPECT_EQ(connect->value(), 10);
        EXPECT_EQ(reply->value(), 30);
        // The control exists but is hidden on this page, so it is looked up by name and asked
        // whether it would show.
        EXPECT_EQ(page.findChild<QWidget*>("StallTimeout")->isVisibleTo(&page), false);
        EXPECT_NE(page.findChild<QPushButton*>("CaFileBrowse"), nullptr);
        connect->setValue(4);
        reply->setValue(90);
        auto* caFile = page.findChild<QLineEdit*>("CaFile");
        caFile->setText(TempFolder() + "/missing.pem");
        QString message;
        // Only the path to the certificate file is wrong at this point, and the message has to
        // name the missing file.
        EXPECT_FALSE(page.Validate(&message));
        EXPECT_TRUE(message.contains("missing.pem")) << message.toStdString();
        caFile->setText(ca);
        ASSERT_TRUE(page.Validate(&message)) << message.toStdString();
        page.Apply();
    }
    // The keys are spelled out, so renaming one, which would lose the values users have stored,
    // fails here.
    EXPECT_EQ(Settings().ReadString("ExportConnectTimeout", {}), "4");
    EXPECT_EQ(Settings().ReadString("ExportReplyTimeout", {}), "90");
    EXPECT_EQ(Settings().ReadString("ExportCaFile", {}), ca);
    // Net builds the connection's settings from what was just stored, so this follows the values
    // from the page to what an export uses.
    const CNetSettings net = CExportSettings::Net();
    EXPECT_EQ(net.connectSeconds, 4);
    EXPECT_EQ(net.replySeconds, 90);
    EXPECT_EQ(net.caFile, ca.toStdString());
    // The catalogue's are its own.
    EXPECT_TRUE(Settings().ReadString("CatalogueConnectTimeout", {}).isEmpty());
    // A second page, made after the first was destroyed, can have these values only from the
    // settings.
    CExportPreferencesPage again;
    EXPECT_EQ(again.findChild<QSpinBox*>("ConnectTimeout")->value(), 4);
    EXPECT_EQ(again.findChild<QSpinBox*>("ReplyTimeout")->value(), 90);
    EXPECT_EQ(again.findChild<QLineEdit*>("CaFile")->text(), ca);
}

}  // namespace
}  // namespace tabellan
