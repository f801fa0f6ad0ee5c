#pragma once

#include <QtGlobal>

#include "widgets/tbl_dialog.h"

class QFrame;

namespace tabellan {

class CContactMapPage;

// Export to Contacts (resource 196): the user picks, for each of the 44
// contact properties, the field that supplies it (CContactMapPage, placed
// where the frame 1012 marks); OK makes a contact of every visible record in
// one session with the store (CPocketOutlook). Contacts already in the store
// are left alone. The choice is remembered per database and offered the
// next time. After the run a message says how many contacts were added and
// names each record that could not be exported. Opens without the input
// panel.
class CExportContactsDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 196;
    static constexpr int kPageFrameId = 1012;
    static constexpr const char* kNothingChosen =
        QT_TRANSLATE_NOOP("tabellan::CExportContactsDlg",
                          "You must select at least one field to export to contacts.");

    explicit CExportContactsDlg(CTBLDatabase* db, QWidget* parent = nullptr);

    CContactMapPage* Page() const { return m_page; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QFrame* m_pageFrame;
    CContactMapPage* m_page;
};

}  // namespace tabellan
