/*
 * Keeps an edit and its optional link button working as one control: text goes in and out through
 * the edit, and Attach ties the button to it.
 */
#include "editing/linked_control.h"

#include <QCoreApplication>
#include <QRect>

#include "editing/link_button.h"
#include "widgets/field_edit.h"

namespace tabellan {

CLinkedControl::CLinkedControl(CFieldEdit* edit, const CLook& look)
    : CTypedControl(edit), m_edit(edit) {
    edit->setFont(look.font);
}

void CLinkedControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    m_edit->setText(QString::fromStdU16String(shown));
    m_edit->setCursorPosition(0);
}

std::u16string CLinkedControl::Value() const {
    return m_edit->text().toStdU16String();
}

void CLinkedControl::Place(const QRect& area, int linkLeft) {
    if (!m_link) {
        m_edit->setGeometry(area);
        return;
    }
    // The 1 leaves a free pixel column: with the area starting at 10 and linkLeft 90, the edit is
    // 79 wide, covers 10 to 88, and the button starts at 90.
    m_edit->setGeometry(area.left(), area.top(), linkLeft - 1 - area.left(), area.height());
    const QSize size = m_link->sizeHint();
    m_link->setGeometry(linkLeft, area.top(), size.width(), qMax(size.height(), area.height()));
}

CLinkButton* CLinkedControl::Attach(CLinkButton* link, const char* action,
                                    const QString& fieldName) {
    m_link = link;
    link->setAccessibleName(
        QCoreApplication::translate("tabellan::CRecordForm", action).arg(fieldName));
    link->SetEdit(m_edit);
    return link;
}

}  // namespace tabellan
