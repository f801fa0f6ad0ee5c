// The colour picker and its popup: layout, the keys, the pointer, the
// messages in order, placement at the screen's edges and the custom box.

#include <QApplication>
#include <QColorDialog>
#include <QScreen>
#include <QtTest/QTest>
#include <vector>

#include "tests/support/gui_test.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_popup.h"
#include "widgets/colour_table.h"

namespace tabellan {
namespace {

// Colours hold red in the low byte, then green, then blue, so 0x0000FF is red and 0x123456 means
// red 0x56, green 0x34, blue 0x12. A literal written the way a web colour is would swap red and
// blue.
constexpr uint32_t kRed = 0x0000FF;       // cell 16
constexpr uint32_t kWhite = 0xFFFFFF;     // cell 39
constexpr uint32_t kUnlisted = 0x123456;  // in no cell

// Records the picker's signals in the order they came.
struct CSignalLog {
    // The colour is kept beside the message value, so a test can check the order of the signals
    // and also which colour a given one carried.
    std::vector<std::pair<int, uint32_t>> entries;  // message value, colour

    // The connections capture this and have no context object, so they last as long as the picker.
    // The log must therefore stay where it was made, and the picker must not emit once the log is
    // gone. Signals sent before the log is made are not in it, which tests use to leave out the
    // opening of the popup.
    explicit CSignalLog(CColourPicker& picker) {
        // The outer lambda binds the message value and returns the slot itself, so one recorder
        // serves all five signals, which share the signature (colour, id).
        const auto record = [this](int message) {
            return [this, message](uint32_t colour, int id) {
                // The id that comes with each signal must be the number SetUp gives the picker as
                // its object name.
                EXPECT_EQ(id, 1006);
                entries.emplace_back(message, colour);
            };
        };
        QObject::connect(&picker, &CColourPicker::selChange, record(CColourPicker::kSelChange));
        QObject::connect(&picker, &CColourPicker::dropDown, record(CColourPicker::kDropDown));
        QObject::connect(&picker, &CColourPicker::closeUp, record(CColourPicker::kCloseUp));
        QObject::connect(&picker, &CColourPicker::selEndOk, record(CColourPicker::kSelEndOk));
        QObject::connect(&picker, &CColourPicker::selEndCancel,
                         record(CColourPicker::kSelEndCancel));
    }
    // Drops the colours, so that a whole sequence can be compared with a plain list of message
    // values.
    std::vector<int> Messages() const {
        std::vector<int> out;
        for (const auto& e : entries)
            out.push_back(e.first);
        return out;
    }
};

// Puts one picker in a small window that is shown and active. Most tests open its popup through
// OpenPopup, drive the popup, then call Settle before they look at the picker again. Some build a
// CColourPopup directly or call its Place instead, to choose the screen and texts themselves.
class ColourPicker : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        m_window = std::make_unique<QWidget>();
        m_window->resize(240, 320);
        // The window owns the picker as its Qt parent, so m_picker is a plain pointer that dangles
        // once m_window is reset.
        m_picker = new CColourPicker(m_window.get());
        m_picker->setObjectName(QStringLiteral("1006"));
        m_picker->setText(QStringLiteral("Alternating Row Color"));
        m_picker->setGeometry(10, 10, 200, 20);
        m_window->show();
        // A widget gets the keyboard focus only in the active window, so the tests that call
        // setFocus on the picker depend on this.
        QApplication::setActiveWindow(m_window.get());
        test::ProcessEvents();
    }
    void TearDown() override {
        // The window goes first and takes the picker with it, so that no widget of this test is
        // left when the base class tears down.
        m_window.reset();
        CGuiTest::TearDown();
    }
    // Clicks the picker and returns its popup, or null if none opened, so callers assert on the
    // result. The click toggles: with a popup already open it would close that one. The pointer is
    // good until the popup has ended and events have run.
    CColourPopup* OpenPopup() {
        m_picker->click();
        test::ProcessEvents();
        return m_picker->Popup();
    }
    // Lets the ended popup delete itself.
    void Settle() { test::ProcessEvents(); }

    std::unique_ptr<QWidget> m_window;
    CColourPicker* m_picker = nullptr;
};

// Checks the geometry from the numbers up, then what the custom box does when it carries the
// default text. The popup opens with red as its initial colour, and that is the colour the end of
// the test expects back.
TEST_F(ColourPicker, DefaultTextsShowFortyCellsAndOneCancelBoxBelowThem) {
    m_picker->SetColour(kRed);
    CColourPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(m_picker->IsActive());
    EXPECT_FALSE(popup->HasDefaultBox());
    EXPECT_TRUE(popup->HasCustomBox());
    EXPECT_EQ(m_picker->CustomText(), QStringLiteral("Cancel"));
    // 8 columns of 18-pixel boxes inside a 2-pixel margin; 5 rows.
    EXPECT_EQ(popup->CellRect(0), QRect(2, 2, 18, 18));
    // Cell 9 is row 1, column 1, so both its coordinates are 2 + 18 = 20. Cell 39 is row 4, column
    // 7, the last of the 40.
    EXPECT_EQ(popup->CellRect(9), QRect(20, 20, 18, 18));
    EXPECT_EQ(popup->CellRect(39), QRect(2 + 7 * 18, 2 + 4 * 18, 18, 18));
    EXPECT_TRUE(popup->CellRect(CColourPopup::kDefaultBox).isEmpty());
    const QRect custom = popup->CellRect(CColourPopup::kCustomBox);
    EXPECT_EQ(custom.left(), 2);
    EXPECT_EQ(custom.width(), 8 * 18);
    EXPECT_GT(custom.top(), popup->CellRect(39).bottom());
    EXPECT_EQ(popup->width(), 8 * 18 + 4);
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the edge of the box and +
    // 2 adds the margin below it.
    EXPECT_EQ(popup->height(), custom.bottom() + 1 + 2);
    // Opens at the picker's lower-left corner.
    EXPECT_EQ(popup->geometry().topLeft(), m_picker->mapToGlobal(QPoint(0, m_picker->height())));
    EXPECT_EQ(popup->InitialCell(), 16);
    EXPECT_EQ(popup->Highlighted(), 16);

    // Choosing the Cancel box gives back the initial colour, accepted.
    m_picker->SetColour(kWhite);  // what the picker shows meanwhile is not the point
    // The log starts after the popup is open and the colour is changed, so the list below holds
    // just what the press and release cause, with no dropDown in it.
    CSignalLog log(*m_picker);
    const QPoint onCancel = custom.center();
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, onCancel);
    QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, onCancel);
    Settle();
    EXPECT_EQ(log.Messages(), (std::vector<int>{CColourPicker::kSelChange, CColourPicker::kCloseUp,
                                                CColourPicker::kSelEndOk}));
    // The red is what the popup was opened with. Had the picker's present colour been used, this
    // would be the white set a few lines above.
    EXPECT_EQ(log.entries.back().second, kRed);
    EXPECT_EQ(m_picker->GetColour(), kRed);
    EXPECT_EQ(m_picker->Popup(), nullptr);
    EXPECT_FALSE(m_picker->IsActive());
}

// Walks the fallbacks for the cell marked at opening: the custom box for an unlisted colour, no
// cell when that box is absent, and the default box for the default colour.
TEST_F(ColourPicker, AColourNotInTheTableMarksTheCustomBoxOrNothing) {
    m_picker->SetColour(kUnlisted);
    CColourPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->InitialCell(), CColourPopup::kCustomBox);
    // The popup has to be gone before the next OpenPopup, since a click on the picker with its
    // popup open closes it instead of opening a new one with the changed texts.
    popup->Cancel();
    Settle();

    // An empty text leaves the box out altogether, so an unlisted colour has nothing to mark.
    m_picker->SetCustomText(QString());
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->HasCustomBox());
    EXPECT_EQ(popup->InitialCell(), CColourPopup::kNoCell);
    popup->Cancel();
    Settle();

    // The default colour marks the default box when it is shown.
    m_picker->SetDefaultText(QStringLiteral("Automatic"));
    m_picker->SetColour(colours::kDefaultColour);
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->InitialCell(), CColourPopup::kDefaultBox);
    // The default box sits above the grid, so cell 0 starts on the pixel row right after it
    // instead of at the top margin.
    EXPECT_EQ(popup->CellRect(0).top(), popup->CellRect(CColourPopup::kDefaultBox).bottom() + 1);
    popup->Cancel();
    Settle();
}

// Down and Up step by 8, a row, and Right and Left by 1. A step that leaves the range 0 to 39 goes
// to the next box shown instead: 35 + 8 = 43 lands on the custom box, 3 - 8 = -5 on the default
// box. The column is lost on the way, so coming back enters the grid at cell 0 or 39.
TEST_F(ColourPicker, KeysMoveByRowsAndCellsAndWrapThroughTheBoxesShown) {
    struct CCase {
        QString defaultText, customText;
        int from, key, to;
    };
    constexpr int D = CColourPopup::kDefaultBox, C = CColourPopup::kCustomBox;
    // A null text means that the box is not shown, so the pair of texts in a case decides which
    // stops the ring has.
    const QString none, box = QStringLiteral("Box");
    const CCase cases[] = {
        // Both boxes: forward custom, default, cell 0; backward the reverse.
        {box, box, 10, Qt::Key_Down, 18},
        {box, box, 10, Qt::Key_Up, 2},
        {box, box, 10, Qt::Key_Right, 11},
        {box, box, 10, Qt::Key_Left, 9},
        {box, box, 7, Qt::Key_Right, 8},
        {box, box, 8, Qt::Key_Left, 7},
        {box, box, 35, Qt::Key_Down, C},
        {box, box, C, Qt::Key_Down, D},
        {box, box, D, Qt::Key_Down, 0},
        {box, box, 3, Qt::Key_Up, D},
        {box, box, D, Qt::Key_Up, C},
        {box, box, C, Qt::Key_Up, 39},
        {box, box, 39, Qt::Key_Right, C},
        {box, box, C, Qt::Key_Right, D},
        {box, box, D, Qt::Key_Right, 0},
        {box, box, 0, Qt::Key_Left, D},
        {box, box, D, Qt::Key_Left, C},
        {box, box, C, Qt::Key_Left, 39},
        // The default texts: only the custom box.
        {none, box, 35, Qt::Key_Down, C},
        {none, box, C, Qt::Key_Down, 0},
        {none, box, 3, Qt::Key_Up, C},
        {none, box, C, Qt::Key_Up, 39},
        {none, box, 39, Qt::Key_Right, C},
        {none, box, 0, Qt::Key_Left, C},
        // No box: the grid wraps onto itself.
        {none, none, 35, Qt::Key_Down, 0},
        {none, none, 3, Qt::Key_Up, 39},
        {none, none, 39, Qt::Key_Right, 0},
        {none, none, 0, Qt::Key_Left, 39},
        // Nothing highlighted: any move starts at cell 0.
        {box, box, CColourPopup::kNoCell, Qt::Key_Up, 0},
    };
    for (const CCase& c : cases) {
        // Move is given its starting cell, so the popup needs neither to be shown nor to receive
        // key events. A new one is built for each case because the texts are set in the
        // constructor.
        CColourPopup popup(QRect(0, 0, 10, 10), QRect(0, 0, 800, 600), kRed, c.defaultText,
                           c.customText, nullptr);
        EXPECT_EQ(popup.Move(c.from, c.key), c.to)
            << "default '" << c.defaultText.toStdString() << "' custom '"
            << c.customText.toStdString() << "' from " << c.from << " key " << std::hex << c.key;
    }
}

// Follows one choice from the key that opens the popup to the final colour, with the log made
// before opening so that dropDown is in it too.
TEST_F(ColourPicker, AColourChosenByKeyboardAlone) {
    m_picker->SetColour(kRed);
    m_picker->setFocus();
    CSignalLog log(*m_picker);
    // Space clicks a focused button in Qt, so this takes the same path as a tap.
    QTest::keyClick(m_picker, Qt::Key_Space);
    test::ProcessEvents();
    CColourPopup* popup = m_picker->Popup();
    ASSERT_NE(popup, nullptr);
    // The keys go to the popup, which holds the keyboard.
    ASSERT_EQ(QApplication::activePopupWidget(), popup);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(QApplication::activePopupWidget(), key);
    // A step right adds 1 and each step down adds 8, which gives three moves and so the three
    // selChange entries expected below.
    EXPECT_EQ(popup->Highlighted(), 33);  // 16 -> 17 -> 25 -> 33
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    Settle();

    // The literal below reads blue 0x8C, green 0xB4, red 0xD2, which is a tan. It pins the table
    // entry itself, so that the later checks do not merely compare the table with itself.
    const uint32_t tan = colours::kColourTable[33].colour;
    EXPECT_EQ(tan, 0x8CB4D2u);
    EXPECT_EQ(log.Messages(),
              (std::vector<int>{CColourPicker::kDropDown, CColourPicker::kSelChange,
                                CColourPicker::kSelChange, CColourPicker::kSelChange,
                                CColourPicker::kCloseUp, CColourPicker::kSelEndOk}));
    // dropDown carries the colour the popup starts from, and each selChange the colour of the cell
    // just reached.
    EXPECT_EQ(log.entries[0].second, kRed);
    EXPECT_EQ(log.entries[1].second, colours::kColourTable[17].colour);
    EXPECT_EQ(log.entries.back().second, tan);
    EXPECT_EQ(m_picker->GetColour(), tan);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Alt+Down and F4 open it as well.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        // No events are run between the key and the check, so the popup must exist as soon as the
        // key has been handled.
        QTest::keyClick(m_picker, key, modifiers);
        ASSERT_NE(m_picker->Popup(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        Settle();
        // Escape gives back the colour from before opening, here the tan chosen earlier, so both
        // rounds start and end alike.
        EXPECT_EQ(m_picker->GetColour(), tan);
    }
}

// Checks that the highlight and the spoken description move together, and that Tab, which would
// normally move the focus between widgets, stays inside the popup.
TEST_F(ColourPicker, TabWalksThePopupAndAReaderHearsTheColourNames) {
    m_picker->SetColour(kRed);
    EXPECT_EQ(m_picker->accessibleDescription(), "Red");
    m_picker->setFocus();
    QTest::keyClick(m_picker, Qt::Key_Space);
    test::ProcessEvents();
    CColourPopup* popup = m_picker->Popup();
    ASSERT_NE(popup, nullptr);
    // The popup takes the picker's own text as its name, so a reader still says which colour is
    // being chosen.
    EXPECT_EQ(popup->accessibleName(), "Alternating Row Color");
    EXPECT_EQ(popup->accessibleDescription(), "Red");
    // Tab and Shift+Tab step as Right and Left, wrapping past the last cell.
    QTest::keyClick(popup, Qt::Key_Tab);
    EXPECT_EQ(popup->Highlighted(), 17);
    EXPECT_EQ(popup->accessibleDescription(), "Light orange");
    QTest::keyClick(popup, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(popup, Qt::Key_Backtab, Qt::ShiftModifier);
    // Two steps back from 17 pass 16 and stop at 15.
    EXPECT_EQ(popup->Highlighted(), 15);
    EXPECT_EQ(QApplication::activePopupWidget(), popup) << "Tab keeps the popup open";
    QTest::keyClick(popup, Qt::Key_Return);
    Settle();
    EXPECT_EQ(m_picker->GetColour(), colours::kColourTable[15].colour);
    EXPECT_EQ(m_picker->accessibleDescription(), "Grey - 40");
    // A colour not in the table is said by its value.
    m_picker->SetColour(0x123456);
    // The spoken value has the red first, the reverse of the stored order: 0x123456 is said as
    // 563412.
    EXPECT_EQ(m_picker->accessibleDescription(), "#563412");
}

// Covers three ways to cancel: the Escape key, a release outside the popup, and a second tap on
// the picker. The initial colour must come back even though tracking has already changed what the
// picker shows.
TEST_F(ColourPicker, EscapeAndTapsElsewhereCancelAndRestoreTheInitialColour) {
    m_picker->SetColour(kRed);
    // With tracking on, GetColour follows the highlight while the popup is open, so cancelling has
    // something to undo.
    m_picker->SetTrackSelection(true);
    CColourPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Left);
    EXPECT_EQ(m_picker->GetColour(), colours::kColourTable[15].colour) << "tracks the highlight";
    CSignalLog log(*m_picker);
    QTest::keyClick(popup, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(log.Messages(),
              (std::vector<int>{CColourPicker::kCloseUp, CColourPicker::kSelEndCancel}));
    EXPECT_EQ(log.entries.back().second, kRed);
    EXPECT_EQ(m_picker->GetColour(), kRed);

    // Pressing on a cell and releasing outside the popup cancels.
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The press is on a valid cell, so it is the place of the release that decides between
    // choosing and cancelling.
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, popup->CellRect(0).center());
    QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    Settle();
    EXPECT_EQ(m_picker->GetColour(), kRed);
    EXPECT_EQ(m_picker->Popup(), nullptr);

    // A tap on the picker while it is open closes it.
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The log still holds the two earlier cancels and this popup's dropDown, and the list below
    // must hold just the closing click.
    log.entries.clear();
    m_picker->click();
    Settle();
    EXPECT_EQ(m_picker->Popup(), nullptr);
    EXPECT_EQ(log.Messages(),
              (std::vector<int>{CColourPicker::kCloseUp, CColourPicker::kSelEndCancel}));
}

// Checks the placement rule as plain arithmetic on an 800 by 600 screen, then once with a real
// popup. For the picker at x 700, 700 + 148 passes 800, so the popup moves left to 652. For the
// one at y 560, 580 + 120 passes 600, so it opens above, at 440.
TEST_F(ColourPicker, PlacementKeepsThePopupOnTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const QSize size(148, 120);
    struct CCase {
        QRect picker;
        QPoint topLeft;
    };
    const CCase cases[] = {
        {QRect(100, 100, 200, 20), QPoint(100, 120)},             // below-left
        {QRect(700, 100, 90, 20), QPoint(800 - 148, 120)},        // right edge
        {QRect(-30, 100, 90, 20), QPoint(0, 120)},                // off the left edge
        {QRect(100, 560, 200, 20), QPoint(100, 560 - 120)},       // bottom: above
        {QRect(720, 570, 70, 20), QPoint(800 - 148, 570 - 120)},  // corner
    };
    for (const CCase& c : cases) {
        const QRect placed = CColourPopup::Place(size, c.picker, screen);
        EXPECT_EQ(placed.topLeft(), c.topLeft) << c.picker.x() << "," << c.picker.y();
        EXPECT_EQ(placed.size(), size);
    }
    // Room neither below nor above: at the screen's top, over the picker.
    EXPECT_EQ(CColourPopup::Place(QSize(148, 400), QRect(100, 300, 200, 20), screen).topLeft(),
              QPoint(100, 0));

    // A real picker near the lower screen edge opens its popup above itself.
    const QRect available = m_window->screen()->availableGeometry();
    // The picker's lower edge is 50 pixels below the window's top, which leaves some ten pixels of
    // screen below it, too few for the grid.
    m_window->move(available.left() + 20, available.bottom() - 60);
    m_picker->move(10, 30);
    test::ProcessEvents();
    CColourPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const QRect pickerGlobal(m_picker->mapToGlobal(QPoint(0, 0)), m_picker->size());
    // bottom() is the last row inside the popup, so it touches the picker without overlapping when
    // that row is one above the picker's top.
    EXPECT_EQ(popup->geometry().bottom(), pickerGlobal.top() - 1);
    EXPECT_TRUE(available.contains(popup->geometry()));
    popup->Cancel();
    Settle();
}

TEST_F(ColourPicker, OnAPhoneTheBoxesAreTouchTargetsAndTheGridFitsTheScreen) {
    // A desktop screen keeps the 18-pixel boxes; a phone's gets 40-pixel
    // ones, which every pointer and key path finds as before.
    struct CCase {
        QRect screen;
        int box;
    };
    // At 40 pixels the eight columns and the margins take 8 * 40 + 4 = 324 pixels, which still
    // fits the phone's width of 360.
    for (const CCase& c : {CCase{QRect(0, 0, 1280, 800), CColourPopup::kBoxSize},
                           CCase{QRect(0, 0, 360, 720), 40}}) {
        CColourPopup popup(QRect(5, 100, 200, 40), c.screen, kRed, QStringLiteral("Automatic"),
                           QStringLiteral("Cancel"), m_picker);
        EXPECT_EQ(popup.BoxSize(), c.box);
        EXPECT_TRUE(c.screen.contains(popup.geometry())) << c.screen.width();
        for (int cell = 0; cell < colours::kColourCount; ++cell) {
            EXPECT_EQ(popup.CellRect(cell).size(), QSize(c.box, c.box)) << cell;
            // CellAt must undo CellRect for every cell at either size, or a tap would choose
            // another cell than the one drawn under it.
            EXPECT_EQ(popup.CellAt(popup.CellRect(cell).center()), cell) << cell;
        }
        for (const int box : {CColourPopup::kDefaultBox, CColourPopup::kCustomBox}) {
            // The two boxes follow the touch size on the phone; on the desktop it is enough that
            // they are not empty.
            EXPECT_GE(popup.CellRect(box).height(), c.box == 40 ? 40 : 1);
            EXPECT_EQ(popup.CellAt(popup.CellRect(box).center()), box);
        }
        // Moves count cells and not pixels, so the larger boxes leave the targets unchanged: 16 +
        // 8 = 24.
        EXPECT_EQ(popup.Move(16, Qt::Key_Down), 24);
        EXPECT_EQ(popup.Move(39, Qt::Key_Right), CColourPopup::kCustomBox);
    }
}

// Runs the same steps twice, with the dialog accepted and then rejected, and checks the colour on
// its way into the dialog and back out.
TEST_F(ColourPicker, TheCustomBoxCanAskTheDesktopColourDialog) {
    m_picker->SetColour(kRed);
    m_picker->SetCustomText(QStringLiteral("More Colors..."));
    m_picker->SetCustomOpensDialog(true);
    CSignalLog log(*m_picker);
    for (const bool choose : {true, false}) {
        log.entries.clear();
        QColor offered;
        // This has to be set up before Return is pressed, because the dialog runs its own event
        // loop and the key press may not return until it is closed.
        const auto shown = test::WhenModalShown([&](QDialog& d) {
            auto* dialog = qobject_cast<QColorDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
            choose ? dialog->accept() : dialog->reject();
        });
        CColourPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Up);  // 16 -> 8 -> 0 -> the custom box
        QTest::keyClick(popup, Qt::Key_Up);
        QTest::keyClick(popup, Qt::Key_Up);
        ASSERT_EQ(popup->Highlighted(), CColourPopup::kCustomBox);
        QTest::keyClick(popup, Qt::Key_Return);
        Settle();
        // Shows that a dialog did open and the lambda ran; without that, offered would not hold a
        // colour from the dialog.
        ASSERT_TRUE(*shown);
        EXPECT_EQ(offered, QColor(255, 0, 0));
        EXPECT_EQ(log.entries.back().first,
                  choose ? CColourPicker::kSelEndOk : CColourPicker::kSelEndCancel);
        // QColor takes red, green, blue, so (0x12, 0x34, 0x56) comes back with the bytes in the
        // picker's order as 0x563412.
        EXPECT_EQ(m_picker->GetColour(), choose ? 0x563412u : kRed);
        // Puts red back for the second round, which again expects to start at cell 16 and to offer
        // red to the dialog.
        m_picker->SetColour(kRed);
    }
}

}  // namespace
}  // namespace tabellan
