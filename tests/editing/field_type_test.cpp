// The Field Type dialog and its pages, the list items page included.

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QtTest/QTest>

#include "editing/checkbox_options_page.h"
#include "editing/date_options_page.h"
#include "editing/field_type_dlg.h"
#include "editing/field_type_page.h"
#include "editing/list_items_page.h"
#include "editing/sequence_options_page.h"
#include "editing/text_options_page.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

// A test prepares a lone column, lets Run show the dialog for it, and then checks the column. The
// dialog works on its own controls, so the column changes only through ApplyToColumn after OK.
class FieldType : public CGuiTest {
protected:
    // Runs the dialog for `column` as Field Definitions does; OK applies it.
    int Run(CTBLColumn& column, const std::function<void(CFieldTypeDlg&)>& interact,
            bool isNew = false) {
        // A fresh database serves each run, mainly to tell the dialog whether it is new; the
        // column is never appended to it.
        CTBLDatabase db;
        db.NewFile().InitNew(isNew);
        CFieldTypeDlg dlg(nullptr);
        dlg.SetDatabase(&db);
        dlg.SetFromColumn(column);
        const int result =
            test::RunModal(dlg, [&](QDialog& d) { interact(static_cast<CFieldTypeDlg&>(d)); });
        // After Cancel the column is not touched at all.
        if (result == QDialog::Accepted)
            dlg.ApplyToColumn(column);
        return result;
    }
    static QComboBox* Types(QDialog& d) {
        return test::FindById<QComboBox>(&d, CFieldTypeDlg::kTypeList);
    }
    // Asks whether the widget would show with its window, so a page hidden by itself or by a
    // parent below the window counts as not shown. Null counts as not shown too.
    static bool Shown(QWidget* w) { return w && w->isVisibleTo(w->window()); }
    // The pages visible at once (one, none for Number).
    static int VisiblePages(QDialog& d) {
        int visible = 0;
        for (CFieldTypePage* page : d.findChildren<CFieldTypePage*>())
            visible += Shown(page) ? 1 : 0;
        return visible;
    }
};

TEST_F(FieldType, SequenceValuesShowAndBlankOnesBecomeOne) {
    CTBLColumn column(u"Id");
    column.SetType(kFieldSequence);
    column.OptionsAs<CSequenceOptions>()->m_nextValue = 12;
    column.OptionsAs<CSequenceOptions>()->m_increment = 3;
    Run(column, [](CFieldTypeDlg& d) {
        auto* first = test::FindById<QLineEdit>(&d, CSequenceOptionsPage::kFirstValueEdit);
        auto* step = test::FindById<QLineEdit>(&d, CSequenceOptionsPage::kIncrementEdit);
        EXPECT_EQ(first->text(), "12");
        EXPECT_EQ(step->text(), "3");
        // Blanks in one box and nothing in the other: both are read as 1.
        first->setText("  ");
        step->clear();
        test::PressOk(d);
    });
    EXPECT_EQ(column.OptionsAs<CSequenceOptions>()->m_nextValue, 1);
    EXPECT_EQ(column.OptionsAs<CSequenceOptions>()->m_increment, 1);
    // Reading skips leading blanks, takes a sign and digits and stops at the first other
    // character, so " -7x" gives -7. Without digits the result is 0.
    EXPECT_EQ(CSequenceOptionsPage::ReadValue(" -7x"), -7);
    EXPECT_EQ(CSequenceOptionsPage::ReadValue("x"), 0);

    // A Text field made Sequence without touching the page: 1 and 1.
    CTBLColumn text(u"T");
    Run(text, [](CFieldTypeDlg& d) {
        Types(d)->setCurrentIndex(kFieldSequence);
        test::PressOk(d);
    });
    ASSERT_EQ(text.GetType(), kFieldSequence);
    EXPECT_EQ(text.OptionsAs<CSequenceOptions>()->m_nextValue, 1);
    EXPECT_EQ(text.OptionsAs<CSequenceOptions>()->m_increment, 1);
}

TEST_F(FieldType, OnePageForEachTypeWithDataKeptAcrossTypeChanges) {
    CTBLColumn column(u"F");
    // No SetType is needed, since a new column is already Text and has text options.
    column.OptionsAs<CTextOptions>()->m_autoCapitalize = 0;
    Run(column, [](CFieldTypeDlg& d) {
        EXPECT_TRUE(Shown(d.TextPage()));
        EXPECT_FALSE(test::FindById<QCheckBox>(&d, CTextOptionsPage::kCheck)->isChecked());
        EXPECT_FALSE(Shown(d.ListToolBar()));
        Types(d)->setCurrentIndex(kFieldNumber);
        // Number has no options, so there is no page at all.
        EXPECT_EQ(d.ShownPage(), nullptr);
        EXPECT_EQ(VisiblePages(d), 0);
        EXPECT_FALSE(Shown(d.ListToolBar()));
        Types(d)->setCurrentIndex(kFieldPhone);
        EXPECT_EQ(d.ShownPage()->TemplateId(), 215);
        EXPECT_TRUE(Shown(d.ShownPage()));
        // Existing database: Convert from and the order show, M/D/Y first.
        Types(d)->setCurrentIndex(kFieldDate);
        EXPECT_TRUE(Shown(d.DatePage()));
        EXPECT_EQ(VisiblePages(d), 1);
        auto* convert = test::FindById<QCheckBox>(&d, CDateOptionsPage::kConvertCheck);
        auto* order = test::FindById<QComboBox>(&d, CDateOptionsPage::kOrderList);
        EXPECT_TRUE(Shown(convert));
        EXPECT_EQ(order->currentText(), "M/D/Y");
        convert->setChecked(true);
        order->setCurrentIndex(1);
        // Leaving Date and coming back must keep both settings, although the Date page was hidden
        // in between.
        Types(d)->setCurrentIndex(kFieldText);
        Types(d)->setCurrentIndex(kFieldDate);
        EXPECT_TRUE(convert->isChecked());
        EXPECT_EQ(order->currentIndex(), 1);
        // The help topic follows the type shown at this moment, so it is asked for while Date is
        // selected.
        d.OnHelp();
        test::PressOk(d);
    });
    ASSERT_EQ(column.GetType(), kFieldDate);
    EXPECT_EQ(column.OptionsAs<CDateOptions>()->m_convertFrom, 1);
    // Index 1, chosen in the order list above, is stored as day, month, year.
    EXPECT_EQ(column.OptionsAs<CDateOptions>()->m_convertFromOrder, kOrderDMY);
    EXPECT_EQ(Help().Topics(), std::vector<QString>{"Tabellan.htm#Datatype_Details_Date"});

    // A new database: the Date page has only its default.
    CTBLColumn date(u"D");
    date.SetType(kFieldDate);
    Run(
        date,
        [](CFieldTypeDlg& d) {
            EXPECT_TRUE(Shown(test::FindById<QCheckBox>(&d, CDateOptionsPage::kDefaultCheck)));
            // The conversion controls concern values already stored, so they are hidden for a new
            // database.
            EXPECT_FALSE(Shown(test::FindById<QCheckBox>(&d, CDateOptionsPage::kConvertCheck)));
            EXPECT_FALSE(Shown(test::FindById<QComboBox>(&d, CDateOptionsPage::kOrderList)));
            test::PressOk(d);
        },
        true);
}

TEST_F(FieldType, CancelLeavesTheFieldAndOnlyTheShownPageIsRead) {
    CTBLColumn column(u"F");
    column.SetType(kFieldCheckbox);
    // The type is switched to List before Cancel, so a dialog that wrote to the column at once
    // would fail here.
    EXPECT_EQ(Run(column,
                  [](CFieldTypeDlg& d) {
                      Types(d)->setCurrentIndex(kFieldList);
                      test::PressCancel(d);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(column.GetType(), kFieldCheckbox);
    // The Checkbox page's change is not read when Time is chosen at OK.
    Run(column, [](CFieldTypeDlg& d) {
        // The box is ticked on a page that is no longer shown at OK. The Time option staying 0
        // shows that the tick did not carry over.
        test::FindById<QCheckBox>(&d, CCheckboxOptionsPage::kCheck)->setChecked(true);
        Types(d)->setCurrentIndex(kFieldTime);
        test::PressOk(d);
    });
    EXPECT_EQ(column.GetType(), kFieldTime);
    EXPECT_EQ(column.OptionsAs<CTimeOptions>()->m_defaultCurrentTime, 0);
}

TEST_F(FieldType, ListItemsAreAddedMovedRenamedAndDeleted) {
    CTBLColumn column(u"L");
    column.SetType(kFieldList);
    column.OptionsAs<CListOptions>()->m_items = {u"red", u"green"};
    Run(column, [](CFieldTypeDlg& d) {
        CListItemsPage* page = d.ListPage();
        QListWidget* list = test::FindById<QListWidget>(&d, CListItemsPage::kList);
        ASSERT_TRUE(Shown(d.ListToolBar()));
        EXPECT_EQ(VisiblePages(d), 1);
        EXPECT_TRUE(Shown(page));
        ASSERT_EQ(list->count(), 2);
        // Row 0 starts as the current one, which is why Add below gives row 1.
        EXPECT_EQ(list->currentRow(), 0);
        QAction* add = test::FindAction(&d, CListItemsPage::kAdd);
        QAction* del = test::FindAction(&d, CListItemsPage::kDelete);
        QAction* up = test::FindAction(&d, CListItemsPage::kMoveUp);
        // Add below the selected row, edited in place.
        add->trigger();
        EXPECT_EQ(page->LabelEditRow(), 1);
        auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(1, 0)));
        ASSERT_NE(editor, nullptr);
        editor->setText("blue");
        test::Key(editor, Qt::Key_Return);
        EXPECT_EQ(list->item(1)->text(), "blue");
        // Blue moves from row 1 to row 0, making the order blue, red, green.
        up->trigger();
        EXPECT_EQ(list->item(0)->text(), "blue");
        // Nothing selected: Add appends; an empty item is refused at OK.
        list->clearSelection();
        add->trigger();
        // Three items and no selection, so the new one is appended as row 3.
        EXPECT_EQ(page->LabelEditRow(), 3);
        page->FinishEdit();
        // OK is refused for the empty item: all four rows stay and row 3 is opened for editing
        // again.
        test::PressOk(d);
        EXPECT_EQ(test::FindById<QListWidget>(&d, CListItemsPage::kList)->count(), 4);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(page->LabelEditRow(), 3);
        // The edit has to end before Delete, which then removes the empty row 3.
        page->FinishEdit();
        del->trigger();
        // The popup's Rename renames the row under the point.
        list->setCurrentRow(0);
        QMenu* menu = page->OpenMenu(list->visualItemRect(list->item(2)).center());
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QString::number(CListItemsPage::kRename))
                a->trigger();
        }
        menu->close();
        EXPECT_EQ(page->LabelEditRow(), 2);
        // The edit is still open when OK is pressed, and the text in it must be taken: "green"
        // becomes "lime".
        qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(2, 0)))->setText("lime");
        test::PressOk(d);
    });
    EXPECT_EQ(column.OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"blue", u"red", u"lime"}));

    // Deleting the last row disables Delete and the moves.
    Run(column, [](CFieldTypeDlg& d) {
        QListWidget* list = test::FindById<QListWidget>(&d, CListItemsPage::kList);
        test::Focus(list);
        // Each Delete must leave another row current, or the count would never reach 0.
        while (list->count() > 0)
            test::Key(list, Qt::Key_Delete);
        EXPECT_FALSE(test::FindAction(&d, CListItemsPage::kDelete)->isEnabled());
        EXPECT_FALSE(test::FindAction(&d, CListItemsPage::kMoveUp)->isEnabled());
        EXPECT_FALSE(test::FindAction(&d, CListItemsPage::kMoveDown)->isEnabled());
        // Insert gives the empty list a row again, which is enough to enable Delete.
        test::Key(list, Qt::Key_Insert);
        EXPECT_TRUE(test::FindAction(&d, CListItemsPage::kDelete)->isEnabled());
        // Escape ends the edit of the new item and leaves the dialog open for Cancel.
        test::Key(list, Qt::Key_Escape);
        test::PressCancel(d);
    });
}

// Items the file could not keep as typed and Sequence texts that are not
// digits are refused at OK, the dialog staying open; untouched values from
// the file pass.
TEST_F(FieldType, ItemsAndSequenceValuesTheFileCannotKeepAreRefused) {
    struct {
        QString item;
        QString message;
    } items[] = {
        {"a;b", "The list item \"a;b\" cannot contain \";\": it separates the items in the file."},
        {QString::fromUtf8("\u00f3d\u017a"),
         QString::fromUtf8(
             "The list item \"\u00f3d\u017a\" cannot contain the character \"\u017a\" "
             "(U+017A LATIN SMALL LETTER Z WITH ACUTE): the code page WINDOWS-1252 "
             "cannot hold it.")},
    };
    for (const auto& c : items) {
        CTBLColumn column(u"L");
        column.SetType(kFieldList);
        // The item is in the column before the dialog opens, so OK checks the whole list and not
        // only what was typed.
        column.OptionsAs<CListOptions>()->m_items = {c.item.toStdU16String()};
        // Cleared for each case, so a message left by the previous one cannot pass for this one's.
        Messages().Clear();
        EXPECT_EQ(Run(column,
                      [&](CFieldTypeDlg& d) {
                          test::PressOk(d);
                          EXPECT_TRUE(d.isVisible());
                          EXPECT_EQ(Messages().LastText(), c.message);
                          // The refused item is opened for editing, which shows the user which row
                          // to correct.
                          EXPECT_EQ(d.ListPage()->LabelEditRow(), 0);
                          d.ListPage()->FinishEdit();
                          test::PressCancel(d);
                      }),
                  QDialog::Rejected);
    }

    struct {
        QString first, step;
        bool accepted;
    } sequences[] = {
        {"-3", "1", false}, {"1", "2.5", false}, {"2147483648", "1", false}, {" 40 ", "", true}};
    for (const auto& c : sequences) {
        SCOPED_TRACE(c.first.toStdString() + " " + c.step.toStdString());
        CTBLColumn column(u"Id");
        column.SetType(kFieldSequence);
        Run(column, [&](CFieldTypeDlg& d) {
            auto* first = test::FindById<QLineEdit>(&d, CSequenceOptionsPage::kFirstValueEdit);
            auto* step = test::FindById<QLineEdit>(&d, CSequenceOptionsPage::kIncrementEdit);
            // Typing a sign or a point does nothing.
            first->clear();
            // Only the two digits get through. The texts for OK are set with setText, which goes
            // round this key filter and so reaches the check at OK.
            QTest::keyClicks(first, "-2.5");
            EXPECT_EQ(first->text(), "25");
            first->setText(c.first);
            step->setText(c.step);
            test::PressOk(d);
            // A dialog still visible after OK is one that refused the values.
            EXPECT_EQ(d.isVisible(), !c.accepted);
            if (!c.accepted) {
                // The number that is too large gets this message as well, although it consists of
                // digits.
                EXPECT_TRUE(Messages().LastText().contains("digits only"))
                    << Messages().LastText().toStdString();
                test::PressCancel(d);
            }
        });
        if (c.accepted) {
            EXPECT_EQ(column.OptionsAs<CSequenceOptions>()->m_nextValue, 40);
            EXPECT_EQ(column.OptionsAs<CSequenceOptions>()->m_increment, 1);
        }
    }
    // A negative value the file holds stays when the page is not touched.
    CTBLColumn stored(u"Id");
    stored.SetType(kFieldSequence);
    stored.OptionsAs<CSequenceOptions>()->m_nextValue = -5;
    // Typed in, a negative value would be refused like "-3" above; here the page was not touched,
    // so -5 passes and is kept.
    EXPECT_EQ(Run(stored, [](CFieldTypeDlg& d) { test::PressOk(d); }), QDialog::Accepted);
    EXPECT_EQ(stored.OptionsAs<CSequenceOptions>()->m_nextValue, -5);
}

}  // namespace
}  // namespace tabellan
