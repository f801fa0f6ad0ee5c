#include "tests/support/gui_test.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>

#include "widgets/title_banner.h"

namespace tabellan {

namespace {

// Owns the waits of WhenModalShown(), so that a wait a test leaves behind
// ends with the test instead of answering the next test's dialog.
QObject& PendingWaits() {
    // The owner lives until the program ends; TearDown deletes only its children, the timers.
    static QObject owner;
    return owner;
}

}  // namespace

void CGuiTest::SetUp() {
    m_services.SetMessageBox(&m_messages);
    m_services.SetSettings(&m_settings);
    m_services.SetInputPanel(&m_inputPanel);
    m_services.SetHelpViewer(&m_help);
    m_services.SetWaitCursor(&m_waitCursor);
    QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("tabellan-test-XXXXXX")));
    // The QTemporaryDir object ends with this function, but the folder must last for the whole
    // test. Automatic removal is therefore off and TearDown deletes the folder.
    dir.setAutoRemove(false);
    m_tempFolder = dir.path();
}

void CGuiTest::TearDown() {
    // Close whatever the test left open while its services are there; the
    // services themselves go with the fixture.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->reject();
    }
    // Work queued by closing the dialogs runs now, before the waits and the folder disappear.
    test::ProcessEvents();
    qDeleteAll(PendingWaits().children());
    // The path is empty if the folder could not be created. QDir treats an empty path as the
    // current directory, so without this test the removal would start there.
    if (!m_tempFolder.isEmpty())
        QDir(m_tempFolder).removeRecursively();
}

namespace test {

// Ids are stored as decimal object names, so 12 is looked up as "12". When several widgets share
// an id, one that is not hidden within its window wins, even if the window itself is not shown
// yet; otherwise the first match is returned, or null if there is none.
QWidget* FindById(const QObject* root, int id) {
    const QString name = QString::number(id);
    if (!root)
        return nullptr;
    const QList<QWidget*> found = root->findChildren<QWidget*>(name);
    for (QWidget* w : found) {
        if (w->isVisibleTo(w->window()))
            return w;
    }
    return found.isEmpty() ? nullptr : found.first();
}

// Follows the same preference as FindById: a visible action first, then the first match, then
// null.
QAction* FindAction(const QObject* root, int id) {
    if (!root)
        return nullptr;
    const QList<QAction*> found = root->findChildren<QAction*>(QString::number(id));
    for (QAction* a : found) {
        if (a->isVisible())
            return a;
    }
    return found.isEmpty() ? nullptr : found.first();
}

// With a time of 0 only pending events are handled. A positive time also waits that long, and the
// last pass picks up events still pending after it.
void ProcessEvents(int milliseconds) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (milliseconds > 0)
        QTest::qWait(milliseconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// Calls `interact` with the first dialog that is shown, `accepts` and is
// the active window, once its activation has been handled, then goes. A
// test's keys, clicks and focus changes only reach a dialog that is
// active, so a dialog that is merely visible is not yet one to answer. A
// dialog shown but not made active is activated, as the desktop's window
// manager does with a new modal dialog (the offscreen platform does not for
// one shown again). It waits for those events rather than for a time;
// PendingWaits() owns it, so a wait the test leaves behind ends with the
// test.
class CActivationWait : public QObject {
public:
    CActivationWait(std::function<bool(QDialog&)> accepts, std::function<void(QDialog&)> interact,
                    std::shared_ptr<bool> ran)
        : QObject(&PendingWaits()),
          m_accepts(std::move(accepts)),
          m_interact(std::move(interact)),
          m_ran(std::move(ran)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        // Once the event has been handled: a dialog is modal, and active,
        // only after its show event.
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, this, [this, guard] {
            if (guard)
                Consider(*guard);
        });
        return false;
    }

private:
    void Consider(QDialog& dialog) {
        if (*m_ran || !dialog.isVisible() || !m_accepts(dialog))
            return;
        if (!dialog.isActiveWindow()) {
            // Its activation comes back here. A window the platform still
            // has as its focus window (one hidden and shown again) is not
            // activated again by it: the application is told directly.
            if (QGuiApplication::focusWindow() == dialog.windowHandle())
                QApplication::setActiveWindow(&dialog);
            else
                dialog.activateWindow();
            return;
        }
        *m_ran = true;
        qApp->removeEventFilter(this);
        QPointer<QDialog> guard(&dialog);
        QTimer::singleShot(0, &dialog, [this, guard] {
            const auto interact = std::move(m_interact);
            deleteLater();
            if (!guard)
                return;
            interact(*guard);
            if (guard && guard->isVisible())
                guard->reject();
        });
    }

    std::function<bool(QDialog&)> m_accepts;
    std::function<void(QDialog&)> m_interact;
    std::shared_ptr<bool> m_ran;
};

}  // namespace

int RunModal(QDialog& dialog, const std::function<void(QDialog&)>& interact) {
    QPointer<QDialog> target(&dialog);
    new CActivationWait([target](QDialog& d) { return &d == target; }, interact,
                        std::make_shared<bool>(false));
    return dialog.exec();
}

std::shared_ptr<bool> WhenModalShown(const std::function<void(QDialog&)>& interact) {
    auto ran = std::make_shared<bool>(false);
    // The dialog open now is not the next one, even when it is activated
    // again while it waits for a worker; nor is the wait itself (CWaitDlg).
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    new CActivationWait(
        [before](QDialog& d) {
            return &d == QApplication::activeModalWidget() && &d != before &&
                   d.objectName() != QLatin1String("wait");
        },
        interact, ran);
    return ran;
}

namespace {

// The control a focusable part belongs to.
QWidget* Owner(QWidget* w) {
    // Repeats until neither rule applies, since a step can lead to another part. The line edit
    // inside a spin box, for example, yields the spin box, and a widget with a focus proxy yields
    // the proxy's owner.
    while (w) {
        if (QWidget* proxy = w->focusProxy(); proxy && proxy != w) {
            w = proxy;
            continue;
        }
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)) {
            w = parent;
            continue;
        }
        return w;
    }
    return nullptr;
}

}  // namespace

// Lists enabled, unhidden controls that accept Tab focus. Several parts of one control lead to the
// same owner, which is listed once; the order is that of the object tree, not the Tab order.
QList<QWidget*> KeyboardControls(QWidget* root) {
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QWidget* owner = Owner(w);
        if (owner && !out.contains(owner))
            out << owner;
    }
    return out;
}

QWidget* FocusedControl() {
    return Owner(QApplication::focusWidget());
}

QWidget* Activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    window->activateWindow();
    ProcessEvents();
    return QApplication::focusWidget();
}

// Starts at whichever control has focus after activation. With controls A, B and C, Tab gives B,
// then C, then A again, which ends the walk with A B C. It also ends when focus is lost or stays
// put, and the limit of 200 steps stops a cycle that does not come back to the first control.
QList<QWidget*> TabRing(QWidget* window, bool backwards) {
    Activate(window);
    QList<QWidget*> ring;
    QWidget* first = FocusedControl();
    if (!first)
        return ring;
    ring << first;
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        // The key goes to the widget that really has focus, which may be an inner part; only the
        // comparison uses its owner.
        QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = FocusedControl();
        if (!now || now == first || now == ring.last())
            break;
        ring << now;
    }
    return ring;
}

QStringList Ids(const QList<QWidget*>& widgets) {
    QStringList ids;
    for (const QWidget* w : widgets)
        ids << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName());
    return ids;
}

QString SpokenName(const QWidget* w) {
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

void ExpectTabRing(QWidget* window, const QStringList& given, const QString& what) {
    SCOPED_TRACE(qPrintable(what.isEmpty() ? window->objectName() : what));
    // A dialog with a title banner ends its ring with the banner's buttons.
    QStringList ids = given;
    if (!ids.contains(QStringLiteral("bannerOk")) &&
        window->findChild<CTitleBanner*>(QString::number(CTitleBanner::kId)))
        ids << QStringLiteral("bannerOk") << QStringLiteral("bannerCancel")
            << QStringLiteral("bannerHelp");
    const QList<QWidget*> ring = TabRing(window);
    EXPECT_EQ(Ids(ring).join(' ').toStdString(), ids.join(' ').toStdString()) << "Tab order";
    QStringList back = ids;
    if (back.size() > 1)
        std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(Ids(TabRing(window, true)).join(' ').toStdString(), back.join(' ').toStdString())
        << "Shift+Tab order";
    for (QWidget* w : KeyboardControls(window)) {
        EXPECT_TRUE(ring.contains(w)) << "not reached by Tab: " << qPrintable(Ids({w}).first());
        EXPECT_FALSE(SpokenName(w).isEmpty())
            << "no accessible name: " << qPrintable(Ids({w}).first());
    }
}

namespace {

void PressBanner(QWidget& dialog, int fromRight) {
    auto* banner = dialog.findChild<CTitleBanner*>(QString::number(CTitleBanner::kId));
    ASSERT_NE(banner, nullptr) << "no title banner";
    // A touch-sized banner (a phone's) has its buttons larger in proportion.
    const int zoomed = fromRight * banner->height() / CTitleBanner::kHeight;
    // Both coordinates grow with the banner. At twice kHeight, a distance of 24 becomes 48 from
    // the right edge and the 8 from the top becomes 16.
    const QPoint at(banner->width() - zoomed, 8 * banner->height() / CTitleBanner::kHeight);
    QTest::mousePress(banner, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(banner, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

// The distances are counted from the right edge in unscaled banner pixels: 24 for OK, 48 for
// Cancel and 72 for Help, from right to left.
void PressOk(QWidget& dialog) {
    PressBanner(dialog, 24);
}

void PressCancel(QWidget& dialog) {
    PressBanner(dialog, 48);
}

void PressHelp(QWidget& dialog) {
    PressBanner(dialog, 72);
}

void Click(QWidget* widget, QPoint pos) {
    // The point (-1, -1) stands for the widget's centre.
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// Empty both when the build defines no samples folder and when the defined one does not exist, so
// callers have one case to test.
QString SamplesFolder() {
#ifdef TABELLAN_SAMPLES_DIR
    const QString folder = QStringLiteral(TABELLAN_SAMPLES_DIR);
    if (QDir(folder).exists())
        return folder;
#endif
    return {};
}

QString CopySample(const QString& name, const QString& folder) {
    const QString samples = SamplesFolder();
    if (samples.isEmpty())
        return {};
    const QString from = QDir(samples).filePath(name + QStringLiteral(".pdb"));
    const QString to = QDir(folder).filePath(name + QStringLiteral(".pdb"));
    // QFile::copy does not overwrite, so a copy left from before has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return {};
    // The copy takes over the source's permissions; setting them makes it writable even if the
    // sample is read-only.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return to;
}

}  // namespace test
}  // namespace tabellan
