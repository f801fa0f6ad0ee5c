/*
 * Hosts the sort keys page over a database and, on OK, copies the rows into the page's members,
 * then stores the resulting keys in the database; a null database is accepted and nothing is
 * stored.
 */
#include "shell/sort_dlg.h"

#include "shell/sort_keys_page.h"

namespace tabellan {

CSortDlg::CSortDlg(CTBLDatabase* db, QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Sort Records"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Sort_Records"));
    // The page takes the dialog's width and the rest of its height.
    BodyLayout()->setContentsMargins(0, 0, 0, 0);
    m_page = new CSortKeysPage(this);
    m_page->SetDatabase(db);
    BodyLayout()->addWidget(m_page, 1);
}

bool CSortDlg::DoDataExchange(bool save) {
    m_page->Exchange(save);
    return true;
}

void CSortDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // Keys() reads the page's members, not its controls, so the exchange above has to come first.
    if (Database())
        Database()->Sort().SetSortKeys(m_page->Keys());
    accept();
}

}  // namespace tabellan
