/*
 * Builds a page with one check box and moves its state to and from m_defaultChecked:
 * DoDataExchange(true) stores the box as 1 or 0, and DoDataExchange(false) ticks it for any
 * nonzero value.
 */
#include "editing/checkbox_options_page.h"

#include <QVBoxLayout>

#include "widgets/tbl_button.h"

namespace tabellan {

CCheckboxOptionsPage::CCheckboxOptionsPage(QWidget* parent) : CFieldTypePage(kTemplateId, parent) {
    m_check = new CTBLButton(this);
    m_check->setObjectName(QString::number(kCheck));
    m_check->setText(tr("Default as checked"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_check);
    layout->addStretch(1);
}

bool CCheckboxOptionsPage::DoDataExchange(bool save) {
    if (save)
        m_defaultChecked = m_check->isChecked() ? 1 : 0;
    else
        m_check->setChecked(m_defaultChecked != 0);
    return true;
}

}  // namespace tabellan
