// End to end through the window: New creates a database with one field of
// every type, Field Definitions... changes its fields, and the file follows
// each step.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QtTest/QTest>

#include "editing/date_options_page.h"
#include "editing/field_defs_dlg.h"
#include "editing/field_type_dlg.h"
#include "editing/list_items_page.h"
#include "editing/menu_list_ctrl.h"
#include "platform/desktop_storage_locations.h"
#include "platform/platform_services.h"
#include "settings/create_database_dlg.h"
#include "shell/command_ids.h"
#include "shell/record_list_model.h"
#include "tests/commands/commands_test.h"
#include "widgets/tbl_combo_box.h"

using namespace tabellan;

namespace {

// Helpers that drive Field Definitions by row number, as a user would, and a reader of raw file
// bytes for comparing the file before and after a step.
class FieldDefinitions : public CCommandsTest {
protected:
    // Runs the Field Type dialog of a row, choosing `type`; `page` may set
    // the page before OK.
    static void SetType(CFieldDefsDlg& dlg, int row, int type,
                        const std::function<void(QDialog&)>& page = {}) {
        // Registered first, because OnEditFieldType returns only when the dialog has closed. The
        // flag read afterwards proves that the dialog did open.
        const auto shown = test::WhenModalShown([&](QDialog& d) {
            // The field type number serves as the index in the type list, so the list must keep
            // the order of the type constants. The type is chosen before `page` runs, so that
            // `page` finds the options of the new type.
            test::FindById<QComboBox>(&d, CFieldTypeDlg::kTypeList)->setCurrentIndex(type);
            if (page)
                page(d);
            test::PressOk(d);
        });
        dlg.OnEditFieldType(row);
        EXPECT_TRUE(*shown);
    }
    // Opens the editor in the name cell, fetches it as the cell's index widget, and commits the
    // text with FinishEdit.
    static void Rename(CFieldDefsDlg& dlg, int row, const QString& name) {
        CMenuListCtrl* list = dlg.List();
        list->EditName(row);
        auto* editor = qobject_cast<QLineEdit*>(
            list->indexWidget(list->model()->index(row, CMenuListCtrl::kNameColumn)));
        ASSERT_NE(editor, nullptr);
        editor->setText(name);
        list->FinishEdit();
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives an empty array, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Indexed by field type number, so the order must match the type constants: entry 1 is the name
// given to the field of type 1.
const char16_t* const kTypeNames[] = {u"Text", u"Number", u"Sequence", u"Checkbox", u"Date",
                                      u"Time", u"List",   u"Phone",    u"E-Mail",   u"Web URL"};

// One long run over a single file, Every.pdb. Each stage starts from the fields and records the
// stage before it left, so a step added in the middle shifts the row and column numbers further
// down.
TEST_F(FieldDefinitions, NewDatabaseOfEveryTypeThenItsFieldsChange) {
    // --- New: Create Database, then Field Definitions.
    ASSERT_FALSE(Frame()->ShowsDatabase());
    const auto created = test::WhenModalShown([&](QDialog& d) {
        auto* edit = test::FindById<QLineEdit>(&d, CCreateDatabaseDlg::kNameEdit);
        ASSERT_NE(edit, nullptr);
        // The spaces around the name are there to be trimmed: the file must be Every.pdb and the
        // stored name "Every".
        edit->setText("  Every  ");
        // Must be registered before OK is pressed in Create Database, since that press opens Field
        // Definitions.
        test::WhenModalShown([&](QDialog& defs) {
            auto& dlg = dynamic_cast<CFieldDefsDlg&>(defs);
            // The dialog starts with one text field, which only needs a name; the loop therefore
            // begins at type 1.
            Rename(dlg, 0, "Text");
            for (int type = 1; type < kFieldTypeCount; ++type) {
                // The new row is expected at the end, so that row number and type number stay
                // equal: the third field is row 2 and gets type 2.
                test::FindAction(&dlg, CMenuListCtrl::kInsertField)->trigger();
                Rename(dlg, type, QString::fromStdU16String(kTypeNames[type]));
                SetType(dlg, type, type, [](QDialog& page) {
                    // Only the list type shows this page; for the others it is absent or hidden.
                    // The items are set in the member and then carried to the page's controls by
                    // DoDataExchange(false).
                    if (auto* list = dynamic_cast<CFieldTypeDlg&>(page).ListPage();
                        list && list->isVisible()) {
                        list->m_items = {"a", "b"};
                        list->DoDataExchange(false);
                    }
                });
            }
            test::PressOk(dlg);
        });
        test::PressOk(d);
    });
    // Brings the state of the commands up to date first, as triggering a disabled action does
    // nothing.
    Frame()->UpdateCommandUI();
    test::FindAction(Frame(), cmd::kNew)->trigger();
    test::ProcessEvents();
    ASSERT_TRUE(*created);
    const QString path = TempFolder() + "/Every.pdb";
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->Model()->FieldCount(), kFieldTypeCount);
    {
        auto stored = test::LoadDatabase(path);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->File().GetName(), u"Every");
        ASSERT_EQ(stored->Columns().GetColumnCount(), kFieldTypeCount);
        for (int type = 0; type < kFieldTypeCount; ++type) {
            EXPECT_EQ(stored->Columns().GetColumn(type)->GetType(), type);
            EXPECT_EQ(stored->Columns().GetColumn(type)->GetName(), kTypeNames[type]);
        }
        // The items entered on the type page must have reached the file along with the column.
        EXPECT_EQ(stored->Columns().GetColumn(kFieldList)->OptionsAs<CListOptions>()->m_items,
                  (std::vector<std::u16string>{u"a", u"b"}));
    }
    {
        // Saved twice, a copy of the file keeps its bytes.
        const QString copy = TempFolder() + "/Copy.pdb";
        ASSERT_TRUE(QFile::copy(path, copy));
        const QByteArray first = Bytes(copy);
        auto again = test::LoadDatabase(copy);
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(again->File().Save().IsOk());
        EXPECT_EQ(Bytes(copy), first);
        ASSERT_TRUE(again->File().Save().IsOk());
        EXPECT_EQ(Bytes(copy), first);
    }

    // --- Fill it: three records, and three text fields of dates.
    const auto filled = Run(cmd::kFieldDefinitions, [&](QDialog& defs) {
        auto& dlg = dynamic_cast<CFieldDefsDlg&>(defs);
        for (int i = 0; i < 3; ++i) {
            // A new field goes below the selected row. Selecting the last row makes D0, D1 and D2
            // columns 10, 11 and 12.
            dlg.List()->SelectRow(dlg.List()->rowCount() - 1);
            test::FindAction(&dlg, CMenuListCtrl::kInsertField)->trigger();
            Rename(dlg, dlg.List()->rowCount() - 1, QStringLiteral("D%1").arg(i));
        }
        test::PressOk(dlg);
    });
    ASSERT_TRUE(filled);
    CTBLDatabase* db = View()->Database();
    ASSERT_EQ(db->Columns().GetColumnCount(), 13);
    // Values in column order, ten for the types and three for D0 to D2. The D columns hold the
    // same day in three notations: month first in the first record, day first in the second, year
    // first in the third. Each column can then be converted with a different date order.
    const std::vector<std::vector<std::u16string>> rows = {
        {u"x", u"1", u"1", u"true", u"36524", u"46800", u"a", u"5551234", u"m@x", u"w",
         u"12/31/2003", u"12/31/2003", u"12/31/2003"},
        {u"", u"2", u"2", u"false", u"", u"", u"b", u"", u"", u"", u"31.12.2003", u"31.12.2003",
         u"31.12.2003"},
        {u"z", u"3", u"3", u"true", u"1", u"60", u"", u"", u"", u"", u"2003-12-31", u"2003-12-31",
         u"2003-12-31"},
    };
    for (const auto& r : rows)
        ASSERT_TRUE(db->Changes().AddRecord(db->Changes().BuildRecord(r)).IsOk());
    ASSERT_TRUE(db->File().Save().IsOk());

    // --- Text to Date in each date order, Date to Text, Checkbox to
    // Number, List to Text; the question about emptied values is answered OK.
    Messages().SetNextAnswer(EMessageAnswer::Ok);
    ASSERT_TRUE(Run(cmd::kFieldDefinitions, [&](QDialog& defs) {
        auto& dlg = dynamic_cast<CFieldDefsDlg&>(defs);
        for (int order = 0; order < 3; ++order) {
            // Order 0 goes to column 10, order 1 to column 11 and order 2 to column 12. Each order
            // can read just one of the three notations, so every D column loses two values.
            SetType(dlg, 10 + order, kFieldDate, [order](QDialog& d) {
                test::FindById<QCheckBox>(&d, CDateOptionsPage::kConvertCheck)->setChecked(true);
                test::FindById<QComboBox>(&d, CDateOptionsPage::kOrderList)->setCurrentIndex(order);
            });
        }
        // Columns 0 to 9 were created in type order, so a type constant is also the column number
        // of its field here.
        SetType(dlg, kFieldDate, kFieldText);
        SetType(dlg, kFieldCheckbox, kFieldNumber);
        SetType(dlg, kFieldList, kFieldText);
        test::PressOk(dlg);
    }));
    EXPECT_TRUE(Messages().LastText().contains(
        "\n2 values of D0 cannot be read as dates and will be emptied.\n"))
        << Messages().LastText().toStdString();
    {
        auto stored = test::LoadDatabase(path);
        ASSERT_NE(stored, nullptr);
        // Dates are stored as a count of days from 01/01/1904: 12/31/2003 is day 36524. D0 was
        // read month first, so only its first record survives; D1 keeps the second and D2 the
        // third.
        EXPECT_EQ(Column(*stored, 10), (std::vector<std::u16string>{u"36524", u"", u""}));
        EXPECT_EQ(Column(*stored, 11), (std::vector<std::u16string>{u"", u"36524", u""}));
        EXPECT_EQ(Column(*stored, 12), (std::vector<std::u16string>{u"", u"", u"36524"}));
        // The way back from number to text: 36524 becomes 12/31/2003, the empty value stays empty,
        // and 1 becomes 01/02/1904, one day after day 0.
        EXPECT_EQ(Column(*stored, kFieldDate),
                  (std::vector<std::u16string>{u"12/31/2003", u"", u"01/02/1904"}));
        EXPECT_EQ(Column(*stored, kFieldCheckbox), (std::vector<std::u16string>{u"1", u"0", u"1"}));
        EXPECT_EQ(Column(*stored, kFieldList), (std::vector<std::u16string>{u"a", u"b", u""}));
        EXPECT_EQ(stored->Columns().GetColumn(kFieldList)->GetType(), kFieldText);
    }
    // The open view must follow the change too, and it shows the stored 36524 of D0 as a date.
    EXPECT_EQ(View()->Model()->index(0, 10).data().toString(), "12/31/2003");

    // --- Insert, move and remove fields.
    ASSERT_TRUE(Run(cmd::kFieldDefinitions, [&](QDialog& defs) {
        auto& dlg = dynamic_cast<CFieldDefsDlg&>(defs);
        // The rows begin Text, Number, Sequence, Checkbox. After the insert they are Text, Added,
        // Number, Sequence, Checkbox, so row 3 is Sequence. Moving it up puts Number at row 3,
        // which is then removed. One field more and one fewer leaves 13.
        dlg.List()->SelectRow(0);
        test::FindAction(&dlg, CMenuListCtrl::kInsertField)->trigger();  // row 1
        Rename(dlg, 1, "Added");
        SetType(dlg, 1, kFieldCheckbox);
        dlg.List()->SelectRow(3);  // Sequence
        test::FindAction(&dlg, CMenuListCtrl::kMoveFieldUp)->trigger();
        dlg.List()->SelectRow(3);  // Number
        test::FindAction(&dlg, CMenuListCtrl::kRemoveField)->trigger();
        test::PressOk(dlg);
    }));
    {
        auto stored = test::LoadDatabase(path);
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(stored->Columns().GetColumnCount(), 13);
        EXPECT_EQ(stored->Columns().GetColumn(1)->GetName(), u"Added");
        EXPECT_EQ(stored->Columns().GetColumn(2)->GetName(), u"Sequence");
        EXPECT_EQ(stored->Columns().GetColumn(3)->GetName(), u"Checkbox");
        EXPECT_EQ(stored->Columns().FindColumn(u"Number"), -1);
        // Records that existed before the field was added get "false" in a new checkbox column.
        EXPECT_EQ(Column(*stored, 1), (std::vector<std::u16string>{u"false", u"false", u"false"}));
        // The values must travel with the moved field; if only the definition moved, this column
        // would hold another field's data.
        EXPECT_EQ(Column(*stored, 2), (std::vector<std::u16string>{u"1", u"2", u"3"}));
    }

    // --- Cancel changes nothing on disk.
    const QByteArray before = Bytes(path);
    // A type change and a removal are made before Cancel, so there is something to discard. Both
    // the bytes of the file and the type in the open database are compared.
    ASSERT_TRUE(Run(cmd::kFieldDefinitions, [&](QDialog& defs) {
        auto& dlg = dynamic_cast<CFieldDefsDlg&>(defs);
        SetType(dlg, 0, kFieldDate);
        test::FindAction(&dlg, CMenuListCtrl::kRemoveField)->trigger();
        test::PressCancel(dlg);
    }));
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(View()->Database()->Columns().GetColumn(0)->GetType(), kFieldText);
}

// Step 0 cancels at the name; step 1 accepts the name and cancels at the field definitions. The
// file may appear only after both dialogs are accepted.
TEST_F(FieldDefinitions, CancellingEitherDialogOfNewLeavesNoFile) {
    for (int step = 0; step < 2; ++step) {
        test::WhenModalShown([&](QDialog& d) {
            test::FindById<QLineEdit>(&d, CCreateDatabaseDlg::kNameEdit)->setText("Gone");
            if (step == 0) {
                test::PressCancel(d);
                // Leaves before the second callback is registered, as no Field Definitions dialog
                // will open in this step to use it up.
                return;
            }
            test::WhenModalShown([](QDialog& defs) { test::PressCancel(defs); });
            test::PressOk(d);
        });
        Frame()->UpdateCommandUI();
        test::FindAction(Frame(), cmd::kNew)->trigger();
        test::ProcessEvents();
        EXPECT_FALSE(QFile::exists(TempFolder() + "/Gone.pdb"));
        EXPECT_FALSE(Frame()->ShowsDatabase());
    }
}

// Runs the name dialog alone, without Field Definitions. A case with an empty message is a name
// that must be accepted; the others must be refused with exactly that text.
TEST_F(FieldDefinitions, CreateDatabaseRefusesBadNames) {
    // Puts Taken.pdb in the folder for the cases that collide with it, in the same case and in
    // another.
    OpenNew("Taken", {{u"A", kFieldText}}, {});
    Frame()->CloseActiveView();
    test::ProcessEvents();
    struct CCase {
        QString name;
        QString message;
    } cases[] = {
        {"   ", "You must provide a database name before continuing."},
        {"Taken", "A database with this name already exists at this location."},
        {"taken.PDB",
         "A database named \"Taken.pdb\" already exists at this location; names that differ "
         "only in case would be the same file on the handheld or a storage card."},
        {"Taken Too", ""},
        {"a/b", "A database name cannot contain the character \"/\"."},
        {".Hidden", "A database name cannot start with \".\": the file would be hidden."},
        {"..", "A database name cannot start with \".\": the file would be hidden."},
        {QString::fromUtf8("Caf\u00e9 \u20ac \u0416"),
         "A database name cannot contain the character \"\u0416\" (U+0416 CYRILLIC CAPITAL "
         "LETTER ZHE): the code page WINDOWS-1252 cannot hold it."},
        {QString::fromUtf8("\u0395 Greek"),
         "A database name cannot contain the character \"\u0395\" (U+0395 GREEK CAPITAL LETTER "
         "EPSILON): the code page WINDOWS-1252 cannot hold it."},
    };
    for (const CCase& c : cases) {
        // A new database and dialog for each name, so that no case depends on the one before.
        CTBLDatabase db;
        db.NewFile().SetStorageLocations(&CPlatformServices::Current().StorageLocations());
        CCreateDatabaseDlg dlg(nullptr);
        dlg.SetDatabase(&db);
        // Otherwise a case that gives no message could pass on the text of an earlier one.
        Messages().Clear();
        test::RunModal(dlg, [&](QDialog& d) {
            auto* edit = test::FindById<QLineEdit>(&d, CCreateDatabaseDlg::kNameEdit);
            EXPECT_EQ(edit->maxLength(), 28);
            edit->setText(c.name);
            test::PressOk(d);
            // A refused name leaves the dialog open, so it has to be closed here to end the modal
            // run. An accepted name has already closed it.
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(d.isVisible()) << c.name.toStdString();
                d.reject();
            }
        });
        if (c.message.isEmpty())
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.name.toStdString();
        else
            EXPECT_EQ(Messages().LastText(), c.message) << c.name.toStdString();
    }
    // A storage location that cannot take the file is said at the name,
    // before any field is defined.
    const CFixedStorageLocations gone((TempFolder() + "/gone").toStdString());
    CTBLDatabase db;
    // The database is handed the address of `gone`, which is declared earlier and so outlives it.
    db.NewFile().SetStorageLocations(&gone);
    CCreateDatabaseDlg dlg(nullptr);
    dlg.SetDatabase(&db);
    test::RunModal(dlg, [&](QDialog& d) {
        test::FindById<QLineEdit>(&d, CCreateDatabaseDlg::kNameEdit)->setText("New");
        test::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    // The message names the missing folder, not the file, and comes while the dialog is still open
    // for another try.
    EXPECT_EQ(Messages().LastText(), "The folder \"" + TempFolder() + "/gone\" does not exist.");
}

}  // namespace
