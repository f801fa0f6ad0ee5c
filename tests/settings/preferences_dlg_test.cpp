// The Preferences dialog: the settings it reads and writes, the storage
// list, the refusals of values that are not valid, and the pages of other
// rooms.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QtTest/QTest>
#include <memory>

#include "platform/dialer.h"
#include "platform/platform_services.h"
#include "platform/scale_factor.h"
#include "platform/settings_store.h"
#include "settings/code_page_list.h"
#include "settings/preferences_dlg.h"
#include "storage_locations.h"
#include "tests/support/gui_test.h"
#include "widgets/colour_picker.h"
#include "widgets/preferences_page.h"
#include "widgets/spin_control.h"

#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

using Dlg = CPreferencesDlg;

// The setting keys are plain char constants while the store is asked with a QString, so each
// access to the store by key in these tests converts here.
QString Key(const char* key) {
    return QString::fromLatin1(key);
}

// A page of another room: records the calls; refuses while `refusal` is set.
class CTestPage : public CPreferencesPage {
public:
    // The log is shared, not owned: pages given the same vector write into one list, which is how
    // a test sees the order of calls across pages. It must outlive the pages.
    CTestPage(QString title, std::vector<QString>* calls)
        : m_title(std::move(title)), m_calls(calls) {}
    QString Title() const override { return m_title; }
    // The call is recorded before the decision, so a refused validation leaves its entry too. The
    // message is written on a refusal and left untouched otherwise.
    bool Validate(QString* message) override {
        m_calls->push_back("validate " + m_title);
        if (refusal.isEmpty())
            return true;
        *message = refusal;
        return false;
    }
    void Apply() override { m_calls->push_back("apply " + m_title); }
    // Public so that a test can set or clear it while the dialog is open. Empty means the page
    // accepts.
    QString refusal;

private:
    QString m_title;
    std::vector<QString>* m_calls;
};

class Preferences : public CGuiTest {
protected:
    // Runs the dialog with `cards` storage cards; `interact` must end it.
    int Run(const std::function<void(QDialog&)>& interact, int cards = 0) {
        // Cards are numbered from 1: with cards = 2 the roots are /media/user/CARD1 and
        // /media/user/CARD2, and with the default of 0 there are none.
        std::vector<std::string> roots;
        for (int i = 1; i <= cards; ++i)
            roots.push_back("/media/user/CARD" + std::to_string(i));
        // Declared before the dialog, which is handed its address, so that it is destroyed after
        // the dialog.
        CFixedStorageLocations locations("/home/user/Documents", roots);
        Dlg dialog;
        dialog.SetStorageLocations(&locations);
        // An empty std::function counts as false, so tests that set no hook run the dialog with
        // its own pages alone. Pages have to be in place before the dialog is run.
        if (m_addPages)
            m_addPages(dialog);
        const int result = test::RunModal(dialog, interact);
        // The dialog is gone when Run returns, so its colour is copied out here for the tests that
        // compare it afterwards.
        m_colour = dialog.AlternatingRowColour();
        return result;
    }
    template <typename T>
    static T* Control(QDialog& d, int id) {
        // The ASSERT macros need a function that returns void, so a missing control is reported by
        // EXPECT with its id and the null pointer goes back to the caller.
        T* control = test::FindById<T>(&d, id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    static QStringList Items(QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    // Asks whether the key exists at all. Reading it with a fallback could not tell a stored
    // default from a key that was never written.
    bool Stored(const char* key) { return Settings().Contains(Key(key)); }

    // Stays set for the whole test, so each further Run calls it again for its new dialog.
    std::function<void(Dlg&)> m_addPages;
    uint32_t m_colour = 0;
};

// Two things are checked: the controls show defaults though the store holds nothing, and neither
// those defaults nor the edits made before Cancel reach the store.
TEST_F(Preferences, AnEmptyStoreShowsTheDefaultsAndCancelStoresNothing) {
    const int result = Run([&](QDialog& d) {
        EXPECT_EQ(dynamic_cast<Dlg&>(d).Title(), QStringLiteral("Preferences"));
        EXPECT_EQ(d.objectName(), QStringLiteral("133"));
        EXPECT_EQ(Items(Control<CTBLComboBox>(d, Dlg::kStorageList)),
                  QStringList{QStringLiteral("Main Memory")});
        EXPECT_EQ(Control<QLineEdit>(d, Dlg::kMaxResultsEdit)->text(), QStringLiteral("25"));
        EXPECT_TRUE(Control<CTBLButton>(d, Dlg::kConfirmDeleteCheck)->isChecked());
        auto* picker = Control<CColourPicker>(d, Dlg::kColourPicker);
        EXPECT_EQ(picker->GetColour(), 0x00FFFFFFu);
        EXPECT_EQ(picker->text(), QStringLiteral("Alternating Row Color"));
        EXPECT_EQ(Control<QLineEdit>(d, Dlg::kDocumentsFolderEdit)->text(), QString());
        EXPECT_EQ(Control<QLineEdit>(d, Dlg::kScaleFactorEdit)->text(), QStringLiteral("1.5"));
        EXPECT_EQ(Control<CTBLComboBox>(d, Dlg::kCodePageList)->currentText(),
                  QStringLiteral("WINDOWS-1252"));
        EXPECT_EQ(Control<QLineEdit>(d, Dlg::kDialerCommandEdit)->text(), QString());
        // Changes that Cancel throws away.
        Control<CTBLButton>(d, Dlg::kConfirmDeleteCheck)->setChecked(false);
        // Differs from the default 0x00FFFFFF, so a colour that slipped past Cancel would show up
        // in the checks after Run.
        picker->SetColour(0x0000FF);
        test::PressCancel(d);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    for (const char* key :
         {settings::kConfirmRecDelete, settings::kMaxRemoteResults, settings::kAlternatingRowColor,
          settings::kLocationNdx, settings::kDocumentsFolder, settings::kScaleFactor,
          settings::kCodePage, CDesktopDialer::kCommandKey})
        EXPECT_FALSE(Stored(key)) << key;
    // The colour in force is asked from the store, not from the dialog, and must still be the
    // default despite the edit in the picker.
    EXPECT_EQ(settings::AlternatingRowColor(Settings()), 0x00FFFFFFu);
    EXPECT_EQ(InputPanel().ShowCount(), 0) << "opens without the input panel";
}

// The values go through two changes. For example the store starts with 60 results, which differs
// from the default 25 and so proves that the store was read, and then 7 is typed, which proves
// that OK wrote it.
TEST_F(Preferences, StoredValuesAreShownAndOkWritesTheFour) {
    Settings().WriteInt(Key(settings::kConfirmRecDelete), 0);
    Settings().WriteInt(Key(settings::kMaxRemoteResults), 60);
    Settings().WriteInt(Key(settings::kAlternatingRowColor), 0x00E0F0FF);
    Settings().WriteInt(Key(settings::kLocationNdx), 1);
    Run(
        [&](QDialog& d) {
            // Main memory has index 0 and card n has index n, so the stored location 1 selects the
            // first card. The entry text carries only the number; the path of the card is in the
            // tooltip.
            auto* list = Control<CTBLComboBox>(d, Dlg::kStorageList);
            EXPECT_EQ(Items(list), (QStringList{"Main Memory", "Storage card 1(if available)",
                                                "Storage card 2(if available)"}));
            EXPECT_EQ(list->currentIndex(), 1);
            EXPECT_EQ(list->itemData(2, Qt::ToolTipRole).toString(), "/media/user/CARD2");
            EXPECT_FALSE(Control<CTBLButton>(d, Dlg::kConfirmDeleteCheck)->isChecked());
            EXPECT_EQ(Control<QLineEdit>(d, Dlg::kMaxResultsEdit)->text(), "60");
            EXPECT_EQ(Control<CColourPicker>(d, Dlg::kColourPicker)->GetColour(), 0x00E0F0FFu);

            list->setCurrentIndex(2);
            Control<CTBLButton>(d, Dlg::kConfirmDeleteCheck)->setChecked(true);
            Control<QLineEdit>(d, Dlg::kMaxResultsEdit)->setText("7");
            Control<CColourPicker>(d, Dlg::kColourPicker)->SetColour(0x00C0C0C0);
            test::PressOk(d);
        },
        2);
    // The fallback of -1 is none of the expected values, so a key that was not written fails here
    // instead of passing by accident.
    EXPECT_EQ(Settings().ReadInt(Key(settings::kLocationNdx), -1), 2);
    EXPECT_EQ(Settings().ReadInt(Key(settings::kConfirmRecDelete), -1), 1);
    EXPECT_EQ(Settings().ReadInt(Key(settings::kMaxRemoteResults), -1), 7);
    EXPECT_EQ(Settings().ReadInt(Key(settings::kAlternatingRowColor), -1), 0x00C0C0C0);
    // The dialog's own answer, taken by Run after OK, has to agree with the value stored.
    EXPECT_EQ(m_colour, 0x00C0C0C0u);
    EXPECT_EQ(settings::AlternatingRowColor(Settings()), 0x00C0C0C0u) << "in force";
    // The desktop settings left as they were stay unwritten.
    for (const char* key : {settings::kDocumentsFolder, settings::kScaleFactor, settings::kCodePage,
                            CDesktopDialer::kCommandKey})
        EXPECT_FALSE(Stored(key)) << key;
}

// With two cards the valid indexes are 0 to 2, so a stored 3 names a card that is not there. The
// list falls back to 0, and OK then replaces the stored 3 by that 0.
TEST_F(Preferences, ALocationBeyondTheCardsSelectsMainMemory) {
    Settings().WriteInt(Key(settings::kLocationNdx), 3);
    Run(
        [&](QDialog& d) {
            EXPECT_EQ(Control<CTBLComboBox>(d, Dlg::kStorageList)->currentIndex(), 0);
            test::PressOk(d);
        },
        2);
    EXPECT_EQ(Settings().ReadInt(Key(settings::kLocationNdx), -1), 0);
}

// The cases sit on both sides of each limit: 0 and 101 are refused, 1 and 100 accepted. Empty text
// has a message of its own because it is no number at all.
TEST_F(Preferences, MaxResultsOutsideOneToHundredIsRefused) {
    const struct {
        const char* text;
        const char* message;  // null: accepted
    } cases[] = {
        {"0", "Please enter an integer between 1 and 100."},
        {"101", "Please enter an integer between 1 and 100."},
        {"99999999", "Please enter an integer between 1 and 100."},
        {"", "Please enter an integer."},
        {"1", nullptr},
        {"100", nullptr},
    };
    for (const auto& c : cases) {
        // The cases share one store and one message log. Without clearing, the second refusal
        // would find two messages where exactly one is expected, and 100 would start with the 1
        // stored before it.
        Settings().Clear();
        Messages().Clear();
        bool stayedOpen = false;
        Run([&](QDialog& d) {
            Control<QLineEdit>(d, Dlg::kMaxResultsEdit)->setText(c.text);
            test::PressOk(d);
            // Has to be read between OK and reject(), since reject() closes the dialog in any
            // case.
            stayedOpen = d.isVisible();
            // Ends the dialog after a refusal, as Run requires. In the accepted cases OK has
            // closed it already, and the value stored by then must survive this call.
            d.reject();
        });
        if (c.message) {
            EXPECT_TRUE(stayedOpen) << c.text;
            EXPECT_EQ(Messages().Texts(), std::vector<QString>{c.message}) << c.text;
            EXPECT_FALSE(Stored(settings::kMaxRemoteResults)) << c.text;
            // The colour itself was valid, so its absence shows that one refused field keeps the
            // other settings from being written too.
            EXPECT_FALSE(Stored(settings::kAlternatingRowColor)) << c.text;
        } else {
            EXPECT_FALSE(stayedOpen) << c.text;
            EXPECT_EQ(Messages().Count(), 0) << c.text;
            EXPECT_EQ(Settings().ReadInt(Key(settings::kMaxRemoteResults), -1),
                      QString(c.text).toInt());
        }
    }
}

// The edit starts at the default 25, so one Up gives 26 and two Downs give 24. At the limits a
// step does nothing and does not wrap round: 100 stays 100 and 1 stays 1.
TEST_F(Preferences, TheSpinControlStepsTheEditWithinItsRange) {
    Run([&](QDialog& d) {
        auto* edit = Control<QLineEdit>(d, Dlg::kMaxResultsEdit);
        auto* spin = Control<CSpinControl>(d, Dlg::kMaxResultsSpin);
        EXPECT_EQ(spin->Buddy(), edit);
        EXPECT_EQ(spin->Lower(), 1);
        EXPECT_EQ(spin->Upper(), 100);
        edit->setFocus();
        // The key goes to the edit, not to the spin control, so this also checks that the arrow
        // keys work from the buddy.
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(edit->text(), "26");
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(edit->text(), "24");
        edit->setText("100");
        spin->StepUp();
        EXPECT_EQ(edit->text(), "100");
        edit->setText("1");
        spin->StepDown();
        EXPECT_EQ(edit->text(), "1");
        edit->setText("250");  // typed beyond the range: the spin brings it back
        // One step down from 250 ends at the limit 100, neither at 249 nor at 99.
        spin->StepDown();
        EXPECT_EQ(edit->text(), "100");
        // Only digits can be typed.
        edit->clear();
        // Sent as single key events, as real typing is: the a and the minus are dropped, and 4 and
        // 2 remain.
        QTest::keyClicks(edit, "4a-2");
        EXPECT_EQ(edit->text(), "42");
        d.reject();
    });
}

TEST_F(Preferences, TheProgramSettingsAreCheckedAndStored) {
    const QString folder = TempFolder();
    // The dialer messages name only the program: of "no-such-dialer-program --call" the argument
    // is left out. The two dialer cases cover a bare name and a full path.
    const struct {
        int id;
        const char* text;
        const char* message;
    } refusals[] = {
        {Dlg::kDocumentsFolderEdit, "relative/folder",
         "The documents folder must be the full path of a folder that exists, or empty."},
        {Dlg::kDocumentsFolderEdit, "/no/such/folder",
         "The documents folder must be the full path of a folder that exists, or empty."},
        {Dlg::kScaleFactorEdit, "0.5", "Please enter a scale factor between 1 and 4."},
        {Dlg::kScaleFactorEdit, "4.5", "Please enter a scale factor between 1 and 4."},
        {Dlg::kScaleFactorEdit, "big", "Please enter a scale factor between 1 and 4."},
        {Dlg::kDialerCommandEdit, "no-such-dialer-program --call",
         "The dialer program \"no-such-dialer-program\" cannot be found."},
        {Dlg::kDialerCommandEdit, "/no/such/dialer",
         "The dialer program \"/no/such/dialer\" cannot be found."},
    };
    // The store is not cleared between cases, because each refusal must leave it empty.
    for (const auto& c : refusals) {
        Messages().Clear();
        int shownPage = -1;
        bool stayedOpen = false;
        Run([&](QDialog& d) {
            Control<QLineEdit>(d, c.id)->setText(c.text);
            test::PressOk(d);
            stayedOpen = d.isVisible();
            // The refused fields are on the second page, index 1, which has to be in front when
            // the message has been given. It is read before reject() while the dialog is still
            // open.
            shownPage = Control<QTabWidget>(d, Dlg::kPages)->currentIndex();
            d.reject();
        });
        EXPECT_TRUE(stayedOpen) << c.text;
        EXPECT_EQ(Messages().Texts(), std::vector<QString>{c.message}) << c.text;
        EXPECT_EQ(shownPage, 1) << c.text;
        EXPECT_FALSE(Stored(settings::kConfirmRecDelete)) << c.text;
    }

    Run([&](QDialog& d) {
        // The folder is stored without the trailing slash, so the same folder has one spelling in
        // the store.
        Control<QLineEdit>(d, Dlg::kDocumentsFolderEdit)->setText(folder + "/");
        Control<QLineEdit>(d, Dlg::kScaleFactorEdit)->setText("2.25");
        auto* pages = Control<CTBLComboBox>(d, Dlg::kCodePageList);
        pages->setCurrentIndex(pages->findText("ISO-8859-2"));
        // Only the blanks at both ends are cut off. The quotes inside belong to the command and
        // are stored exactly as typed.
        Control<QLineEdit>(d, Dlg::kDialerCommandEdit)->setText("  sh -c 'echo \"$0\"'  ");
        test::PressOk(d);
    });
    EXPECT_EQ(Settings().ReadString(Key(settings::kDocumentsFolder), {}), folder);
    EXPECT_EQ(Settings().ReadString(Key(settings::kScaleFactor), {}), "2.25");
    EXPECT_EQ(Settings().ReadString(Key(settings::kCodePage), {}), "ISO-8859-2");
    EXPECT_EQ(Settings().ReadString(Key(CDesktopDialer::kCommandKey), {}), "sh -c 'echo \"$0\"'");

    // Shown again as stored; emptied, the folder and the command are removed.
    Run([&](QDialog& d) {
        EXPECT_EQ(Control<QLineEdit>(d, Dlg::kDocumentsFolderEdit)->text(), folder);
        EXPECT_EQ(Control<QLineEdit>(d, Dlg::kScaleFactorEdit)->text(), "2.25");
        EXPECT_EQ(Control<CTBLComboBox>(d, Dlg::kCodePageList)->currentText(), "ISO-8859-2");
        Control<QLineEdit>(d, Dlg::kDocumentsFolderEdit)->clear();
        Control<QLineEdit>(d, Dlg::kDialerCommandEdit)->clear();
        test::PressOk(d);
    });
    EXPECT_FALSE(Stored(settings::kDocumentsFolder));
    EXPECT_FALSE(Stored(CDesktopDialer::kCommandKey));
}

// Run at another factor than the stored one (--scale 2), the dialog says
// so beside the stored factor.
TEST_F(Preferences, TheScaleInUseIsShownWhenItIsNotTheStoredOne) {
    // The store is empty here, so the factor to compare with is the default 1.5: running at 2
    // shows the note, running at 1.5 hides it.
    for (const char* running : {"2", "1.5"}) {
        SCOPED_TRACE(running);
        scale::Apply(QString::fromLatin1(running));
        scale::ReleaseEnvironment();
        Run([&](QDialog& d) {
            auto* note = d.findChild<QLabel*>(QStringLiteral("scaleInUse"));
            ASSERT_NE(note, nullptr);
            // isHidden() tells the note's own state. isVisible() would also be false when the note
            // is merely on a tab that is not in front.
            EXPECT_EQ(!note->isHidden(), std::string(running) == "2");
            EXPECT_EQ(note->text(), QStringLiteral("Tabellan runs at %1 now (chosen by --scale or "
                                                   "QT_SCALE_FACTOR at its start).")
                                        .arg(running));
            test::PressCancel(d);
        });
    }
}

TEST_F(Preferences, TheCodePagesAreTheSingleByteOnesIconvOffers) {
    // The names are compared exactly, so these checks also fix the spelling under which a page is
    // offered.
    const QStringList& pages = CCodePageList::SingleByte();
    for (const char* page :
         {"WINDOWS-1250", "WINDOWS-1252", "ISO-8859-1", "ISO-8859-15", "KOI8-R", "CP437", "CP850"})
        EXPECT_TRUE(pages.contains(page)) << page;
    // Most of these use several bytes for some characters. IBM037 is single-byte but EBCDIC, where
    // the letters are not at their ASCII places, and CP1252 is another name for WINDOWS-1252,
    // which is listed already.
    for (const char* page : {"UTF-8", "UTF-16", "UTF-7", "UCS-2", "EUC-JP", "SJIS", "GB18030",
                             "ISO-2022-JP", "IBM037", "CP1252"})
        EXPECT_FALSE(pages.contains(page)) << page;
    // Compared as plain text, ISO-8859-10 would come before ISO-8859-2, because 1 sorts before 2.
    // Natural order compares the numbers 2 and 10.
    EXPECT_TRUE(pages.indexOf("ISO-8859-2") < pages.indexOf("ISO-8859-10")) << "natural order";

    // A stored alias or another spelling selects its entry; a page iconv
    // knows that is not single-byte shows as stored, an unknown name as the
    // default.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"windows-1250", "WINDOWS-1250"},
                 {"LATIN2", "ISO-8859-2"},
                 {"CP1251", "WINDOWS-1251"},
                 {"no-such-page", "WINDOWS-1252"},
                 {"UTF-8", "UTF-8"}};
    for (const auto& c : cases) {
        Settings().WriteString(Key(settings::kCodePage), c.stored);
        Run([&](QDialog& d) {
            // UTF-8 is not in SingleByte(), as checked above, and yet is shown here, so the box
            // can hold a stored page besides the ones on offer.
            EXPECT_EQ(Control<CTBLComboBox>(d, Dlg::kCodePageList)->currentText(), c.shown)
                << c.stored;
            // OK is pressed without touching the list. For LATIN2 the box shows ISO-8859-2, so
            // writing back whatever is shown would change the store.
            test::PressOk(d);
        });
        // Left as shown, the stored spelling stays.
        EXPECT_EQ(Settings().ReadString(Key(settings::kCodePage), {}), c.stored);
    }
}

TEST_F(Preferences, PagesOfOtherRoomsAreAllValidatedBeforeAnyIsApplied) {
    std::vector<QString> calls;
    // A QPointer turns null when its object is destroyed, which lets the test see later that the
    // dialog has deleted the pages.
    QPointer<CTestPage> first, second;
    m_addPages = [&](Dlg& dialog) {
        first = new CTestPage("Export", &calls);
        second = new CTestPage("Catalogue", &calls);
        second->refusal = "The catalogue server is not a URL.";
        dialog.AddPage(first);
        dialog.AddPage(second);
        // Two pages of the dialog's own and the two added here, so the added ones get the tabs 2
        // and 3.
        EXPECT_EQ(dialog.PageCount(), 4);
    };
    Run([&](QDialog& d) {
        auto* tabs = Control<QTabWidget>(d, Dlg::kPages);
        EXPECT_EQ(tabs->tabText(2), "Export");
        EXPECT_EQ(tabs->tabText(3), "Catalogue");
        test::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        // isAncestorOf() is false for a widget itself, so this expects the refusing page somewhere
        // inside the tab's widget.
        EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(second.data()));
        EXPECT_EQ(Messages().LastText(), "The catalogue server is not a URL.");
        // Export accepted and was still not applied, because Catalogue refused after it.
        EXPECT_EQ(calls, (std::vector<QString>{"validate Export", "validate Catalogue"}));
        EXPECT_FALSE(Stored(settings::kConfirmRecDelete)) << "nothing stored anywhere";

        // A refusal of the dialog's own page comes first; no page is asked.
        calls.clear();
        Control<QLineEdit>(d, Dlg::kMaxResultsEdit)->setText("0");
        test::PressOk(d);
        EXPECT_TRUE(calls.empty());
        Control<QLineEdit>(d, Dlg::kMaxResultsEdit)->setText("30");

        // The dialog is the same one, still open after two refusals, so OK can be tried again once
        // the cause is gone.
        second->refusal.clear();
        test::PressOk(d);
    });
    // The log was cleared before the refusal of 0 results, which added nothing, so these four
    // calls come from the last OK alone. Both validations stand before the first apply.
    EXPECT_EQ(calls, (std::vector<QString>{"validate Export", "validate Catalogue", "apply Export",
                                           "apply Catalogue"}));
    EXPECT_EQ(Settings().ReadInt(Key(settings::kMaxRemoteResults), -1), 30);
    EXPECT_TRUE(first.isNull() && second.isNull()) << "the dialog owns its pages";

    // Cancel asks no page.
    calls.clear();
    // The hook is still set, so this dialog gets two new pages, the second refusing again. Cancel
    // must work without asking it.
    Run([&](QDialog& d) { test::PressCancel(d); });
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tabellan
