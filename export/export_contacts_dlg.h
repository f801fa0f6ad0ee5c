#pragma once

#include <QtGlobal>

#include "widgets/tbl_dialog.h"

class QCheckBox;
class QFrame;

namespace tabellan {

class CContactMapPage;
class CKeyFieldsList;

// Export to Contacts (resource 196): the user picks, for each of the 44
// contact properties, the field that supplies it (CContactMapPage, placed
// where the frame 1012 marks); OK makes a contact of every visible record in
// one session with the store (CPocketOutlook). Below the page, the fields
// that identify a record (CKeyFieldsList, preset to the fields of the
// mapped names) find each record's contact again, so that a changed record
// updates its contact instead of adding another; the check box "Remove
// contacts whose record is gone" also removes the contacts this database's
// exports made for records deleted since. The choice is remembered per
// database and offered the next time. The contacts are made from the
// records on the window's thread and sent on a worker (CPocketOutlook), with
// a count of those done and Cancel. After the run a message says how many
// contacts were added, updated, left unchanged and removed, and names each
// record that could not be exported or was not sent. Opens without the
// input panel.
class CExportContactsDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 196;
    static constexpr int kPageFrameId = 1012;
    static constexpr const char* kNothingChosen =
        QT_TRANSLATE_NOOP("tabellan::CExportContactsDlg",
                          "You must select at least one field to export to contacts.");

    explicit CExportContactsDlg(CTBLDatabase* db, QWidget* parent = nullptr);

    static constexpr const char* kPruneName = "Prune";

    CContactMapPage* Page() const { return m_page; }
    CKeyFieldsList* KeyList() const { return m_key; }
    QCheckBox* PruneBox() const { return m_prune; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The key list's preset from the mapping as the page shows it.
    void UpdateKeyPreset();

    QFrame* m_pageFrame;
    CContactMapPage* m_page;
    CKeyFieldsList* m_key;
    QCheckBox* m_prune;
};

}  // namespace tabellan
