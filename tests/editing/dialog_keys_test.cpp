// Field Definitions and Field Type by the keyboard alone: where the focus
// starts, the Tab order of each options page, a name for every control, and
// a field list built and typed with keys only.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

#include "editing/field_defs_dlg.h"
#include "editing/field_type_dlg.h"
#include "editing/list_items_page.h"
#include "editing/menu_list_ctrl.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

using DialogKeys = CGuiTest;

std::unique_ptr<CTBLDatabase> TwoFields() {
    return test::MakeDatabase({{u"Name", kFieldText, {}}, {u"Born", kFieldDate, {}}},
                              {{u"Ann", u"12/31/2003"}});
}

TEST_F(DialogKeys, FieldTypeWalksEachPageInReadingOrder) {
    auto db = TwoFields();
    const struct {
        int type;
        QStringList ring;
    } cases[] = {
        {kFieldText, {"1011", "1018"}},
        {kFieldNumber, {"1011"}},
        {kFieldSequence, {"1011", "1019", "1020"}},
        {kFieldCheckbox, {"1011", "1021"}},
        {kFieldDate, {"1011", "1023", "1013"}},
        {kFieldTime, {"1011", "1024"}},
        {kFieldList, {"1011", "1004"}},
        {kFieldPhone, {"1011"}},
        {kFieldWebUrl, {"1011"}},
    };
    for (const auto& c : cases) {
        CTBLColumn column(u"F");
        column.SetType(c.type);
        CFieldTypeDlg dlg(nullptr);
        dlg.SetDatabase(db.get());
        dlg.SetFromColumn(column);
        test::RunModal(dlg, [&](QDialog& d) {
            test::ExpectTabRing(&d, c.ring, QString::fromUtf8(FieldTypeName(c.type)));
            d.reject();
        });
    }
    // "Convert from" ticked brings its date order into the walk.
    CTBLColumn date(u"When");
    date.SetType(kFieldDate);
    CFieldTypeDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    dlg.SetFromColumn(date);
    test::RunModal(dlg, [&](QDialog& d) {
        test::FindById<QAbstractButton>(&d, 1013)->setChecked(true);
        test::ExpectTabRing(&d, {"1011", "1023", "1013", "1022"}, "Date, converting");
        d.reject();
    });
}

TEST_F(DialogKeys, FieldDefinitionsStartOnTheListAndNameTheNameEditor) {
    auto db = TwoFields();
    CFieldDefsDlg existing(nullptr);
    existing.SetDatabase(db.get());
    test::RunModal(existing, [](QDialog& d) {
        test::ExpectTabRing(&d, {"1017"});
        d.reject();
    });
    // A new database starts in the name of its first field.
    CTBLDatabase fresh;
    fresh.NewFile().InitNew(true);
    CFieldDefsDlg created(nullptr);
    created.SetDatabase(&fresh);
    test::RunModal(created, [](QDialog& d) {
        test::Activate(&d);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->accessibleName(), "Name");
        d.reject();
    });
}

// Insert, the name, Space for the type, arrows in the type list, Enter for
// OK; F2 renames; Ctrl+Up moves; the list items page by Insert and Enter.
TEST_F(DialogKeys, AFieldListIsBuiltByKeysAlone) {
    CTBLDatabase db;
    db.NewFile().InitNew(true);
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(&db);
    const int result = test::RunModal(dlg, [&](QDialog& d) {
        test::Activate(&d);
        QTest::keyClicks(QApplication::focusWidget(), "Title");
        test::Key(QApplication::focusWidget(), Qt::Key_Return);
        CMenuListCtrl* list = dlg.List();
        ASSERT_EQ(QApplication::focusWidget(), list);
        test::Key(list, Qt::Key_Insert);
        QTest::keyClicks(QApplication::focusWidget(), "Pages");
        test::Key(QApplication::focusWidget(), Qt::Key_Return);
        // Space opens the Field Type of the current row: Number, by arrows.
        const auto typed = test::WhenModalShown([](QDialog& type) {
            QWidget* focus = test::Activate(&type);
            ASSERT_EQ(focus, test::FindById(&type, CFieldTypeDlg::kTypeList));
            test::Key(focus, Qt::Key_Down);
            test::Key(focus, Qt::Key_Return);
            EXPECT_FALSE(type.isVisible());
        });
        test::Key(list, Qt::Key_Space);
        EXPECT_TRUE(*typed);
        // Back in Field Definitions, as the window system would make it.
        EXPECT_EQ(test::Activate(&d), list);
        EXPECT_EQ(list->item(1, CMenuListCtrl::kTypeColumn)->text(), "Number...");
        // A list field: its items added with Insert, each named and ended
        // with Return.
        test::Key(list, Qt::Key_Insert);
        QTest::keyClicks(QApplication::focusWidget(), "Shelf");
        test::Key(QApplication::focusWidget(), Qt::Key_Return);
        const auto listed = test::WhenModalShown([](QDialog& type) {
            test::Activate(&type);
            auto* types = test::FindById<QComboBox>(&type, CFieldTypeDlg::kTypeList);
            while (types->currentIndex() != kFieldList)
                test::Key(types, Qt::Key_Down);
            test::Key(types, Qt::Key_Tab);
            auto* items = test::FindById<QListWidget>(&type, CListItemsPage::kList);
            ASSERT_EQ(QApplication::focusWidget(), items);
            for (const char* name : {"top", "low"}) {
                test::Key(items, Qt::Key_Insert);
                QTest::keyClicks(QApplication::focusWidget(), name);
                test::Key(QApplication::focusWidget(), Qt::Key_Return);
            }
            EXPECT_EQ(QApplication::focusWidget(), items);
            test::Key(items, Qt::Key_Return);
            EXPECT_FALSE(type.isVisible());
        });
        test::Key(list, Qt::Key_Space);
        EXPECT_TRUE(*listed);
        EXPECT_EQ(test::Activate(&d), list);
        // Moved to the top, renamed with F2.
        test::Key(list, Qt::Key_Up, Qt::ControlModifier);
        test::Key(list, Qt::Key_Up, Qt::ControlModifier);
        test::Key(list, Qt::Key_F2);
        QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "Place");
        test::Key(editor, Qt::Key_Return);
        test::Key(list, Qt::Key_Return);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(db.Columns().GetColumnCount(), 3);
    EXPECT_EQ(db.Columns().GetColumn(0)->GetName(), u"Place");
    EXPECT_EQ(db.Columns().GetColumn(0)->GetType(), kFieldList);
    ASSERT_NE(db.Columns().GetColumn(0)->OptionsAs<CListOptions>(), nullptr);
    EXPECT_EQ(db.Columns().GetColumn(0)->OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"top", u"low"}));
    EXPECT_EQ(db.Columns().GetColumn(1)->GetName(), u"Title");
    EXPECT_EQ(db.Columns().GetColumn(2)->GetName(), u"Pages");
    EXPECT_EQ(db.Columns().GetColumn(2)->GetType(), kFieldNumber);
}

}  // namespace
}  // namespace tabellan
