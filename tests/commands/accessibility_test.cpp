// Every window and dialog as a screen reader meets it, through Qt's
// accessibility interfaces in the process (what AT-SPI hands on): each
// control, header, tool bar and list has a name, each button has its press
// action, and each dialog of the base is named by its title and has OK,
// Cancel and Help as real, focusable buttons.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QtTest/QTest>

#include "editing/dial_number_dlg.h"
#include "editing/field_type_dlg.h"
#include "settings/create_database_dlg.h"
#include "settings/save_to_path_dlg.h"
#include "shell/command_ids.h"
#include "shell/csv_import_source.h"
#include "shell/import_csv_dlg.h"
#include "shell/main_frame.h"
#include "tests/commands/commands_test.h"
#include "widgets/tbl_dialog.h"

namespace tabellan {
namespace {

using Accessibility = CCommandsTest;

// Roles a screen reader announces as something to use or to read by name.
bool NeedsName(QAccessible::Role role) {
    // Roles not listed pass without a name, so a new kind of control is checked only once its role
    // is added here.
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::ProgressBar:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::ToolBar:
        case QAccessible::ColumnHeader:
        case QAccessible::PageTab:
        case QAccessible::PageTabList:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem:
        case QAccessible::Dialog:
            return true;
        default:
            return false;
    }
}

bool IsButton(QAccessible::Role role) {
    // These are the roles from which Walk demands an action. Check boxes and radio buttons belong
    // to them, although only push buttons enter the name lists.
    return role == QAccessible::PushButton || role == QAccessible::CheckBox ||
           role == QAccessible::RadioButton || role == QAccessible::ButtonMenu ||
           role == QAccessible::ButtonDropDown;
}

// The role is printed in hexadecimal, followed by class and object name where a QObject exists.
// Cells and similar parts may have none, so the role alone must do.
QString Describe(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    QString what = QString::number(iface->role(), 16);
    if (object)
        what += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className()) +
                QLatin1Char(' ') + object->objectName();
    return what;
}

// What a walk of one window finds: the faults, and the buttons by name.
struct CWalk {
    // One line per problem; an empty list means the walk passed.
    QStringList faults;
    QStringList buttons;  // "name" of every push button
    // The push buttons from the list above that can also take the keyboard focus.
    QStringList focusableButtons;
};

// Goes depth first and only collects, so one run reports the problems of the whole window rather
// than stopping at the first.
void Walk(QAccessibleInterface* iface, CWalk& walk, int depth = 0) {
    // An invisible element ends its branch, so its children are not checked either. The depth
    // limit ends the recursion if the tree should lead back into itself.
    if (!iface || !iface->isValid() || depth > 40 || iface->state().invisible)
        return;
    const QAccessible::Role role = iface->role();
    // Trimming makes a name of blanks count as no name.
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (NeedsName(role) && name.isEmpty() && role != QAccessible::Separator)
        walk.faults << QStringLiteral("no name: ") + Describe(iface);
    // A disabled button offers no action until it is enabled.
    if (IsButton(role) && !iface->state().disabled) {
        // A button without an action interface gets an empty list and is reported like one that
        // lacks the action.
        QAccessibleActionInterface* actions = iface->actionInterface();
        const QStringList names = actions ? actions->actionNames() : QStringList();
        // Either action will do, since check boxes are toggled rather than pressed.
        if (!names.contains(QAccessibleActionInterface::pressAction()) &&
            !names.contains(QAccessibleActionInterface::toggleAction()))
            walk.faults << QStringLiteral("no press action: ") + Describe(iface);
        if (role == QAccessible::PushButton) {
            walk.buttons << name;
            if (iface->state().focusable)
                walk.focusableButtons << name;
        }
    }
    // The cells of a table or list are its contents, not controls; its
    // column headers are read.
    if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List) {
        // An element without a table interface has no headers to read, but its contents are still
        // skipped by the return below.
        if (QAccessibleTableInterface* table = iface->tableInterface()) {
            // Headers are reached through the cells of row 0, so a column without a cell there is
            // passed over. A table needs at least one record for its headers to be checked.
            for (int c = 0; c < table->columnCount(); ++c) {
                QAccessibleInterface* cell = table->cellAt(0, c);
                if (!cell)
                    continue;
                QAccessibleTableCellInterface* cellIface = cell->tableCellInterface();
                const QList<QAccessibleInterface*> headers =
                    cellIface ? cellIface->columnHeaderCells() : QList<QAccessibleInterface*>();
                for (QAccessibleInterface* header : headers) {
                    // A single column may go without a header name; with two or more columns the
                    // name is needed to tell them apart.
                    if (header && header->text(QAccessible::Name).trimmed().isEmpty() &&
                        table->columnCount() > 1)
                        walk.faults << QStringLiteral("column %1 of %2 has no name")
                                           .arg(c)
                                           .arg(Describe(iface));
                }
            }
        }
        // Leaving here keeps the walk out of the cells, which may rightly be empty and would be
        // reported as nameless.
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), walk, depth + 1);
}

CWalk WalkWindow(QWidget* window) {
    CWalk walk;
    Walk(QAccessible::queryAccessibleInterface(window), walk);
    return walk;
}

// A dialog: no fault, and for one of the base its title as its name and
// the banner's three buttons.
void ExpectSpeakable(QDialog& d) {
    // The same checks serve many dialogs, so a failure has to say which one it came from.
    SCOPED_TRACE(qPrintable(d.objectName()));
    const CWalk walk = WalkWindow(&d);
    EXPECT_TRUE(walk.faults.isEmpty()) << qPrintable(walk.faults.join(QLatin1Char('\n')));
    // The cast gives null for a dialog that is not built on CTBLDialog, and then only the walk's
    // faults count.
    if (auto* dialog = qobject_cast<CTBLDialog*>(&d)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&d);
        EXPECT_EQ(iface->text(QAccessible::Name), dialog->Title());
        // The focusable list is searched, so a button that is present but cannot be reached by
        // keyboard fails too.
        for (const char* button : {"OK", "Cancel", "Help"}) {
            EXPECT_TRUE(walk.focusableButtons.contains(QString::fromLatin1(button)))
                << button << " is not a focusable button of " << qPrintable(dialog->Title());
        }
    }
}

TEST_F(Accessibility, EveryWindowAndDialogNamesItsControls) {
    // The one record gives the list a row 0, through which Walk reads the column headers.
    ASSERT_NE(
        OpenNew("People", {{u"Name", kFieldText}, {u"Phone", kFieldPhone}, {u"Born", kFieldDate}},
                {{u"Ann", u"555 1234", u"40000"}}),
        nullptr);
    {
        // The main window is walked with the database open; the end of the test walks it again
        // without.
        const CWalk walk = WalkWindow(Frame());
        EXPECT_TRUE(walk.faults.isEmpty()) << qPrintable(walk.faults.join(QLatin1Char('\n')));
    }
    const int commands[] = {
        cmd::kPreferences,    cmd::kInfo,           cmd::kChangePassword, cmd::kFieldDefinitions,
        cmd::kExportCalendar, cmd::kExportContacts, cmd::kFind,           cmd::kFilter,
        cmd::kSort,           cmd::kOptions,        cmd::kAbout,          cmd::kNew,
        cmd::kChart};
    for (int id : commands) {
        SCOPED_TRACE(id);
        // The callback has to close the dialog, as a modal dialog left open would keep Run from
        // returning.
        EXPECT_TRUE(Run(id, [](QDialog& d) {
            ExpectSpeakable(d);
            d.reject();
        }));
    }

    // The dialogs that other ways open.
    CCreateDatabaseDlg create(Frame());
    CSaveToPathDlg path(Frame());
    CDialNumberDlg dial(Frame());
    CFieldTypeDlg type(Frame());
    const QString csvPath = QDir(TempFolder()).filePath(QStringLiteral("Books.csv"));
    {
        // The inner block closes the file at its end, so the text is on disk before the import
        // source opens it.
        QFile csv(csvPath);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Title,Year\nThe Hobbit,1937\n");
    }
    // The database and the source are declared before the import dialog that works on them, and so
    // are destroyed after it.
    CTBLDatabase csvDb;
    std::unique_ptr<CCsvImportSource> source;
    ASSERT_TRUE(
        CCsvImportSource::Open(QFile::encodeName(csvPath).toStdString(), csvDb, source).IsOk());
    ASSERT_TRUE(source->Read("UTF-8", u',', true).IsOk());
    CImportCsvDlg import(*source, QStringLiteral("Books"), Frame());
    // The list type is spelled out because the pointers have five different types, from which none
    // could be deduced.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&create, &path, &dial, &type, &import}) {
        test::RunModal(*dialog, [](QDialog& d) {
            ExpectSpeakable(d);
            d.reject();
        });
    }

    // The document list.
    Frame()->CloseActiveView();
    // Pending events are handled first, so the walk meets the window after the view has closed.
    test::ProcessEvents();
    const CWalk walk = WalkWindow(Frame());
    EXPECT_TRUE(walk.faults.isEmpty()) << qPrintable(walk.faults.join(QLatin1Char('\n')));
}

TEST_F(Accessibility, TheBannersButtonsArePressedByTheirAction) {
    CCreateDatabaseDlg create(Frame());
    // Filled in the callback and compared afterwards, which proves that the button was found, and
    // exactly once.
    QStringList pressed;
    test::RunModal(create, [&](QDialog& d) {
        // The button is looked up by object name among plain widgets, so the test does not depend
        // on its class.
        for (QWidget* button : d.findChildren<QWidget*>()) {
            if (button->objectName() != QLatin1String("bannerCancel"))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
            // In a lambda ASSERT leaves only the lambda; the test itself continues after RunModal.
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), QAccessible::PushButton);
            EXPECT_EQ(iface->text(QAccessible::Name), "Cancel");
            // The press goes through the accessibility action and not a mouse click, as a screen
            // reader would do it.
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            pressed << button->objectName();
        }
        // The action may take effect only when events are handled, so this waits for the dialog to
        // close instead of testing at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    });
    EXPECT_EQ(pressed, QStringList{"bannerCancel"});
    EXPECT_EQ(create.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tabellan
