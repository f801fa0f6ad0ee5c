#pragma once

// Shared helpers of the GUI tests. Link `tabellan_gui_test_main`: its main()
// puts the tests on the offscreen platform (unless QT_QPA_PLATFORM is set),
// gives them a temporary HOME, XDG folders and settings file, and creates
// the QApplication.
//
// Derive fixtures from CGuiTest: each test gets platform services of its
// own (CPlatformServices), made with the fixture and torn down with it
// whatever the test's outcome, with the doubles installed: message boxes
// are answered by the test, help requests and the input panel are
// recorded, settings live in memory and the start-up screen is off.
// Whatever else a test installs in them (a dialer, a beep …) ends with it.
//
//   TEST_F(CGuiTest, WrongPasswordKeepsPromptOpen) {
//       CEnterPasswordDlg dlg(db, nullptr);
//       const int result = test::RunModal(dlg, [&](QDialog& d) {
//           test::FindById<QLineEdit>(&d, 1034)->setText("nope");
//           test::PressOk(d);                    // the banner's "ok"
//           EXPECT_EQ(Messages().LastText(), "...");
//           d.reject();
//       });
//   }

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/help_viewer.h"
#include "platform/input_panel.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box_double.h"
#include "platform/platform_services.h"
#include "platform/wait_cursor.h"

namespace tabellan {

class CGuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CMessageBoxDouble& Messages() { return m_messages; }
    CMemorySettingsStore& Settings() { return m_settings; }
    CInputPanelDouble& InputPanel() { return m_inputPanel; }
    CHelpViewerDouble& Help() { return m_help; }
    CWaitCursorDouble& WaitCursor() { return m_waitCursor; }
    // This test's platform services.
    CPlatformServices& Services() { return m_services; }
    // A fresh folder for this test's files, removed afterwards.
    QString TempFolder() const { return m_tempFolder; }

private:
    CMessageBoxDouble m_messages;
    CMemorySettingsStore m_settings;
    CInputPanelDouble m_inputPanel;
    CHelpViewerDouble m_help;
    CWaitCursorDouble m_waitCursor;
    // After the doubles, so that it goes before them.
    CPlatformServices m_services;
    QString m_tempFolder;
};

namespace test {

// The child of `root` whose object name is the id ("1002"); null when none.
QWidget* FindById(const QObject* root, int id);
template <typename T>
T* FindById(const QObject* root, int id) {
    return qobject_cast<T*>(FindById(root, id));
}
// The action of command `id` among `root`'s children; the visible one when
// there are several (the main frame hides the commands of the look not
// shown); null when none.
QAction* FindAction(const QObject* root, int id);

// Lets pending events (posted calls, timers due, paints) run.
void ProcessEvents(int milliseconds = 0);

// Runs dialog.exec(); once the dialog is the active window, calls
// `interact` with it from inside its event loop. `interact` must end the
// dialog (accept, reject, a command); if it leaves it open the dialog is
// rejected. Returns exec()'s result.
int RunModal(QDialog& dialog, const std::function<void(QDialog&)>& interact);

// Calls `interact` with the next modal dialog that opens and becomes the
// active window (for dialogs that the code under test creates and runs
// itself); the wait for work on a worker thread (CWaitDlg) does not count.
// The returned flag turns true when it ran; the wait ends with the test.
std::shared_ptr<bool> WhenModalShown(const std::function<void(QDialog&)>& interact);

// Presses the title banner's "ok", "x" or "?" of a dialog (control 1000).
void PressOk(QWidget& dialog);
void PressCancel(QWidget& dialog);
void PressHelp(QWidget& dialog);

// A left click at `pos` (widget coordinates; default the centre).
void Click(QWidget* widget, QPoint pos = QPoint(-1, -1));

// The keyboard walk of a window. The controls a keyboard user must reach:
// shown, enabled and taking the Tab focus, the inner edit of a combo box or
// spin box (and any focus proxy) counted as its owner.
QList<QWidget*> KeyboardControls(QWidget* root);
// The control that holds the keyboard focus, as KeyboardControls counts it;
// null when none.
QWidget* FocusedControl();
// Makes `window` the active window, as a click on it would, and lets the
// events run; returns the widget that has the focus then (may be null).
QWidget* Activate(QWidget* window);
// Activates `window` and presses Tab (Shift+Tab when `backwards`) from the
// control that has the focus until the focus comes back to it, stops
// moving or has moved 200 times: the controls in the order reached,
// starting with the one focused at first.
QList<QWidget*> TabRing(QWidget* window, bool backwards = false);
// The object names of widgets (the class name for an unnamed one), to
// compare a ring with the expected ids.
QStringList Ids(const QList<QWidget*>& widgets);
// What a screen reader says for a control: its accessible name, else the
// text of a button.
QString SpokenName(const QWidget* w);
// Checks a window's keyboard walk: the first focus is on `ids[0]`, Tab goes
// through `ids` in that order and comes back, Shift+Tab goes the same way
// backwards, and every control KeyboardControls finds is on the ring and
// has a name to speak. Failures name the window's `what`. The ring of a
// dialog with a title banner goes on, after `ids`, to the banner's OK,
// Cancel and Help ("bannerOk" …), unless `ids` places them itself.
void ExpectTabRing(QWidget* window, const QStringList& ids, const QString& what = {});

// The folder of the sample databases of this build (build-*/samples), or
// empty when they were not built.
QString SamplesFolder();
// Copies a sample database ("Books") into `folder`; returns its path, or
// empty when there is no such sample.
QString CopySample(const QString& name, const QString& folder);

}  // namespace test
}  // namespace tabellan
