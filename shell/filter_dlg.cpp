/*
 * Hosts a CFilterPage and copies its result into the database's filter on OK. The page keeps the
 * data; the dialog only tells it when to load and save.
 */
#include "shell/filter_dlg.h"

#include "shell/filter_page.h"

namespace tabellan {

CFilterDlg::CFilterDlg(CTBLDatabase* db, QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Filter Records"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Filter_Records"));
    BodyLayout()->setContentsMargins(0, 0, 0, 0);
    m_page = new CFilterPage(this);
    m_page->SetDatabase(db);
    BodyLayout()->addWidget(m_page, 1);
}

void CFilterDlg::SetPreviousConditions(const std::vector<CFilterCondition>& conditions,
                                       bool combineOr) {
    // SetDatabase() has already given the page the filter in effect, which Load() would overwrite.
    if (Database() && Database()->Filter().GetFilterCount() > 0)
        return;
    m_page->Load(conditions, combineOr, false, false);
}

bool CFilterDlg::DoDataExchange(bool save) {
    m_page->Exchange(save);
    return true;
}

void CFilterDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (CTBLDatabase* db = Database()) {
        // Conditions() reads the page's saved row data, so it must follow UpdateData(true).
        db->Filter().SetFilterConditions(m_page->Conditions());
        db->Filter().SetCombineOr(m_page->CombineOr());
        db->Filter().SetApplyOnFiltered(m_page->ApplyOnFiltered());
    }
    accept();
}

}  // namespace tabellan
