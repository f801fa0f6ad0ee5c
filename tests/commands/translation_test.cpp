// The program in German, as a user with LANGUAGE=de sees it: the window's
// menus and every dialog's title and buttons translated, while dates keep
// the handheld's formats and the file is written as in English.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTreeWidget>

#include "platform/program_translator.h"
#include "shell/command_ids.h"
#include "shell/doc_list_wnd.h"
#include "shell/main_frame.h"
#include "tests/commands/commands_test.h"
#include "widgets/tbl_dialog.h"
#include "widgets/title_banner.h"

namespace tabellan {
namespace {

// TABELLAN_QM_DIR has to expand to a string literal, because QStringLiteral builds its string at
// compile time.
QString QmFolder() {
    return QStringLiteral(TABELLAN_QM_DIR);
}

// Languages are tried in order of preference, and a region such as "de-DE" settles for plain "de".
// Spanish has no translation here, so {"es-ES", "fr"} gives "fr". English ends the search with
// nothing loaded, so {"en-GB", "de"} gives "" although German is available.
TEST(ProgramTranslator, TakesTheFirstLanguageItHasAndStopsAtEnglish) {
    const struct {
        QStringList languages;
        const char* loaded;
    } cases[] = {
        {{"de-DE", "de", "en-US"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"es-ES", "fr"}, "fr"},
        {{"en-GB", "de"}, ""},
        {{"pt-BR", "es"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // A new translator for each case, destroyed at the end of the pass. If one stayed
        // installed, the cases that expect "" would still see its text.
        CProgramTranslator translator;
        EXPECT_EQ(translator.Load(c.languages, QmFolder()), QString::fromLatin1(c.loaded))
            << qPrintable(c.languages.join(' '));
        // Installed exactly while it holds a language.
        EXPECT_EQ(QCoreApplication::translate("tabellan::CTitleBanner", "Cancel") != "Cancel",
                  *c.loaded != '\0')
            << qPrintable(c.languages.join(' '));
    }
    // Once no translator is installed, translate returns the source text itself.
    EXPECT_EQ(QCoreApplication::translate("tabellan::CTitleBanner", "Cancel"), "Cancel");
}

// Loads German before the base SetUp runs, so any text looked up during that set-up is translated
// already.
class German : public CCommandsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(m_translator.Load({"de-DE", "de"}, QmFolder()), "de");
        CCommandsTest::SetUp();
    }

private:
    // As a member it outlives the test body and TearDown, and goes before the base fixture is
    // destroyed.
    CProgramTranslator m_translator;
};

// Hidden menus are left out, so the result changes when a database opens. The "&" that marks each
// shortcut letter stays in the text.
QStringList MenuTitles(CMainFrame* frame) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) {
        if (a->isVisible())
            titles << a->text();
    }
    return titles;
}

TEST_F(German, EveryDialogSpeaksGerman) {
    EXPECT_EQ(MenuTitles(Frame()), QStringList{"E&xtras"});
    ASSERT_NE(
        OpenNew("Leute", {{u"Name", kFieldText}, {u"Geboren", kFieldDate}}, {{u"Ann", u"24000"}}),
        nullptr);
    EXPECT_EQ(MenuTitles(Frame()), QStringList({"&Datenbank", "Daten&satz", "E&xtras"}));
    EXPECT_EQ(Frame()->CounterText(), "1 von 1");

    // The titles hold umlauts, so they are compared through fromUtf8.
    const struct {
        int command;
        const char* title;
    } dialogs[] = {
        {cmd::kPreferences, "Einstellungen"},
        {cmd::kInfo, "Datenbankinfo"},
        {cmd::kChangePassword, "Passwort ändern"},
        {cmd::kFieldDefinitions, "Felddefinitionen"},
        {cmd::kExportCalendar, "In Kalender exportieren"},
        {cmd::kExportContacts, "In Kontakte exportieren"},
        {cmd::kFind, "Datensatz suchen"},
        {cmd::kFilter, "Datensätze filtern"},
        {cmd::kSort, "Datensätze sortieren"},
        {cmd::kOptions, "Optionen"},
        {cmd::kNew, "Datensatz bearbeiten"},
    };
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(Run(c.command, [&](QDialog& d) {
            auto* dialog = qobject_cast<CTBLDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Title(), QString::fromUtf8(c.title));
            QStringList buttons;
            // The cast holds as long as each widget the banner lists is a QAbstractButton.
            for (QWidget* button : dialog->Banner()->Buttons())
                buttons << static_cast<QAbstractButton*>(button)->text();
            EXPECT_EQ(buttons, QStringList({"OK", "Abbrechen", "Hilfe"}));
            // Closes the dialog as Cancel would, so the next command starts from the main window
            // again.
            d.reject();
        }));
    }
    // Kept out of the table because its window title is checked here, not a banner title and
    // buttons.
    EXPECT_TRUE(Run(cmd::kAbout, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Über Tabellan");
        d.reject();
    }));

    // The handheld's formats stay: the list shows the date as in English.
    QAbstractItemModel* model = List()->model();
    // Day 24000, counted from 1 January 1904 as day 0, is 16 September 1969.
    EXPECT_EQ(model->data(model->index(0, 1)).toString().toStdString(), "09/16/1969");

    // The document list's dates too, not the desktop's "16.09.69".
    Frame()->CloseActiveView();
    test::ProcessEvents();
    auto* list = Frame()->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->topLevelItemCount(), 0);
    // Tests the shape and not the day: "9/16/1969" would pass, "16.09.69" would not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"))
                    .match(list->topLevelItem(0)->text(1))
                    .hasMatch())
        << qPrintable(list->topLevelItem(0)->text(1));
    EXPECT_EQ(list->headerItem()->text(1), "Datum");
}

}  // namespace
}  // namespace tabellan
