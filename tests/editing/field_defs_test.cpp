// The Field Definitions dialog: its rows and commands, the keyboard, the
// popup, Cancel, and OK on new and existing databases.

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QtTest/QTest>

#include "editing/field_defs_dlg.h"
#include "editing/field_type_dlg.h"
#include "editing/menu_list_ctrl.h"
#include "tests/editing/editing_test_support.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

// Each test hands RunModal a lambda that works the open dialog; the checks after RunModal then see
// what reached the database. The lambda has to end in an OK that is accepted or in a Cancel, since
// a refused OK leaves the dialog open.
class FieldDefs : public CGuiTest {
protected:
    // An existing database of three fields and three records, saved in the
    // test's folder.
    std::unique_ptr<CTBLDatabase> Existing() {
        // Born is a Text field holding a readable date, a word and an empty text, which gives a
        // change to Date one value of each kind.
        auto db = test::MakeDatabase(
            {{u"Name", kFieldText, {}}, {u"Born", kFieldText, {}}, {u"Ok", kFieldCheckbox, {}}},
            {{u"Ann", u"12/31/2003", u"true"}, {u"Bob", u"soon", u"false"}, {u"Cy", u"", u"true"}});
        // The path comes first: both the name and Save depend on it.
        db->File().SetPath((TempFolder() + "/People.pdb").toStdString());
        db->File().SetNameFromPath();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(db->File().Save().IsOk());
        return db;
    }
    static CMenuListCtrl* List(QDialog& d) {
        return test::FindById<CMenuListCtrl>(&d, CMenuListCtrl::kId);
    }
    static QAction* Action(QDialog& d, int id) { return test::FindAction(&d, id); }
    static QStringList Names(CMenuListCtrl* list) {
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->NameAt(row);
        return names;
    }
    // Gives null when no row is in edit, since EditingRow is then -1 and the index is invalid.
    // Look the editor up again after a step that ends or reopens an edit; a pointer kept from
    // before may be stale.
    static QLineEdit* Editor(CMenuListCtrl* list) {
        return qobject_cast<QLineEdit*>(list->indexWidget(
            list->model()->index(list->EditingRow(), CMenuListCtrl::kNameColumn)));
    }
    static std::vector<std::u16string> Column(const CTBLDatabase& db, int field) {
        std::vector<std::u16string> values;
        for (int row = 0; row < db.Records().GetRecordCount(); ++row)
            values.push_back(test::Stored(db, row, field));
        return values;
    }
};

TEST_F(FieldDefs, ANewDatabaseStartsWithOneBlankTextFieldInEdit) {
    CTBLDatabase db;
    db.NewFile().InitNew(true);
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(&db);
    const int result = test::RunModal(dlg, [&](QDialog& d) {
        CMenuListCtrl* list = List(d);
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 1)->text(), "Text...");
        EXPECT_EQ(list->EditingRow(), 0);
        EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Name");
        EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "Type");
        // The only row still has its blank name, so OK shows a message and the dialog stays open.
        test::PressOk(d);
        EXPECT_EQ(Messages().LastText(), CFieldDefsDlg::kBlankNameMessage);
        ASSERT_TRUE(d.isVisible());
        // A name of blanks is refused too; a leading blank is kept.
        QLineEdit* editor = Editor(list);
        ASSERT_NE(editor, nullptr);
        editor->setText("   ");
        test::PressOk(d);
        // The count tells this refusal from the first one, whose message would otherwise look the
        // same.
        EXPECT_EQ(Messages().Count(), 2);
        // A name the code page cannot hold is refused, not stored with "?".
        Editor(list)->setText(QString::fromUtf8("\u03a9mega"));
        test::PressOk(d);
        EXPECT_EQ(Messages().LastText(),
                  QString::fromUtf8("The field name \"\u03a9mega\" cannot contain the character "
                                    "\"\u03a9\" (U+03A9 GREEK CAPITAL LETTER OMEGA): the code page "
                                    "WINDOWS-1252 cannot hold it."));
        ASSERT_TRUE(d.isVisible());
        ASSERT_NE(Editor(list), nullptr);
        // The refused OK left the row in edit, so there is an editor to correct the name in.
        Editor(list)->setText(" Title");
        // Return inside the editor ends only the edit; the dialog needs its own OK afterwards.
        test::Key(Editor(list), Qt::Key_Return);
        EXPECT_EQ(list->NameAt(0), " Title");
        test::PressOk(d);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(db.Columns().GetColumnCount(), 1);
    EXPECT_EQ(db.Columns().GetColumn(0)->GetName(), u" Title");
    // The dialog was given no width, so 80 is what a field made here starts with.
    EXPECT_EQ(db.Columns().GetColumn(0)->GetWidth(), 80);
}

TEST_F(FieldDefs, InsertRemoveAndMoveFollowTheSelection) {
    auto db = Existing();
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        CMenuListCtrl* list = List(d);
        EXPECT_EQ(Names(list), QStringList({"Name", "Born", "Ok"}));
        EXPECT_EQ(list->SelectedRow(), 0);
        // Move Up on row 0 changes nothing; Move Down on the last neither.
        Action(d, CMenuListCtrl::kMoveFieldUp)->trigger();
        EXPECT_EQ(Names(list), QStringList({"Name", "Born", "Ok"}));
        // Row 2 is the last of the three, so Move Down has nowhere to go.
        list->SelectRow(2);
        Action(d, CMenuListCtrl::kMoveFieldDown)->trigger();
        EXPECT_EQ(Names(list), QStringList({"Name", "Born", "Ok"}));
        // Insert below the selected row, opened for its name.
        Action(d, CMenuListCtrl::kInsertField)->trigger();
        EXPECT_EQ(list->rowCount(), 4);
        // Inserting below row 2 gives row 3.
        EXPECT_EQ(list->EditingRow(), 3);
        Editor(list)->setText("Added");
        list->SelectRow(1);  // ends the edit, keeping the text
        EXPECT_EQ(list->NameAt(3), "Added");
        Action(d, CMenuListCtrl::kInsertField)->trigger();
        // Row 1 was selected, so the new row is 2 and the list now has five rows: Name, Born, the
        // new one, Ok and Added.
        EXPECT_EQ(list->EditingRow(), 2);
        // Escape drops the typed name but not the row, which is why the append below lands on row
        // 5 and not on row 4.
        test::Key(Editor(list), Qt::Key_Escape);
        EXPECT_EQ(list->EditingRow(), -1);
        // Nothing selected: appended.
        list->clearSelection();
        Action(d, CMenuListCtrl::kInsertField)->trigger();
        EXPECT_EQ(list->EditingRow(), 5);
        // Ends the open edit before rows are removed.
        list->FinishEdit();
        // Remove everything: the buttons go grey, OK is refused.
        while (list->rowCount() > 0)
            Action(d, CMenuListCtrl::kRemoveField)->trigger();
        EXPECT_FALSE(Action(d, CMenuListCtrl::kRemoveField)->isEnabled());
        EXPECT_FALSE(Action(d, CMenuListCtrl::kMoveFieldUp)->isEnabled());
        EXPECT_FALSE(Action(d, CMenuListCtrl::kMoveFieldDown)->isEnabled());
        test::PressOk(d);
        EXPECT_EQ(Messages().LastText(), CFieldDefsDlg::kNoColumnsMessage);
        EXPECT_TRUE(d.isVisible());
        // The refused OK kept the dialog running, so it has to be cancelled for RunModal to
        // return.
        test::PressCancel(d);
    });
    // Cancel: the database is as it was.
    ASSERT_EQ(db->Columns().GetColumnCount(), 3);
    EXPECT_EQ(db->Columns().GetColumn(1)->GetName(), u"Born");
}

TEST_F(FieldDefs, CancelKeepsEveryNameTypeOptionAndRemovedField) {
    auto db = Existing();
    // The option is set to 0 beforehand so that a field rebuilt with default options after Cancel
    // would show up in the checks below.
    ASSERT_TRUE(
        db->Columns()
            .EditColumnOptions<CTextOptions>(0, [](CTextOptions& o) { o.m_autoCapitalize = 0; })
            .IsOk());
    // The image holds the bytes the database would save, so one comparison covers names, types,
    // options, order and records together.
    const std::vector<uint8_t> before = db->File().MakeFileImage();
    // Round 0 leaves with the Cancel button and round 1 with Escape. The second round starts from
    // what the first one left, so anything not restored would show there too.
    for (int round = 0; round < 2; ++round) {
        CFieldDefsDlg dlg(nullptr);
        dlg.SetDatabase(db.get());
        test::RunModal(dlg, [&](QDialog& d) {
            CMenuListCtrl* list = List(d);
            list->EditName(0);
            Editor(list)->setText("Renamed");
            list->FinishEdit();
            // Name becomes a Date through the Field Type dialog.
            test::WhenModalShown([](QDialog& type) {
                test::FindById<QComboBox>(&type, CFieldTypeDlg::kTypeList)->setCurrentIndex(4);
                test::PressOk(type);
            });
            dlg.OnEditFieldType(0);
            EXPECT_EQ(list->item(0, 1)->text(), "Date...");
            // Row 2 is Ok. Removing a field with values, after a rename and a type change, gives
            // Cancel all three kinds of edit to undo.
            list->SelectRow(2);
            Action(d, CMenuListCtrl::kRemoveField)->trigger();
            EXPECT_EQ(list->rowCount(), 2);
            if (round == 0)
                test::PressCancel(d);
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        ASSERT_EQ(db->Columns().GetColumnCount(), 3);
        EXPECT_EQ(db->Columns().GetColumn(0)->GetName(), u"Name");
        EXPECT_EQ(db->Columns().GetColumn(0)->GetType(), kFieldText);
        EXPECT_EQ(db->Columns().GetColumn(0)->OptionsAs<CTextOptions>()->m_autoCapitalize, 0);
        EXPECT_EQ(db->Columns().GetColumn(2)->GetName(), u"Ok");
        EXPECT_EQ(db->File().MakeFileImage(), before);
    }
    // Opened again and confirmed: every field stays.
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        EXPECT_EQ(Names(List(d)), QStringList({"Name", "Born", "Ok"}));
        test::PressOk(d);
    });
    EXPECT_EQ(db->Columns().GetColumnCount(), 3);
    // The values of the removed field must be back as well, not only its column.
    EXPECT_EQ(Column(*db, 2), (std::vector<std::u16string>{u"true", u"false", u"true"}));
}

// A change that empties nothing still shows what it does to the values.
TEST_F(FieldDefs, ATypeChangeShowsValuesBeforeAndAfter) {
    // The empty value in the middle has nothing to convert and does not appear in the message.
    auto db = test::MakeDatabase({{u"Days", kFieldNumber, {}}}, {{u"256"}, {u""}, {u"7"}});
    db->File().SetPath((TempFolder() + "/Days.pdb").toStdString());
    db->File().SetNameFromPath();
    ASSERT_TRUE(db->File().Save().IsOk());
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        test::WhenModalShown([](QDialog& type) {
            test::FindById<QComboBox>(&type, CFieldTypeDlg::kTypeList)->setCurrentIndex(kFieldDate);
            test::PressOk(type);
        });
        dlg.OnEditFieldType(0);
        // The answer is set before OK because the question is asked and answered while PressOk
        // runs.
        Messages().SetNextAnswer(EMessageAnswer::Cancel);
        test::PressOk(d);
        // The number is taken as days after 01/01/1904: 7 gives 01/08/1904, and 256 gives
        // 09/13/1904, as 1904 is a leap year and September 13 is its day 257.
        EXPECT_EQ(Messages().LastText(),
                  "Days, Number to Date: \"256\" becomes \"09/13/1904\", \"7\" becomes "
                  "\"01/08/1904\".\n\nChange the field types anyway?");
        EXPECT_TRUE(d.isVisible());
        test::PressCancel(d);
    });
    // Declining the question and then cancelling leaves the column a Number.
    EXPECT_EQ(db->Columns().GetColumn(0)->GetType(), kFieldNumber);
}

TEST_F(FieldDefs, OkChangesTheSchemaAfterSayingWhatATypeChangeEmpties) {
    auto db = Existing();
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        CMenuListCtrl* list = List(d);
        // Index 4 of the type list is Date; the list follows the order of the field type
        // constants.
        test::WhenModalShown([](QDialog& type) {
            test::FindById<QComboBox>(&type, CFieldTypeDlg::kTypeList)->setCurrentIndex(4);
            test::PressOk(type);
        });
        dlg.OnEditFieldType(1);  // Born: Text to Date
        list->SelectRow(2);
        // The order becomes Name, Ok, Born, so after OK Ok is column 1 and Born column 2.
        Action(d, CMenuListCtrl::kMoveFieldUp)->trigger();  // Ok before Born
        // Going back keeps the dialog and the database as they were.
        Messages().SetNextAnswer(EMessageAnswer::Cancel);
        test::PressOk(d);
        // Only "soon" counts as emptied. Cy's value was empty already and is neither listed nor
        // counted.
        EXPECT_EQ(Messages().LastText(),
                  "Born, Text to Date: \"12/31/2003\" becomes \"12/31/2003\", \"soon\" becomes "
                  "empty.\n1 value of Born cannot be read as a date and will be emptied.\n\n"
                  "Change the field types anyway?");
        EXPECT_TRUE(d.isVisible());
        // Born is still column 1 and still Text: neither the move nor the type change reaches the
        // database before the question is confirmed.
        EXPECT_EQ(db->Columns().GetColumn(1)->GetType(), kFieldText);
        Messages().SetNextAnswer(EMessageAnswer::Ok);
        test::PressOk(d);
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A second database loaded from the path shows what was written to disk, not what the edited
    // one holds in memory.
    auto stored = std::make_unique<CTBLDatabase>();
    ASSERT_TRUE(stored->File().Load(db->File().GetPath()).IsOk());
    ASSERT_EQ(stored->Columns().GetColumnCount(), 3);
    EXPECT_EQ(stored->Columns().GetColumn(1)->GetName(), u"Ok");
    EXPECT_EQ(stored->Columns().GetColumn(2)->GetType(), kFieldDate);
    // A date is stored as its count of days after 01/01/1904: 12/31/2003 is 100 years of 365 days
    // plus 25 leap days, less one, which is 36524. "soon" and the empty text both end up empty.
    EXPECT_EQ(Column(*stored, 2), (std::vector<std::u16string>{u"36524", u"", u""}));
    // The values moved along with their column from position 2 to position 1.
    EXPECT_EQ(Column(*stored, 1), (std::vector<std::u16string>{u"true", u"false", u"true"}));
}

TEST_F(FieldDefs, AFailedSaveSaysSoAndLeavesTheFileAsItWas) {
    auto db = Existing();
    // Another program rewrites the file meanwhile: the save must not replace it.
    const QString path = QString::fromStdString(db->File().GetPath());
    QByteArray theirs;
    {
        // The inner scope closes the file before it is opened again for writing.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        theirs = file.readAll();
    }
    // One byte near the end changes and the size stays the same, so the difference lies in the
    // content alone.
    theirs[theirs.size() - 2] = 'X';
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Leaving this scope closes the file and flushes the bytes, so they are on disk before the
        // dialog tries to save.
        file.write(theirs);
    }
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        List(d)->SelectRow(0);
        Action(d, CMenuListCtrl::kRemoveField)->trigger();
        test::PressOk(d);
    });
    EXPECT_TRUE(Messages().LastText().contains("was changed by another program"))
        << Messages().LastText().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes must be exactly the other program's, with nothing of the removed field's save in
    // them.
    EXPECT_EQ(file.readAll(), theirs);
}

TEST_F(FieldDefs, EveryActionWorksFromTheKeyboard) {
    auto db = Existing();
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        CMenuListCtrl* list = List(d);
        // Key events act on the focused widget in an active window, so the list gets the focus
        // before the first key.
        test::Focus(list);
        test::Key(list, Qt::Key_Insert);  // below row 0
        ASSERT_EQ(list->EditingRow(), 1);
        test::Type(Editor(list), "Pets");
        // Return and Escape belong to the editor while a name is being edited and must not close
        // the dialog. With no edit open, Return on the list is OK, as at the end of this test.
        test::Key(Editor(list), Qt::Key_Return);
        EXPECT_EQ(list->NameAt(1), "Pets");
        EXPECT_TRUE(d.isVisible());
        // F2 renames, Escape cancels the rename.
        test::Key(list, Qt::Key_F2);
        ASSERT_EQ(list->EditingRow(), 1);
        Editor(list)->setText("Dogs");
        test::Key(Editor(list), Qt::Key_Escape);
        EXPECT_EQ(list->NameAt(1), "Pets");
        EXPECT_TRUE(d.isVisible());
        // Ctrl+Up moves the field and the selection goes with it, so Ctrl+Down acts on the same
        // field and brings it back to row 1.
        test::Key(list, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(Names(list), QStringList({"Pets", "Name", "Born", "Ok"}));
        test::Key(list, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(list->SelectedRow(), 1);
        // Space opens the field's type.
        const auto typed = test::WhenModalShown([](QDialog& type) {
            test::FindById<QComboBox>(&type, CFieldTypeDlg::kTypeList)->setCurrentIndex(1);
            QTest::keyClick(&type, Qt::Key_Return);
        });
        test::Key(list, Qt::Key_Space);
        // No wait is needed: the type dialog has been shown and closed by the time the key call
        // returns.
        EXPECT_TRUE(*typed);
        EXPECT_EQ(list->item(1, 1)->text(), "Number...");
        // The rows are Name, Pets, Born and Ok, so this selects Ok for the Delete key.
        list->SelectRow(3);
        test::Key(list, Qt::Key_Delete);
        EXPECT_EQ(Names(list), QStringList({"Name", "Pets", "Born"}));
        test::Key(list, Qt::Key_Return);  // OK
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(db->Columns().GetColumnCount(), 3);
    EXPECT_EQ(db->Columns().GetColumn(1)->GetName(), u"Pets");
    EXPECT_EQ(db->Columns().GetColumn(1)->GetType(), kFieldNumber);
    // The inserted field has no text in the existing records, so it reads as empty in each of the
    // three.
    EXPECT_EQ(Column(*db, 1), (std::vector<std::u16string>{u"", u"", u""}));
}

TEST_F(FieldDefs, TapsOnTypeCellsOpenTheTypeAndHoldOpensThePopup) {
    auto db = Existing();
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        CMenuListCtrl* list = List(d);
        int opened = 0;
        // A tap on a name cell only selects the row; a tap on the Type column below opens the type
        // dialog.
        test::Click(list->viewport(), list->visualItemRect(list->item(1, 0)).center());
        test::ProcessEvents();
        EXPECT_EQ(list->SelectedRow(), 1);
        // The counter would catch a tap that opens the dialog twice, which the shown flag alone
        // could not tell.
        const auto shown = test::WhenModalShown([&](QDialog& type) {
            ++opened;
            EXPECT_EQ(test::FindById<QComboBox>(&type, CFieldTypeDlg::kTypeList)->currentIndex(),
                      kFieldCheckbox);
            test::PressCancel(type);
        });
        test::Click(list->viewport(), list->visualItemRect(list->item(2, 1)).center());
        // The dialog may open after the click has returned, so the test runs the event loop until
        // the flag is set.
        EXPECT_TRUE(QTest::qWaitFor([&] { return *shown; }));
        EXPECT_EQ(opened, 1);
        // The popup below the rows: only Insert is enabled.
        QMenu* menu = dlg.OpenMenu(QPoint(5, list->viewport()->height() - 2), false);
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        // A separator becomes "-" and a disabled entry gets a trailing "*", so one list comparison
        // checks order, texts and enabled states.
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? "-" : a->text() + (a->isEnabled() ? "" : "*"));
        EXPECT_EQ(texts, QStringList({"&Insert", "&Remove*", "-", "Move &Up*", "Move &Down*"}));
        menu->close();
        // Right click on a row: selects it, and its Remove removes it.
        QContextMenuEvent right(
            QContextMenuEvent::Mouse, list->visualItemRect(list->item(0, 0)).center(),
            list->viewport()->mapToGlobal(list->visualItemRect(list->item(0, 0)).center()));
        QCoreApplication::sendEvent(list->viewport(), &right);
        // sendEvent hands back no menu, so it is found as the active popup.
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(list->SelectedRow(), 0);
        // Actions carry their command id as object name, which finds Remove whatever its text or
        // position.
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QString::number(CMenuListCtrl::kRemoveField))
                a->trigger();
        }
        // trigger() runs the command but does not close the popup.
        menu->close();
        EXPECT_EQ(Names(list), QStringList({"Born", "Ok"}));
        test::PressCancel(d);
    });
    // The popup's Remove changed only the dialog's rows, and Cancel dropped that.
    EXPECT_EQ(db->Columns().GetColumnCount(), 3);
}

TEST_F(FieldDefs, HelpAnchorAndToolTips) {
    auto db = Existing();
    CFieldDefsDlg dlg(nullptr);
    dlg.SetDatabase(db.get());
    test::RunModal(dlg, [&](QDialog& d) {
        QStringList tips;
        for (QAction* a : test::FindById<QToolBar>(&d, CFieldDefsDlg::kToolBar)->actions())
            tips << (a->isSeparator() ? "-" : a->toolTip());
        EXPECT_EQ(tips, QStringList({"Insert Field", "Remove Field", "-", "Move Up", "Move Down"}));
        // Help leaves the dialog open, so Cancel is still needed to end it.
        test::PressHelp(d);
        test::PressCancel(d);
    });
    EXPECT_EQ(Help().Topics(), std::vector<QString>{"Tabellan.htm#Field_Definitions"});
}

}  // namespace
}  // namespace tabellan
