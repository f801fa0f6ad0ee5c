/*
 * Shows a multi-line value and gives it back with its original line breaks. SetText() splits the
 * value into plain LF text and a list of break forms; Text() later compares the document with that
 * plain text to find which breaks are still the given ones. Presses and keys go first to the
 * CFieldControl handlers and reach QTextEdit only when those decline. Both ways of opening the
 * edit menu end in ExecuteEditCommand().
 */
#include "widgets/field_multi_line_edit.h"

#include <QScrollBar>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "widgets/field_edit_menu.h"
#include "widgets/line_spacing.h"

namespace tabellan {

CFieldMultiLineEdit::CFieldMultiLineEdit(QWidget* parent) : QTextEdit(parent), CFieldControl(this) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    viewport()->grabGesture(Qt::TapAndHoldGesture);
}

QString CFieldMultiLineEdit::Text() const {
    // The document's own characters: toPlainText() would turn no-break
    // spaces into spaces.
    QString shown = document()->toRawText();
    // The raw text marks paragraph ends and soft line breaks with Unicode separators. Each is
    // replaced by one character, so positions stay comparable with m_givenPlain.
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // The part the user edited lies between what is unchanged at both ends.
    const QString& given = m_givenPlain;
    // Example: given "a\nb\nc" and shown "a\nbx\nc", the prefix is 3 ("a\nb") and the suffix 2
    // ("\nc"), which leaves "x" as the edited part.
    qsizetype prefix = 0;
    while (prefix < shown.size() && prefix < given.size() && shown[prefix] == given[prefix])
        ++prefix;
    // Subtracting the prefix keeps the two ends from overlapping. With "aa" given and "aaa" shown,
    // the prefix takes both given characters and the suffix must stay 0.
    qsizetype suffix = 0;
    while (suffix < shown.size() - prefix && suffix < given.size() - prefix &&
           shown[shown.size() - 1 - suffix] == given[given.size() - 1 - suffix])
        ++suffix;
    QString text;
    text.reserve(shown.size() + 16);
    // Breaks before position `at` of the given text, for the untouched ends.
    int breaksBefore = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c != QLatin1Char('\n')) {
            text += c;
            continue;
        }
        // Stays -1 for a break inside the edited part, which then becomes CR LF below.
        int givenBreak = -1;
        if (i < prefix) {
            givenBreak = breaksBefore++;
        } else if (i >= shown.size() - suffix) {
            // Maps the position by its distance from the end, as an edit shifts everything after
            // it. In the example above the second break is at 4 of 6 shown characters, so at 3 of
            // 5 given ones; one break precedes it, and its form is entry 1.
            const qsizetype at = given.size() - (shown.size() - i);
            givenBreak = static_cast<int>(given.left(at).count(QLatin1Char('\n')));
        }
        if (givenBreak >= 0 && givenBreak < m_givenBreaks.size())
            text += m_givenBreaks[givenBreak];
        else
            text += QStringLiteral("\r\n");
    }
    return text;
}

void CFieldMultiLineEdit::SetText(const QString& text) {
    // m_givenBreaks holds one entry for each LF in m_givenPlain, in the same order; Text() relies
    // on this to find a break's form by counting. "a\r\nb\rc" becomes "a\nb\nc" with the entries
    // CR LF and CR.
    m_givenPlain.clear();
    m_givenBreaks.clear();
    m_givenPlain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            m_givenBreaks << QStringLiteral("\r\n");
            m_givenPlain += QLatin1Char('\n');
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            m_givenBreaks << QString(c);
            m_givenPlain += QLatin1Char('\n');
        } else {
            m_givenPlain += c;
        }
    }
    // This also clears the undo history, so Undo cannot bring back the value shown before.
    setPlainText(m_givenPlain);
    ApplyLineDistance();
    // A value opens at its start, however long.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

int CFieldMultiLineEdit::LineDistance() const {
    return CLineSpacing::LineDistance(QFontMetrics(font()));
}

void CFieldMultiLineEdit::ApplyLineDistance() {
    CLineSpacing::Apply(this);
}

void CFieldMultiLineEdit::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // The distance is computed from the font's metrics, so a new font needs it set again.
    if (event->type() == QEvent::FontChange)
        ApplyLineDistance();
}

QMenu* CFieldMultiLineEdit::CreateEditMenu(QWidget* owner) {
    return CFieldEditMenu::Create(owner, [this](int id) { ExecuteEditCommand(id); });
}

void CFieldMultiLineEdit::ExecuteEditCommand(int command) {
    // QTextEdit ignores cut and paste while read-only, so the state is lifted for the command and
    // put back at the end. Leaving the switch early with a return would keep the edit writable.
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
            // Without a selection nothing is deleted, unlike the Delete key. textCursor() returns
            // a copy, so the changed cursor has to be set back.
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
    return QTextEdit::event(event);
}

void CFieldMultiLineEdit::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    AfterEditFocusIn();
}

void CFieldMultiLineEdit::mousePressEvent(QMouseEvent* event) {
    if (!HandleViewingPress(event))
        QTextEdit::mousePressEvent(event);
}

void CFieldMultiLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!HandleViewingDoubleClick(event))
        QTextEdit::mouseDoubleClickEvent(event);
}

void CFieldMultiLineEdit::keyPressEvent(QKeyEvent* event) {
    // The order matters: a key taken by the viewing state never reaches the hardware-key handling,
    // and QTextEdit sees only what both decline.
    if (HandleViewingKey(event) || HandleHardwareKey(event, true))
        return;
    QTextEdit::keyPressEvent(event);
}

bool CFieldMultiLineEdit::UsesVerticalKey(int key) const {
    // The caret moves between lines; at the first and the last line the key
    // moves to the next field.
    QTextCursor cursor = textCursor();
    // Moves a copy, so the visible caret stays put. The move fails on the first line for Up and on
    // the last for Down; wrapped lines count as lines of their own.
    return cursor.movePosition(key == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down);
}

void CFieldMultiLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    OpenEditMenu(event->globalPos());
    event->accept();
}

void CFieldMultiLineEdit::ReadOnlyChanged() {
    // The base class reacts first, then the flag is copied to QTextEdit's own read-only state.
    CFieldControl::ReadOnlyChanged();
    setReadOnly(ReadOnlyFlag());
}

}  // namespace tabellan
