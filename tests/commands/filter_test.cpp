/*
 * Drives the Filter dialog the way a user would and checks both the conditions it stores and the
 * records it leaves visible. The first tests open CFilterDlg directly on a database in memory; the
 * later ones run cmd::kFilter on an open file and load that file again to see what was saved. Most
 * share the Stock table, whose field list, options and rows are separate functions that must agree
 * by column position. Inside a dialog the order matters: the field comes first, because it decides
 * which operators are offered and which value control is shown.
 */
#include <QLabel>
#include <QtTest/QTest>
#include <algorithm>

#include "calendar.h"
#include "shell/command_ids.h"
#include "shell/filter_dlg.h"
#include "shell/filter_page.h"
#include "shell/slot_text_validator.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

using namespace tabellan;

namespace {

using Filter = CCommandsTest;
using Ids = CFilterPage::CRowIds;

// Gives the control ids of one filter row; r runs from 0 to 2 and is not checked. Tests that write
// ids as numbers depend on the same table: 1029, 1032 and 1008 are the field lists of rows 0, 1
// and 2.
const Ids& Row(int r) {
    return CFilterPage::kIds[r];
}

// The default type is the combo box because fields, operators and list values all use one. Callers
// use the result at once, so the id has to exist in the dialog with type T.
template <typename T = CTBLComboBox>
T* Get(QWidget& d, int id) {
    return test::FindById<T>(&d, id);
}

// isVisibleTo asks whether the control would show with the dialog, so a control inside a hidden
// parent counts as hidden. A missing id also gives false, which means EXPECT_FALSE(Shown(...))
// cannot tell a hidden control from an absent one.
bool Shown(QWidget& d, int id) {
    QWidget* w = test::FindById(&d, id);
    return w && w->isVisibleTo(&d);
}

QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Row r shows field `field` with operator `op`.
void SetRow(QWidget& d, int r, const QString& field, const QString& op = {}) {
    // The field has to be set before the operator is looked up, since changing the field can
    // replace the operator list.
    auto* list = Get(d, Row(r).field);
    // findText returns -1 for a text that is not offered. The assertion leaves only SetRow, so the
    // calling test runs on with the row unchanged.
    ASSERT_GE(list->findText(field), 0) << field.toStdString();
    list->setCurrentIndex(list->findText(field));
    // With no operator given, the row keeps whichever one the dialog chose for the field.
    if (!op.isEmpty()) {
        auto* ops = Get(d, Row(r).op);
        ASSERT_GE(ops->findText(op), 0) << op.toStdString();
        ops->setCurrentIndex(ops->findText(op));
    }
}

// Takes the vector by value, so the caller's own order is untouched.
std::vector<std::u16string> Sorted(std::vector<std::u16string> values) {
    std::sort(values.begin(), values.end());
    return values;
}

int64_t Days(int y, int m, int d) {
    return DaysFromCivil1904(y, m, d);
}

// A Date value is stored as the decimal text of its day count, so expected values are built the
// same way.
std::u16string DaysText(int y, int m, int d) {
    return QString::number(Days(y, m, d)).toStdU16String();
}

// The order is a contract: each row of StockRows lists its cells in this order, StockOptions
// addresses Place as column 5, and the tests read Item as column 0.
std::vector<test::CField> StockFields() {
    return {{u"Item", kFieldText}, {u"Qty", kFieldNumber}, {u"In Stock", kFieldCheckbox},
            {u"Due", kFieldDate},  {u"At", kFieldTime},    {u"Place", kFieldList}};
}

void StockOptions(CTBLDatabase& db) {
    db.Columns()
        .EditColumnOptions<CListOptions>(5,
                                         [](auto& o) {
                                             o.m_items = {u"Shelf", u"Cellar", u"Attic"};
                                         })
        .IgnoreError();
}

// The odd cells are deliberate edge cases. Pear's Qty is no number, its Due is empty, and Fig has
// no Checkbox or Time value. False appears as "false", "FALSE" and empty, and Fig's "cellar"
// differs in case from the list item "Cellar". Times are seconds since midnight: 43200 is 12:00,
// 50400 is 14:00 and 30000 is 8:20.
std::vector<std::vector<std::u16string>> StockRows() {
    return {{u"Apple", u"12", u"true", DaysText(2004, 1, 10), u"43200", u"Shelf"},
            {u"Pear", u"abc", u"false", u"", u"50400", u"Cellar"},
            {u"Fig", u"5", u"", DaysText(2004, 3, 1), u"", u"cellar"},
            {u"Lime", u"10", u"FALSE", DaysText(2003, 6, 1), u"30000", u"Attic"}};
}

// Builds in memory the same table that OpenNew gets from the three Stock functions. Columns come
// first, because StockOptions edits column 5 and BuildRecord needs the columns the cells belong
// to.
std::unique_ptr<CTBLDatabase> StockDatabase() {
    auto db = std::make_unique<CTBLDatabase>();
    for (const test::CField& f : StockFields()) {
        auto column = std::make_unique<CTBLColumn>(f.name);
        column->SetType(f.type);
        db->Columns().AppendColumn(std::move(column)).IgnoreError();
    }
    StockOptions(*db);
    for (const auto& row : StockRows())
        db->Changes().AddRecord(db->Changes().BuildRecord(row)).IgnoreError();
    return db;
}

}  // namespace

// Takes row 0 through each kind of field in a single dialog, so anything left over from the
// previous field shows up as a failure.
TEST_F(Filter, EachRowOffersTheOperatorsAndTheValueControlOfItsFieldsType) {
    const QStringList text = {"is", "contains"};
    const QStringList number = {"is", "is not", "less than", "greater than"};
    const QStringList dated = {"is", "is not", "is before", "is after"};
    const QStringList two = {"is", "is not"};
    // The control ids are those of row 0: 1031 takes text and numbers, 1003 is the check box, 1041
    // the date, 1042 the time and 1034 the list.
    const struct {
        const char* field;
        QStringList operators;
        int control;  // 0: none
    } cases[] = {
        {"None", {}, 0},       {"All Fields", text, 1031}, {"Item", text, 1031},
        {"Qty", number, 1031}, {"In Stock", two, 1003},    {"Due", dated, 1041},
        {"At", dated, 1042},   {"Place", two, 1034},
    };
    auto db = StockDatabase();
    CFilterDlg dlg(db.get(), nullptr);
    test::RunModal(dlg, [&](QDialog& d) {
        // Only the first three entries are compared: the two fixed choices and then the first
        // column of the database.
        EXPECT_EQ(Items(Get(d, 1029)).mid(0, 3), QStringList({"None", "All Fields", "Item"}));
        for (const auto& c : cases) {
            SetRow(d, 0, c.field);
            EXPECT_EQ(Shown(d, 1030), c.control != 0) << c.field;
            if (c.control != 0) {
                EXPECT_EQ(Items(Get(d, 1030)), c.operators) << c.field;
            }
            // All five value controls are checked for each field. For "None" the expected id is 0,
            // which equals none of them, so every one has to be hidden.
            for (int id : {1031, 1003, 1041, 1042, 1034})
                EXPECT_EQ(Shown(d, id), id == c.control) << c.field << " " << id;
        }
        // Place was the last case, so the list now holds its items, in the order StockOptions gave
        // them.
        EXPECT_EQ(Items(Get(d, 1034)), QStringList({"Shelf", "Cellar", "Attic"}));
        // The chosen operator stays where the new type has it.
        SetRow(d, 0, "Qty", "is not");
        // Number and Date both offer "is not", so it survives this change. Text offers only "is"
        // and "contains", so the next change falls back to "is".
        SetRow(d, 0, "Due");
        EXPECT_EQ(Get(d, 1030)->currentText(), "is not");
        SetRow(d, 0, "Item");
        EXPECT_EQ(Get(d, 1030)->currentText(), "is");
        // A time picker shows hours and minutes on a 12-hour clock.
        EXPECT_EQ(Get<CFieldDateTimeCtrl>(d, 1042)->displayFormat(), "hh:mm AP");
        // Without a filter in effect "Apply Filter On" is hidden.
        EXPECT_FALSE(Shown(d, 1040));
        EXPECT_FALSE(Shown(d, 1002));
        EXPECT_EQ(Items(Get(d, 1011)), QStringList({"and (match all)", "or (match any)"}));
        d.reject();
    });
    EXPECT_EQ(db->Filter().GetFilterCount(), 0) << "Cancel changes nothing";
}

// Each case sets one row, confirms, and reads back the single condition the dialog wrote to the
// database.
TEST_F(Filter, OkStoresEachValueInTheStoredFormOfItsType) {
    auto db = StockDatabase();
    // storedOp is the operator's position in the list for its type: "greater than" is the fourth
    // for a number, so 3, and "contains" the second for text, so 1. A checkbox is stored as "T" or
    // "F", a cleared date or time as empty text, and a list choice as the item's text. 13:45
    // becomes 13 * 3600 + 45 * 60 = 49500.
    const struct {
        const char* field;
        const char* op;
        std::function<void(QDialog&, const Ids&)> set;
        std::u16string stored;
        int storedOp;
    } cases[] = {
        {"Qty", "greater than",
         [](QDialog& d, const Ids& ids) { Get<CFieldEdit>(d, ids.text)->setText("12.5"); }, u"12.5",
         3},
        {"In Stock", "is",
         [](QDialog& d, const Ids& ids) { Get<CTBLButton>(d, ids.check)->setChecked(true); }, u"T",
         0},
        {"In Stock", "is not",
         [](QDialog& d, const Ids& ids) { Get<CTBLButton>(d, ids.check)->setChecked(false); }, u"F",
         1},
        {"Due", "is before",
         [](QDialog& d, const Ids& ids) {
             Get<CFieldDateTimeCtrl>(d, ids.date)->SetDateValue(QDate(2004, 1, 2));
         },
         DaysText(2004, 1, 2), 2},
        {"Due", "is",
         [](QDialog& d, const Ids& ids) {
             Get<CFieldDateTimeCtrl>(d, ids.date)->SetDateValue(std::nullopt);
         },
         u"", 0},
        {"At", "is after",
         [](QDialog& d, const Ids& ids) {
             Get<CFieldDateTimeCtrl>(d, ids.time)->SetTimeValue(QTime(13, 45));
         },
         u"49500", 3},
        {"At", "is",
         [](QDialog& d, const Ids& ids) {
             Get<CFieldDateTimeCtrl>(d, ids.time)->SetTimeValue(std::nullopt);
         },
         u"", 0},
        {"Place", "is not",
         [](QDialog& d, const Ids& ids) { Get(d, ids.list)->setCurrentIndex(2); }, u"Attic", 1},
        {"All Fields", "contains",
         [](QDialog& d, const Ids& ids) { Get<CFieldEdit>(d, ids.text)->setText("pe"); }, u"pe", 1},
    };
    for (const auto& c : cases) {
        // Each case gets a new dialog on the same database, which opens with the condition of the
        // case before. That is why all rows are cleared first.
        CFilterDlg dlg(db.get(), nullptr);
        test::RunModal(dlg, [&](QDialog& d) {
            // The same case in each of the three rows, the other rows "None".
            for (int r = 0; r < 3; ++r)
                SetRow(d, r, "None");
            // SetRow has to run before c.set, so that the value goes into the control belonging to
            // this field.
            SetRow(d, 1, c.field, c.op);
            c.set(d, Row(1));
            test::PressOk(d);
        });
        // The condition was entered in row 1 but is read at index 0: rows set to "None" take no
        // place in the stored list.
        ASSERT_EQ(db->Filter().GetFilterCount(), 1) << c.field;
        const CFilterCondition& stored = db->Filter().GetFilterCondition(0);
        EXPECT_EQ(stored.value, c.stored) << c.field << " " << c.op;
        EXPECT_EQ(stored.op, c.storedOp) << c.field << " " << c.op;
        EXPECT_EQ(stored.fieldName, QString(c.field).toStdU16String());
        EXPECT_EQ(stored.allFields, QString(c.field) == "All Fields");
    }
}

// Covers loading conditions into the rows, carrying a value between controls, and writing the
// result back.
TEST_F(Filter, OpensWithTheStoredConditionsAndDropsOnesWhoseFieldIsGone) {
    auto db = StockDatabase();
    // The members are field name, operator position, value and the all-fields flag. The second
    // condition has an empty name, so only its flag makes row 1 show "All Fields". The third names
    // a column that Stock does not have.
    db->Filter().SetFilterConditions({{u"Due", 3, DaysText(2004, 2, 29), false},
                                      {u"", 1, u"ap", true},
                                      {u"Gone", 0, u"x", false}});
    db->Filter().SetCombineOr(true);
    db->Filter().SetApplyOnFiltered(true);
    CFilterDlg dlg(db.get(), nullptr);
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(Get(d, 1029)->currentText(), "Due");
        EXPECT_EQ(Get(d, 1030)->currentText(), "is after");
        EXPECT_EQ(Get<CFieldDateTimeCtrl>(d, 1041)->DateValue(), QDate(2004, 2, 29));
        EXPECT_EQ(Get(d, 1032)->currentText(), "All Fields");
        EXPECT_EQ(Get(d, 1007)->currentText(), "contains");
        EXPECT_EQ(Get<CFieldEdit>(d, 1033)->text(), "ap");
        EXPECT_EQ(Get(d, 1008)->currentText(), "None");
        EXPECT_FALSE(Shown(d, 1010));
        EXPECT_EQ(Get(d, 1011)->currentText(), "or (match any)");
        // The test only sets conditions and does not call ApplyFilter; the stored conditions are
        // enough to bring up "Apply Filter On".
        EXPECT_TRUE(Shown(d, 1040));
        EXPECT_EQ(Get(d, 1002)->currentText(), "Filtered records");
        // A row's value goes with it to the control of another field.
        Get<CFieldEdit>(d, 1033)->setText("T");
        SetRow(d, 1, "In Stock");
        // "T" is the stored form of a checked box, so the text typed before arrives as a checked
        // state.
        EXPECT_TRUE(Get<CTBLButton>(d, 1004)->isChecked());
        SetRow(d, 1, "None");
        SetRow(d, 1, "All Fields");
        // The value also survives a pass through "None", where the row has no value control to
        // hold it.
        EXPECT_EQ(Get<CFieldEdit>(d, 1033)->text(), "T");
        test::PressOk(d);
    });
    // The condition on "Gone" was loaded as "None", so confirming leaves two of the three.
    ASSERT_EQ(db->Filter().GetFilterCount(), 2);
    EXPECT_EQ(db->Filter().GetFilterCondition(0).fieldName, u"Due");
    EXPECT_EQ(db->Filter().GetFilterCondition(0).value, DaysText(2004, 2, 29));
    // The name was empty when loaded; the dialog writes the text of the chosen entry.
    EXPECT_EQ(db->Filter().GetFilterCondition(1).fieldName, u"All Fields");
    EXPECT_EQ(db->Filter().GetFilterCondition(1).value, u"T");
    EXPECT_TRUE(db->Filter().GetFilterCondition(1).allFields);
    EXPECT_TRUE(db->Filter().GetCombineOr());
    EXPECT_TRUE(db->Filter().GetApplyOnFiltered());
}

TEST_F(Filter, TheTypedTextIsHeldToWhatTheFilesSlotStores) {
    auto db = StockDatabase();
    CFilterDlg dlg(db.get(), nullptr);
    test::RunModal(dlg, [&](QDialog& d) {
        SetRow(d, 0, "Item", "contains");
        auto* edit = Get<CFieldEdit>(d, 1031);
        edit->setFocus();
        // Key clicks go through the edit's own input handling: of 45 letters typed, the last 6 are
        // refused.
        QTest::keyClicks(edit, QString(45, QLatin1Char('a')));
        EXPECT_EQ(edit->text().size(), 39);
        // A paste into the middle of a full edit keeps the text around it.
        edit->setText(QString(30, QLatin1Char('x')) + "END");
        // The edit holds 30 + 3 = 33 characters, which leaves room for 6. Of the ten digits
        // inserted at position 10 only "012345" goes in, and the 20 x and "END" behind the cursor
        // stay: 10 + 6 + 20 + 3 = 39.
        edit->setCursorPosition(10);
        edit->insert(QStringLiteral("0123456789"));
        EXPECT_EQ(edit->text(), QString(10, 'x') + "012345" + QString(20, 'x') + "END");
        test::PressOk(d);
    });
    EXPECT_EQ(db->Filter().GetFilterCondition(0).value.size(), 39u);

    // Characters the code page lacks take one byte, a surrogate pair too.
    const CSlotTextValidator validator(db->CodePage(), 3);
    // The limit counts bytes in the code page, not QString units: "a😀b" has 4 units but takes 3
    // bytes. A cut must never split the surrogate pair.
    const struct {
        QString text;
        QString cut;
    } cases[] = {
        {"abcd", "abc"},
        {QString::fromUtf8("€éü!"), QString::fromUtf8("€éü")},
        {QString::fromUtf8("a😀bc"), QString::fromUtf8("a😀b")},
        {QString::fromUtf8("日本語x"), QString::fromUtf8("日本語")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validator.Cut(c.text), c.cut) << c.text.toStdString();
        EXPECT_TRUE(validator.Fits(c.cut));
        EXPECT_FALSE(validator.Fits(c.text));
    }
}

// Runs the command on a real file and compares the visible records in the window with those in the
// saved file.
TEST_F(Filter, NumberDateCheckboxTimeAndListRowsFilterTheFile) {
    ASSERT_NE(OpenNew("Stock", StockFields(), StockRows(), StockOptions), nullptr);
    using Set = std::function<void(QDialog&)>;
    // The expected sets fix how odd values compare. "abc" counts as less than 10, while Lime's 10
    // does not. An empty date counts as before any given day, but an empty time is not after
    // 13:00. List items match without regard to case, so "Cellar" also finds Fig's "cellar". An
    // empty text is contained in every value.
    const struct {
        const char* field;
        const char* op;
        Set set;
        std::vector<std::u16string> visible;
    } cases[] = {
        {"Qty",
         "less than",
         [](QDialog& d) { Get<CFieldEdit>(d, 1031)->setText("10"); },
         {u"Pear", u"Fig"}},
        // An empty Checkbox value shows "false".
        {"In Stock",
         "is",
         [](QDialog& d) { Get<CTBLButton>(d, 1003)->setChecked(true); },
         {u"Apple"}},
        {"In Stock",
         "is",
         [](QDialog& d) { Get<CTBLButton>(d, 1003)->setChecked(false); },
         {u"Pear", u"Fig", u"Lime"}},
        {"Due",
         "is",
         [](QDialog& d) { Get<CFieldDateTimeCtrl>(d, 1041)->SetDateValue(std::nullopt); },
         {u"Pear"}},
        {"Due",
         "is before",
         [](QDialog& d) { Get<CFieldDateTimeCtrl>(d, 1041)->SetDateValue(QDate(2004, 2, 1)); },
         {u"Apple", u"Pear", u"Lime"}},
        {"At",
         "is after",
         [](QDialog& d) { Get<CFieldDateTimeCtrl>(d, 1042)->SetTimeValue(QTime(13, 0)); },
         {u"Pear"}},
        {"Place", "is", [](QDialog& d) { Get(d, 1034)->setCurrentIndex(1); }, {u"Pear", u"Fig"}},
        {"Item",
         "contains",
         [](QDialog& d) { Get<CFieldEdit>(d, 1031)->setText(""); },
         {u"Apple", u"Pear", u"Fig", u"Lime"}},
    };
    // The cases run one after another on the same open file and change only row 0, so rows 1 and 2
    // must stay "None" throughout.
    for (const auto& c : cases) {
        EXPECT_TRUE(Run(cmd::kFilter, [&](QDialog& d) {
            SetRow(d, 0, c.field, c.op);
            c.set(d);
            test::PressOk(d);
        }));
        // Each filter on all records starts with Show All, which changes
        // the order: compare the sets.
        EXPECT_EQ(Sorted(Column(*View()->Database(), 0)), Sorted(c.visible))
            << c.field << " " << c.op;
        // Nothing here saves explicitly, so the file on disk shows that the command itself wrote
        // the filtered state.
        auto stored = test::LoadDatabase(PathOf("Stock"));
        EXPECT_EQ(Sorted(Column(*stored, 0)), Sorted(c.visible))
            << "saved: " << c.field << " " << c.op;
        // The total still counts hidden records: a filter hides them and removes none.
        EXPECT_EQ(stored->Records().GetTotalRecordCount(), 4);
        // The counter covers visible records only and stands on the first, so the "less than" case
        // reads "1 of 2".
        EXPECT_EQ(Frame()->CounterText(),
                  QStringLiteral("%1 of %2").arg(c.visible.empty() ? 0 : 1).arg(c.visible.size()));
    }
}

// Apple meets only the first condition, where "apple" matches in spite of its case. No Qty exceeds
// 100, and Lime meets only the third. So "or" gives two records and "and" gives none.
TEST_F(Filter, OrWithThreeConditionsKeepsARecordThatMeetsOnlyTheThird) {
    ASSERT_NE(OpenNew("Or", StockFields(), StockRows(), StockOptions), nullptr);
    for (const char* combine : {"or (match any)", "and (match all)"}) {
        EXPECT_TRUE(Run(cmd::kFilter, [&](QDialog& d) {
            SetRow(d, 0, "Item", "is");
            Get<CFieldEdit>(d, 1031)->setText("apple");
            SetRow(d, 1, "Qty", "greater than");
            Get<CFieldEdit>(d, 1033)->setText("100");
            SetRow(d, 2, "Place", "is");
            Get(d, 1012)->setCurrentIndex(2);  // Attic
            Get(d, 1011)->setCurrentIndex(Get(d, 1011)->findText(combine));
            test::PressOk(d);
        }));
        const bool any = QString(combine).startsWith("or");
        const std::vector<std::u16string> expected =
            any ? std::vector<std::u16string>{u"Apple", u"Lime"} : std::vector<std::u16string>();
        // Compared without sorting: this is the first filter on a new file, so the matches keep
        // the order in which the rows were added.
        EXPECT_EQ(Column(*View()->Database(), 0), expected) << combine;
        auto stored = test::LoadDatabase(PathOf("Or"));
        EXPECT_EQ(stored->Filter().GetFilterCount(), 3);
        EXPECT_EQ(stored->Filter().GetCombineOr(), any);
    }
}

// Filters twice, the second time on the visible records only, and then widens the same condition
// to all records.
TEST_F(Filter, ApplyingOnFilteredRecordsOnlyNarrowsTheVisibleSet) {
    ASSERT_NE(OpenNew("Narrow", StockFields(), StockRows(), StockOptions), nullptr);
    EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
        SetRow(d, 0, "Qty", "less than");
        Get<CFieldEdit>(d, 1031)->setText("11");  // Pear, Fig, Lime
        test::PressOk(d);
    }));
    ASSERT_EQ(View()->Database()->Records().GetRecordCount(), 3);
    EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
        EXPECT_TRUE(Shown(d, 1040));
        EXPECT_EQ(Get(d, 1002)->currentText(), "All records");
        SetRow(d, 0, "Item", "contains");
        Get<CFieldEdit>(d, 1031)->setText("p");  // Apple, Pear
        // Index 1 is "Filtered records" and index 0 "All records".
        Get(d, 1002)->setCurrentIndex(1);
        test::PressOk(d);
    }));
    // Pear is the one record in both sets: {Pear, Fig, Lime} from the first filter and {Apple,
    // Pear} from the second.
    const std::vector<std::u16string> pear = {u"Pear"};
    EXPECT_EQ(Column(*View()->Database(), 0), pear);
    // Three of the four are hidden, whichever of the two filters hid them.
    EXPECT_EQ(View()->Database()->Records().GetFilteredOutCount(), 3);
    EXPECT_EQ(Column(*test::LoadDatabase(PathOf("Narrow")), 0), pear);

    // The same condition on all records brings Apple back.
    EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
        // The choice made last time is offered again, so it has to be switched back by hand.
        EXPECT_EQ(Get(d, 1002)->currentText(), "Filtered records");
        Get(d, 1002)->setCurrentIndex(0);
        test::PressOk(d);
    }));
    // Show All put Apple after the records that were visible.
    const std::vector<std::u16string> both = {u"Pear", u"Apple"};
    EXPECT_EQ(Column(*View()->Database(), 0), both);
}

TEST_F(Filter, ShowAllBringsTheHiddenRecordsBackAfterTheOthersInReverseOrder) {
    ASSERT_NE(OpenNew("Show", {{u"N", kFieldNumber}}, {{u"1"}, {u"2"}, {u"3"}, {u"4"}, {u"5"}}),
              nullptr);
    EXPECT_FALSE(Enabled(cmd::kShowAll));
    // The result relies on the default "and (match all)". With "or" all five records would pass,
    // since 2 is not 4 and 4 is not 2.
    EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
        SetRow(d, 0, "N", "is not");
        Get<CFieldEdit>(d, 1031)->setText("2");
        SetRow(d, 1, "N", "is not");
        Get<CFieldEdit>(d, 1033)->setText("4");
        test::PressOk(d);
    }));
    const std::vector<std::u16string> odd = {u"1", u"3", u"5"};
    EXPECT_EQ(Column(*View()->Database(), 0), odd);
    EXPECT_TRUE(Enabled(cmd::kShowAll));

    // The toolbar's "Toggle Filter" is the same command.
    QAction* toolbarButton = nullptr;
    // Actions carry their command number as object name and several may share it, so the text
    // picks out the toolbar's.
    for (QAction* a : Frame()->findChildren<QAction*>(QString::number(cmd::kShowAll))) {
        if (a->text() == "Toggle Filter")
            toolbarButton = a;
    }
    ASSERT_NE(toolbarButton, nullptr);
    EXPECT_TRUE(toolbarButton->isEnabled());
    toolbarButton->trigger();
    // The action is triggered directly and not through Run, so pending events are processed here
    // before the result is read.
    test::ProcessEvents();
    // The visible 1, 3, 5 keep their places; the hidden 2 and 4 follow, the last one first.
    const std::vector<std::u16string> back = {u"1", u"3", u"5", u"4", u"2"};
    EXPECT_EQ(Column(*View()->Database(), 0), back);
    EXPECT_FALSE(Enabled(cmd::kShowAll));
    auto stored = test::LoadDatabase(PathOf("Show"));
    EXPECT_EQ(Column(*stored, 0), back);
    EXPECT_EQ(stored->Filter().GetFilterCount(), 0);
    EXPECT_EQ(stored->Records().GetFilteredOutCount(), 0);

    // The Filter dialog offers the previous conditions again.
    EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
        EXPECT_EQ(Get(d, 1029)->currentText(), "N");
        EXPECT_EQ(Get(d, 1030)->currentText(), "is not");
        EXPECT_EQ(Get<CFieldEdit>(d, 1031)->text(), "2");
        EXPECT_EQ(Get<CFieldEdit>(d, 1033)->text(), "4");
        // Conditions are filled in, but no filter is in effect, so there is no filtered set to
        // choose.
        EXPECT_FALSE(Shown(d, 1040));
        EXPECT_FALSE(Shown(d, 1002));
        // All rows "None": every record back, no filter in effect.
        for (int r = 0; r < 3; ++r)
            SetRow(d, r, "None");
        test::PressOk(d);
    }));
    EXPECT_EQ(View()->Database()->Filter().GetFilterCount(), 0);
    EXPECT_EQ(View()->Database()->Records().GetRecordCount(), 5);
    EXPECT_FALSE(Enabled(cmd::kShowAll));
}

// Starts from a file that is already filtered, set up before it is opened.
TEST_F(Filter, ConfirmingWithAllRowsNoneShowsEveryRecord) {
    ASSERT_NE(OpenNew("None", {{u"N", kFieldText}}, {{u"a"}, {u"b"}, {u"c"}},
                      [](CTBLDatabase& db) {
                          // Setting the conditions and hiding the records are separate steps;
                          // ApplyFilter works on the conditions set just before.
                          db.Filter().SetFilterConditions({{u"N", 0, u"b", false}});
                          db.Filter().ApplyFilter();
                      }),
              nullptr);
    // Makes sure the filter is in effect; without this the count of 3 below would prove nothing.
    ASSERT_EQ(View()->Database()->Records().GetRecordCount(), 1);
    EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
        // Only row 0 held a condition, so clearing it leaves all three rows at "None".
        SetRow(d, 0, "None");
        test::PressOk(d);
    }));
    EXPECT_EQ(View()->Database()->Records().GetRecordCount(), 3);
    auto stored = test::LoadDatabase(PathOf("None"));
    EXPECT_EQ(stored->Records().GetRecordCount(), 3);
    EXPECT_EQ(stored->Filter().GetFilterCount(), 0);
}
