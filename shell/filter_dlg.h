#pragma once

#include <vector>

#include "tbl_database.h"
#include "widgets/tbl_dialog.h"

namespace tabellan {

class CFilterPage;

// "Filter Records" (dialog 140): the filter page below the banner. It opens
// with the database's conditions, or, while no filter is in effect, with
// the ones given to SetPreviousConditions() (those in effect before the
// last Show All). OK stores the rows that name a field or "All Fields" as
// the database's conditions, with the combine and apply-on choices;
// applying the filter, rebuilding the list and saving are the caller's
// (CRecordListCommands::OnFilter). Cancel changes nothing.
class CFilterDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 140;

    // `db` is not owned and must outlive the dialog.
    CFilterDlg(CTBLDatabase* db, QWidget* parent);

    // Only while the database has no filter in effect; call before exec().
    void SetPreviousConditions(const std::vector<CFilterCondition>& conditions, bool combineOr);

    CFilterPage* Page() const { return m_page; }

protected:
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    CFilterPage* m_page;
};

}  // namespace tabellan
