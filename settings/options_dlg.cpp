/*
 * Shows two flags as check boxes and reads them back through DoDataExchange(), leaving it to the
 * caller to load and store them.
 */
#include "settings/options_dlg.h"

#include "widgets/tbl_button.h"

namespace tabellan {

COptionsDlg::COptionsDlg(QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetTitle(tr("Options"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Database_Options"));
    SetShowInputPanel(0);
    m_longDatesCheck = new CTBLButton(this);
    m_longDatesCheck->setObjectName(QString::number(kLongDatesCheck));
    m_longDatesCheck->setText(tr("Display dates in long format"));
    m_editOnSelectCheck = new CTBLButton(this);
    m_editOnSelectCheck->setObjectName(QString::number(kEditOnSelectCheck));
    m_editOnSelectCheck->setText(tr("On select, go to Edit View"));
    BodyLayout()->addSpacing(4);
    BodyLayout()->addWidget(m_longDatesCheck);
    BodyLayout()->addWidget(m_editOnSelectCheck);
    BodyLayout()->addStretch(1);
}

// The exchange has nothing to refuse, so it returns true in both directions. A flag of any nonzero
// value shows as checked and comes back as 1; the members change only when saving.
bool COptionsDlg::DoDataExchange(bool save) {
    if (save) {
        m_longDates = m_longDatesCheck->isChecked() ? 1 : 0;
        m_editOnSelect = m_editOnSelectCheck->isChecked() ? 1 : 0;
    } else {
        m_longDatesCheck->setChecked(m_longDates != 0);
        m_editOnSelectCheck->setChecked(m_editOnSelect != 0);
    }
    return true;
}

}  // namespace tabellan
