/*
 * Builds the page's single check box and copies its state to and from m_autoCapitalize, in the
 * direction that DoDataExchange is told.
 */
#include "editing/text_options_page.h"

#include <QVBoxLayout>

#include "widgets/tbl_button.h"

namespace tabellan {

CTextOptionsPage::CTextOptionsPage(QWidget* parent) : CFieldTypePage(kTemplateId, parent) {
    m_check = new CTBLButton(this);
    m_check->setObjectName(QString::number(kCheck));
    m_check->setText(tr("Auto capitalize first word"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_check);
    layout->addStretch(1);
}

bool CTextOptionsPage::DoDataExchange(bool save) {
    // The setting is an int: 0 clears the box and other values check it, so a 5 that is loaded
    // comes back as 1.
    if (save)
        m_autoCapitalize = m_check->isChecked() ? 1 : 0;
    else
        m_check->setChecked(m_autoCapitalize != 0);
    return true;
}

}  // namespace tabellan
