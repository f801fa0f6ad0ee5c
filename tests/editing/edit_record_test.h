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
    void SetUp() override {
        CGuiTest::SetUp();
        IDialer::Install(&m_dialer);
        CPhoneDialer::Instance().Reset();
    }
    void TearDown() override {
        m_dialog.reset();
        CEditRecordDlg::SetCalendarExport({});
        IDialer::Install(nullptr);
        CPhoneDialer::Instance().Reset();
        CGuiTest::TearDown();
    }
    // Shows the dialog on record `row` of `db` (row < 0: the current one),
    // or on a new record.
    CEditRecordDlg& OpenDialog(CTBLDatabase& db, int row, bool newRecord = false) {
        if (row >= 0)
            db.GoToRecord(row);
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
