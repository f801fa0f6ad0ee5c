#pragma once

#include <vector>

#include "tbl_database.h"
#include "widgets/tbl_dialog.h"

namespace tabellan {

class CSortKeysPage;

// "Sort Records" (dialog 139): the sort keys page below the banner. It
// opens with the database's stored keys; OK replaces them with the rows
// that name a field, in row order (no field in any row: no keys). Sorting
// and saving are the caller's (CRecordListCommands::OnSort). Cancel changes
// nothing.
class CSortDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 139;

    // `db` is not owned and must outlive the dialog.
    CSortDlg(CTBLDatabase* db, QWidget* parent);

    CSortKeysPage* Page() const { return m_page; }

protected:
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    CSortKeysPage* m_page;
};

}  // namespace tabellan
