#pragma once

// The fixture of the tests that drive the Edit Record dialog: a dialer
// double installed for every test, and the dialog opened on a record.

#include <memory>

#include "editing/edit_record_dlg.h"
#include "editing/phone_dialer.h"
#include "platform/dialer_double.h"
#include "tbl_database.h"
#include "tests/support/gui_test.h"

namespace tabellan::test {

class CEditRecordTest : public CGuiTest {
protected:
    // The dialer's first check and a calendar export installed by a test
    // end with the test's platform services.
    void SetUp() override {
        CGuiTest::SetUp();
        Services().SetDialer(&m_dialer);
    }
    void TearDown() override {
        m_dialog.reset();
        CGuiTest::TearDown();
    }
    // Shows the dialog on record `row` of `db` (row < 0: the current one),
    // or on a new record.
    CEditRecordDlg& OpenDialog(CTBLDatabase& db, int row, bool newRecord = false) {
        if (row >= 0)
            db.Cursor().GoToRecord(row);
        m_dialog = std::make_unique<CEditRecordDlg>();
        m_dialog->SetDatabase(&db);
        m_dialog->SetNewRecord(newRecord);
        m_dialog->show();
        ProcessEvents();
        return *m_dialog;
    }

    CDialerDouble m_dialer;
    std::unique_ptr<CEditRecordDlg> m_dialog;
};

}  // namespace tabellan::test
