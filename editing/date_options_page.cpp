/*
 * Lays out the date options and moves them between the widgets and the public members.
 * DoDataExchange(false) fills the widgets and decides what is enabled and visible;
 * DoDataExchange(true) reads them back.
 */
#include "editing/date_options_page.h"

#include <QGridLayout>

#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

CDateOptionsPage::CDateOptionsPage(bool isNew, QWidget* parent)
    : CFieldTypePage(kTemplateId, parent), m_isNew(isNew) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_defaultCheck = new CTBLButton(this);
    m_defaultCheck->setObjectName(QString::number(kDefaultCheck));
    m_defaultCheck->setText(tr("Default as current date"));
    m_convertCheck = new CTBLButton(this);
    m_convertCheck->setObjectName(QString::number(kConvertCheck));
    m_convertCheck->setText(tr("Convert from"));
    m_orderList = new CTBLComboBox(this);
    m_orderList->setObjectName(QString::number(kOrderList));
    // Read beside "Convert from": the order of the dates to convert.
    m_orderList->setAccessibleName(tr("Convert from"));
    // The list index is what m_dateOrder holds: 0 for M/D/Y, 1 for D.M.Y, 2 for Y-M-D. A new entry
    // also needs the range check in DoDataExchange widened.
    m_orderList->addItems(
        {QStringLiteral("M/D/Y"), QStringLiteral("D.M.Y"), QStringLiteral("Y-M-D")});
    grid->addWidget(m_defaultCheck, 0, 0, 1, 2);
    grid->addWidget(m_convertCheck, 1, 0);
    grid->addWidget(m_orderList, 1, 1);
    grid->setRowStretch(2, 1);
    // The order counts only with "Convert from" ticked.
    connect(m_convertCheck, &QCheckBox::toggled, m_orderList, &QWidget::setEnabled);
}

bool CDateOptionsPage::DoDataExchange(bool save) {
    if (save) {
        m_defaultCurrentDate = m_defaultCheck->isChecked() ? 1 : 0;
        m_convertFrom = m_convertCheck->isChecked() ? 1 : 0;
        // The index is -1 when nothing is selected; that is stored as 0.
        m_dateOrder = std::max(0, m_orderList->currentIndex());
        return true;
    }
    m_defaultCheck->setChecked(m_defaultCurrentDate != 0);
    m_convertCheck->setChecked(m_convertFrom != 0);
    m_orderList->setCurrentIndex(m_dateOrder >= 0 && m_dateOrder < 3 ? m_dateOrder : 0);
    // Needed besides the connection: setChecked emits toggled only on a change, so a box that was
    // and stays unticked would leave the list enabled.
    m_orderList->setEnabled(m_convertFrom != 0);
    m_convertCheck->setVisible(!m_isNew);
    m_orderList->setVisible(!m_isNew);
    return true;
}

}  // namespace tabellan
