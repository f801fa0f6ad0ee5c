/*
 * Moves the two sequence settings between the page's string members and its edits, and refuses to
 * save typed text that is no sequence number. DoDataExchange(false) must run before
 * DoDataExchange(true): it records the texts shown, and saving compares against them to tell typed
 * text from text that came with the field.
 */
#include "editing/sequence_options_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "editing/number_edit.h"
#include "number_text.h"
#include "platform/message_box.h"
#include "platform/status_text.h"
#include "schema_rules.h"

namespace tabellan {

CSequenceOptionsPage::CSequenceOptionsPage(QWidget* parent) : CFieldTypePage(kTemplateId, parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_firstValueEdit = new CNumberEdit(this);
    m_firstValueEdit->setObjectName(QString::number(kFirstValueEdit));
    m_incrementEdit = new CNumberEdit(this);
    m_incrementEdit->setObjectName(QString::number(kIncrementEdit));
    // Digits only: typing or pasting a sign or a point does nothing.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // The input hint only suggests a keyboard; the validator does the filtering. One validator
    // serves both edits and belongs to the page, since setValidator takes no ownership.
    for (CNumberEdit* edit : {m_firstValueEdit, m_incrementEdit}) {
        edit->setInputMethodHints(edit->inputMethodHints() | Qt::ImhDigitsOnly);
        edit->setValidator(digits);
    }
    auto* first = new QLabel(tr("First Value:"), this);
    first->setBuddy(m_firstValueEdit);
    auto* increment = new QLabel(tr("Value Increment:"), this);
    increment->setBuddy(m_incrementEdit);
    grid->addWidget(first, 0, 0);
    grid->addWidget(m_firstValueEdit, 0, 1);
    grid->addWidget(increment, 1, 0);
    grid->addWidget(m_incrementEdit, 1, 1);
    grid->setRowStretch(2, 1);
}

bool CSequenceOptionsPage::DoDataExchange(bool save) {
    if (!save) {
        m_firstValueEdit->setText(m_firstValue);
        m_incrementEdit->setText(m_increment);
        m_shownFirstValue = m_firstValue;
        m_shownIncrement = m_increment;
        return true;
    }
    // A value the field had (a file may hold a negative one) passes
    // untouched; what the user typed must be digits.
    const std::pair<CNumberEdit*, const QString*> edits[] = {{m_firstValueEdit, &m_shownFirstValue},
                                                             {m_incrementEdit, &m_shownIncrement}};
    for (const auto& [edit, shown] : edits) {
        // With "-5" loaded and left alone, the texts match and the digit check is skipped; changed
        // to "7", it is checked.
        if (edit->text() == *shown)
            continue;
        int32_t value = 0;
        if (const CStatus status = ReadSequenceNumber(edit->text().toStdU16String(), value);
            !status.IsOk()) {
            ShowMessage(this, CStatusText::Message(status));
            // The first text refused ends the save, with the focus on it and its text selected for
            // retyping.
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    // Reached only when both edits pass, so a refused save leaves both members as they were. The
    // text is kept, not the number parsed above.
    m_firstValue = m_firstValueEdit->text();
    m_increment = m_incrementEdit->text();
    return true;
}

int32_t CSequenceOptionsPage::ReadValue(const QString& text) {
    const QString trimmed = text.trimmed();
    // Blank text has to be caught here, because the parse below gives 0 for text without digits,
    // not 1.
    if (trimmed.isEmpty())
        return 1;
    return ParseLeadingInt32(trimmed.toStdU16String());
}

}  // namespace tabellan
