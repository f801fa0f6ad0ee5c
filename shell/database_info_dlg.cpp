/*
 * Edits copies of a database's info text and its lock value, and keeps the text unchangeable while
 * that value is not 0. DoDataExchange moves the text between the copy and the edit, OnLockUnlock
 * takes a new lock value from the password dialog, and ShowLockState brings the edit and the two
 * buttons in line with it. OnTextChanged puts a locked text back, comparing with the text that was
 * last recorded. A shared counter marks changes the dialog makes itself.
 */
#include "shell/database_info_dlg.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>

#include "shell/enter_lock_password_dlg.h"
#include "tbl_database.h"
#include "widgets/field_multi_line_edit.h"

namespace tabellan {

namespace {

// The toolbar's 16 x 15 button images: a padlock, closed while the text is
// locked ("Unlock Text"), open while it is not ("Lock Text").
QIcon PadlockIcon(bool closed) {
    // Three device pixels per unit: the pixmap is 48 x 45 pixels, while the drawing below keeps to
    // 16 x 15 coordinates.
    constexpr qreal kRatio = 3;
    QPixmap pixmap(static_cast<int>(16 * kRatio), static_cast<int>(15 * kRatio));
    pixmap.setDevicePixelRatio(kRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shackle: an arch over the body, its right leg lifted when open.
    QPainterPath shackle;
    const qreal lift = closed ? 0 : 3;
    shackle.moveTo(4.5, 7);
    shackle.lineTo(4.5, 4.5 - lift / 2);
    // Runs clockwise from the left end over the top to the right end, at a height of 4.5 - lift.
    // Closed, the right leg then goes down to 7, where the body begins; open, it stops at 1.5,
    // clear of the body.
    shackle.arcTo(QRectF(4.5, 1 - lift, 7, 7), 180, -180);
    shackle.lineTo(11.5, closed ? 7 : 4.5 - lift);
    p.setPen(QPen(QColor(70, 70, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    // The body with its keyhole.
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(closed ? QColor(230, 170, 30) : QColor(250, 215, 110));
    p.drawRoundedRect(QRectF(2.5, 7, 11, 7.5), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 50, 0));
    p.drawEllipse(QRectF(7, 9, 2, 2));
    p.drawRect(QRectF(7.5, 10.5, 1, 2.5));
    return QIcon(pixmap);
}

}  // namespace

CDatabaseInfoDlg::CDatabaseInfoDlg(CTBLDatabase* db, QWidget* parent)
    : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Database Info"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Database_Info"));
    // Without a database the text stays empty and the lock value 0, which means unlocked.
    if (db) {
        m_infoText = QString::fromStdU16String(db->Info().GetInfoText());
        m_lockValue = db->Passwords().GetInfoLockHash();
    }

    m_toolBar = new QToolBar(this);
    m_toolBar->setAccessibleName(tr("Text lock"));
    m_toolBar->setObjectName(QString::number(kToolBar));
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_unlockAction = m_toolBar->addAction(PadlockIcon(true), tr("Unlock Text"));
    m_unlockAction->setObjectName(QString::number(kUnlockCommand));
    m_unlockAction->setToolTip(tr("Unlock Text"));
    m_lockAction = m_toolBar->addAction(PadlockIcon(false), tr("Lock Text"));
    m_lockAction->setObjectName(QString::number(kLockCommand));
    m_lockAction->setToolTip(tr("Lock Text"));
    connect(m_unlockAction, &QAction::triggered, this, &CDatabaseInfoDlg::OnLockUnlock);
    connect(m_lockAction, &QAction::triggered, this, &CDatabaseInfoDlg::OnLockUnlock);

    m_edit = new CFieldMultiLineEdit(this);
    m_edit->setAccessibleName(tr("Database information"));
    m_edit->setObjectName(QString::number(kInfoEdit));
    connect(m_edit, &QTextEdit::textChanged, this, &CDatabaseInfoDlg::OnTextChanged);

    // The edit takes the dialog's full width and the rest of its height.
    BodyLayout()->setContentsMargins(0, 0, 0, 0);
    BodyLayout()->setSpacing(0);
    BodyLayout()->addWidget(m_toolBar);
    BodyLayout()->addWidget(m_edit, 1);
    // Needs the edit and both actions, so it comes after all of them are made.
    ShowLockState();
}

bool CDatabaseInfoDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    // Taken again, so that the locked text is what the edit holds at this point and not the empty
    // text of the constructor.
    ShowLockState();
    m_edit->setFocus();
    return true;
}

bool CDatabaseInfoDlg::DoDataExchange(bool save) {
    if (!save) {
        // Loading the edit emits textChanged. Without the counter, OnTextChanged would take the
        // load of a locked text for a change and put the earlier text back.
        ++m_settingText;
        m_edit->SetText(m_infoText);
        --m_settingText;
        // Read back from the edit, as its plain text has its own form of line breaks and later
        // comparisons are made with that form.
        m_lockedText = m_edit->toPlainText();
        return true;
    }
    // Text that was not changed keeps its own line breaks.
    QString shown = m_infoText;
    // The pair goes first: "a\r\nb" becomes "a\nb", whereas replacing single carriage returns
    // first would give two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (m_edit->toPlainText() != shown)
        m_infoText = m_edit->Text();
    return true;
}

void CDatabaseInfoDlg::OnLockUnlock() {
    CEnterLockPasswordDlg dlg(Database(), m_lockValue, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Taken only on OK, and before ShowLockState, which reads it. The database itself is not
    // changed here.
    m_lockValue = dlg.LockValue();
    ShowLockState();
}

// On locking, the text as it stands, with what was typed so far, becomes the one that
// OnTextChanged restores.
void CDatabaseInfoDlg::ShowLockState() {
    const bool locked = m_lockValue != 0;
    if (locked)
        m_lockedText = m_edit->toPlainText();
    m_edit->setReadOnly(locked);
    m_unlockAction->setVisible(locked);
    m_lockAction->setVisible(!locked);
}

void CDatabaseInfoDlg::OnTextChanged() {
    // The edit's own menu can paste into a read-only edit: a locked text
    // goes back to what it was.
    if (m_settingText > 0 || m_lockValue == 0 || m_edit->toPlainText() == m_lockedText)
        return;
    // setPlainText emits textChanged again; the counter makes that nested call return at once.
    ++m_settingText;
    m_edit->setPlainText(m_lockedText);
    --m_settingText;
}

}  // namespace tabellan
