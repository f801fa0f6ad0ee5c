#include "widgets/tbl_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/help_viewer.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "widgets/accessible_names.h"
#include "widgets/title_banner.h"
#include "widgets/touch_targets.h"

namespace tabellan {

CTBLDialog::CTBLDialog(int resourceId, QWidget* parent)
    : QDialog(parent), m_resourceId(resourceId) {
    setObjectName(QString::number(resourceId));
    setWindowTitle(QStringLiteral("Tabellan"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_banner = new CTitleBanner(this);
    outer->addWidget(m_banner);
    // The controls lie in an area that scrolls when the dialog is smaller
    // than they need (a phone's screen); otherwise it fills the dialog and
    // shows no scroll bars.
    m_bodyArea = new QScrollArea(this);
    m_bodyArea->setObjectName(QStringLiteral("body"));
    m_bodyArea->setFrameShape(QFrame::NoFrame);
    m_bodyArea->setFocusPolicy(Qt::NoFocus);
    m_bodyArea->setWidgetResizable(true);
    m_bodyArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_bodyArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(m_bodyArea);
    content->setObjectName(QStringLiteral("content"));
    // On a wide window (a desktop's) the controls keep a readable width,
    // in the middle below the banner.
    content->setMaximumWidth(kMaxBodyWidth);
    m_bodyArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(4, 4, 4, 4);
    m_body->setSpacing(4);
    m_bodyArea->setWidget(content);
    outer->addWidget(m_bodyArea, 1);
    connect(m_banner, &CTitleBanner::commandRequested, this, [this](int id) {
        if (id == 1)
            OnOK();
        else if (id == 2)
            OnCancel();
    });
    connect(m_banner, &CTitleBanner::helpRequested, this, [this] { OnHelp(); });
}

CTBLDialog::~CTBLDialog() = default;

void CTBLDialog::SetReadableWidth(bool on) {
    m_bodyArea->widget()->setMaximumWidth(on ? kMaxBodyWidth : QWIDGETSIZE_MAX);
}

void CTBLDialog::SetTitle(const QString& title) {
    m_banner->SetText(title);
    // A screen reader names the dialog by its heading; the window's title
    // (what a task switcher shows) stays the program's name.
    setAccessibleName(title);
}

void CTBLDialog::FocusFirstControl() {
    // The banner's buttons come first in the focus chain, so Tab reaches
    // them after the dialog's last control; the focus starts on the first
    // control below the banner, or on OK when there is none.
    // A late activation of a dialog already closed moves nothing.
    const QList<QWidget*> buttons = m_banner->Buttons();
    QWidget* focus = focusWidget();
    if (!isVisible() || (focus && !buttons.contains(focus)))
        return;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && !buttons.contains(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(this) && w->isEnabled() && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (!focus)
        buttons.first()->setFocus(Qt::TabFocusReason);
}

QString CTBLDialog::Title() const {
    return m_banner->Text();
}

bool CTBLDialog::DoDataExchange(bool) {
    return true;
}

bool CTBLDialog::OnInitDialog() {
    if (!UpdateData(false))
        return false;
    CoverMainWindow();
    raise();
    activateWindow();
    if (m_showInputPanel != 0)
        CPlatformServices::Current().InputPanel().Show();
    return true;
}

bool CTBLDialog::Initialise() {
    if (m_init == EInit::kNotYet)
        m_init = OnInitDialog() ? EInit::kDone : EInit::kFailed;
    return m_init == EInit::kDone;
}

int CTBLDialog::exec() {
    if (!Initialise()) {
        setResult(-1);
        CPlatformServices::Current().InputPanel().Hide();
        return -1;
    }
    return QDialog::exec();
}

void CTBLDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog shown without exec() (tests) opens the same way.
    if (m_init == EInit::kNotYet && !Initialise())
        QTimer::singleShot(0, this, [this] { done(-1); });
    FitTouchTargets();
    // Laid out now, so that each control's label can be found beside it.
    if (layout())
        layout()->activate();
    CAccessibleNames::Assign(this);
}

void CTBLDialog::done(int result) {
    QDialog::done(result);
    CPlatformServices::Current().InputPanel().Hide();
    // The window below takes the keys again at once, so that the first key
    // after the dialog (Alt and a menu's letter) is not lost.
    if (QWidget* below = WindowBelow())
        below->activateWindow();
    // Run again, the dialog opens afresh.
    m_init = EInit::kNotYet;
}

void CTBLDialog::OnOK() {
    if (UpdateData(true))
        accept();
}

void CTBLDialog::OnCancel() {
    QDialog::reject();
}

void CTBLDialog::reject() {
    OnCancel();
}

bool CTBLDialog::OnHelp() {
    if (m_helpTopic.isEmpty())
        return false;
    IHelpViewer& viewer = CPlatformServices::Current().HelpViewer();
    if (viewer.ShowHelp(m_helpTopic))
        return true;
    ShowMessage(this, viewer.FailureText());
    return false;
}

void CTBLDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Multi-line edits keep Return for themselves; a read-only one
            // (a text to read) leaves it to OK.
            QWidget* focus = focusWidget();
            const auto* plain = qobject_cast<QPlainTextEdit*>(focus);
            const auto* rich = qobject_cast<QTextEdit*>(focus);
            if ((plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly()))
                break;
            event->accept();
            OnOK();
            return;
        }
        case Qt::Key_F1:
            event->accept();
            OnHelp();
            return;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

bool CTBLDialog::focusNextPrevChild(bool next) {
    if (!QDialog::focusNextPrevChild(next))
        return false;
    // Tab from the banner into the controls: each scrolling area around the
    // control shows it, as it does for Tab among its own controls.
    QWidget* focus = focusWidget();
    for (QWidget* w = focus ? focus->parentWidget() : nullptr; w && w != this;
         w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(focus);
    }
    return true;
}

QWidget* CTBLDialog::WindowBelow() const {
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main || main == this) {
        main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
                main = w;
                break;
            }
        }
    }
    return main && main != this && main->isVisible() ? main : nullptr;
}

void CTBLDialog::CoverMainWindow() {
    if (QWidget* main = WindowBelow()) {
        setGeometry(main->geometry());
        return;
    }
    // No main window to cover: on a phone the whole screen, elsewhere the
    // size of the handheld screen.
    const QScreen* shown = screen();
    if (CTouchTargets::IsPhoneScreen(shown) && shown) {
        setGeometry(shown->availableGeometry());
        return;
    }
    resize(240, 320);
}

void CTBLDialog::FitTouchTargets() {
    if (!CTouchTargets::OnPhone(this))
        return;
    m_banner->SetTouchSize(true);
    CTouchTargets::Apply(this);
}

bool CTBLDialog::event(QEvent* event) {
    // Controls added while the dialog is open (a page changed, rows filled
    // in) get their room too.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        FitTouchTargets();
    const bool handled = QDialog::event(event);
    // Qt gives a newly active window's focus to the first of its chain.
    if (event->type() == QEvent::WindowActivate)
        FocusFirstControl();
    return handled;
}

void CTBLDialog::SuspendWordCompletion(QWidget* edit) {
    IInputPanel& panel = CPlatformServices::Current().InputPanel();
    const Qt::InputMethodHints hints = panel.Hints(edit);
    m_savedInputPanelFlags = static_cast<uint32_t>(hints.toInt());
    panel.SetHints(edit, hints | Qt::ImhNoPredictiveText);
    panel.Hide();
    panel.Show();
}

void CTBLDialog::RestoreWordCompletion(QWidget* edit) {
    IInputPanel& panel = CPlatformServices::Current().InputPanel();
    panel.SetHints(edit, Qt::InputMethodHints(static_cast<int>(m_savedInputPanelFlags)));
    panel.Hide();
    panel.Show();
}

void CTBLDialog::WatchWordCompletion(QWidget* edit) {
    edit->installEventFilter(this);
    edit->setProperty("tabellanWatchCompletion", true);
}

bool CTBLDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched->property("tabellanWatchCompletion").toBool()) {
        auto* edit = static_cast<QWidget*>(watched);
        // A window activation can repeat FocusIn without a FocusOut: the
        // flags kept at the first one must not be overwritten.
        const bool suspended = edit->property("tabellanCompletionSuspended").toBool();
        if (event->type() == QEvent::FocusIn && !suspended) {
            SuspendWordCompletion(edit);
            edit->setProperty("tabellanCompletionSuspended", true);
        } else if (event->type() == QEvent::FocusOut && suspended) {
            RestoreWordCompletion(edit);
            edit->setProperty("tabellanCompletionSuspended", false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tabellan
