#pragma once

#include <QString>

#include "widgets/tbl_dialog.h"

namespace tabellan {

class CCatalogueClient;
class CFieldMultiLineEdit;
class CTBLComboBox;

// Remote DB Search (resource 203): the search text (edit 1005) and the
// category (list 1002, "Any" and 33 categories). OK starts a new search on
// the client and fetches the first page; the dialog stays open with "No
// results returned." when nothing came, or with the failure's message.
// The dialog keeps the search text between openings; the category starts
// at "Any" at every opening.
class CRemoteSearchDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 203;

    // The client must outlive the dialog.
    CRemoteSearchDlg(CCatalogueClient& client, QWidget* parent);

    // The 34 entries of the category list, in order.
    static const QStringList& Categories();

    const QString& SearchText() const { return m_searchText; }
    const QString& CategoryText() const { return m_category; }

protected:
    bool DoDataExchange(bool save) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CCatalogueClient& m_client;
    CFieldMultiLineEdit* m_text;
    CTBLComboBox* m_categories;
    QString m_searchText;
    QString m_category;
};

}  // namespace tabellan
