#include "widgets/field_multi_line_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/field_edit_menu.h"

namespace tabellan {

CFieldMultiLineEdit::CFieldMultiLineEdit(QWidget* parent)
    : QPlainTextEdit(parent), CFieldControl(this) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    viewport()->grabGesture(Qt::TapAndHoldGesture);
}

QString CFieldMultiLineEdit::Text() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void CFieldMultiLineEdit::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
}

QMenu* CFieldMultiLineEdit::CreateEditMenu(QWidget* owner) {
    return CFieldEditMenu::Create(owner, [this](int id) { ExecuteEditCommand(id); });
}

void CFieldMultiLineEdit::ExecuteEditCommand(int command) {
    const bool wasReadOnly = isReadOnly();
    setReadOnly(false);
    switch (command) {
        case CFieldEditMenu::kUndo:
            if (document()->isUndoAvailable())
                undo();
            break;
        case CFieldEditMenu::kCut:
            cut();
            break;
        case CFieldEditMenu::kCopy:
            copy();
            break;
        case CFieldEditMenu::kPaste:
            paste();
            break;
        case CFieldEditMenu::kDelete: {
            QTextCursor cursor = textCursor();
            if (cursor.hasSelection()) {
                cursor.removeSelectedText();
                setTextCursor(cursor);
            }
            break;
        }
        case CFieldEditMenu::kSelectAll:
            selectAll();
            ensureCursorVisible();
            break;
        default:
            break;
    }
    setReadOnly(wasReadOnly);
}

void CFieldMultiLineEdit::OpenEditMenu(QPoint globalPos) {
    setFocus(Qt::PopupFocusReason);
    CFieldEditMenu::Popup(this, globalPos, [this](int id) { ExecuteEditCommand(id); });
}

bool CFieldMultiLineEdit::event(QEvent* event) {
    if (HandleEditMenuGesture(event, [this](QPoint at) { OpenEditMenu(at); }))
        return true;
    return QPlainTextEdit::event(event);
}

void CFieldMultiLineEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    AfterEditFocusIn();
}

void CFieldMultiLineEdit::mousePressEvent(QMouseEvent* event) {
    if (!HandleViewingPress(event))
        QPlainTextEdit::mousePressEvent(event);
}

void CFieldMultiLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!HandleViewingDoubleClick(event))
        QPlainTextEdit::mouseDoubleClickEvent(event);
}

void CFieldMultiLineEdit::keyPressEvent(QKeyEvent* event) {
    if (HandleHardwareKey(event, true))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void CFieldMultiLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    OpenEditMenu(event->globalPos());
    event->accept();
}

void CFieldMultiLineEdit::ReadOnlyChanged() {
    CFieldControl::ReadOnlyChanged();
    setReadOnly(ReadOnlyFlag());
}

}  // namespace tabellan
