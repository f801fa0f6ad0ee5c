/*
 * Asks for a search text and a category, then runs the search before closing. OnOK copies the
 * controls into m_searchText and m_category, starts the search on the client and fetches one page.
 * The dialog is accepted only when the client then holds entries, so the caller finds the first
 * results in the client itself.
 */
#include "catalogue/remote_search_dlg.h"

#include <QLabel>

#include "catalogue/catalogue_client.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

// "Any" must stay first, since OnInitDialog selects index 0, and must keep its spelling, since
// OnOK compares with it. The entries are sent to the client in lower case, so they serve as search
// values as well as labels.
const QStringList& CRemoteSearchDlg::Categories() {
    static const QStringList categories = {
        "Any",         "Business",      "Career",   "Communications", "Computers",
        "Engineering", "Entertainment", "Food",     "History",        "Language",
        "Law",         "Math",          "Medicine", "Miscellaneous",  "Palm-Related",
        "Philosophy",  "Religion",      "Sports",   "Travel",         "Adventure",
        "Biography",   "Children",      "Horror",   "Humor",          "Literature",
        "Mystery",     "Novels",        "Poetry",   "Romance",        "Scifi",
        "Shakespeare", "Short",         "Theater",  "Western"};
    return categories;
}

CRemoteSearchDlg::CRemoteSearchDlg(CCatalogueClient& client, QWidget* parent)
    : CTBLDialog(kResourceId, parent),
      m_client(client),
      m_text(new CFieldMultiLineEdit(this)),
      m_categories(new CTBLComboBox(this)) {
    SetTitle(tr("Remote DB Search"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Remote_Search"));
    m_text->setObjectName(QStringLiteral("1005"));
    m_categories->setObjectName(QStringLiteral("1002"));
    m_categories->addItems(Categories());
    m_text->setFixedHeight(60);
    // Tab goes on to the category; a search text has no use for tabs.
    m_text->setTabChangesFocus(true);
    auto* textLabel = new QLabel(tr("Search Text"), this);
    textLabel->setBuddy(m_text);
    auto* categoryLabel = new QLabel(tr("Category"), this);
    categoryLabel->setBuddy(m_categories);
    BodyLayout()->addWidget(textLabel);
    BodyLayout()->addWidget(m_text);
    BodyLayout()->addWidget(categoryLabel);
    BodyLayout()->addWidget(m_categories);
    BodyLayout()->addStretch(1);
}

// The category is only read, not written back.
bool CRemoteSearchDlg::DoDataExchange(bool save) {
    if (save) {
        m_searchText = m_text->Text();
        m_category = m_categories->currentText();
    } else {
        m_text->SetText(m_searchText);
    }
    return true;
}

bool CRemoteSearchDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_categories->setCurrentIndex(0);
    m_text->setFocus();
    return true;
}

void CRemoteSearchDlg::OnOK() {
    CWaitCursorScope wait;
    // The members must be filled from the controls before they are used below.
    UpdateData(true);
    // "Scifi" is sent as "scifi"; "Any" becomes an empty category.
    QString category = m_category.toLower();
    if (category == QLatin1String("any"))
        category.clear();
    m_client.StartNewSearch(m_searchText.toStdString(), category.toStdString());
    std::string error;
    // Only a failure that brings a message is shown here. One without a message goes on to the
    // check for entries below.
    if (!m_client.FetchNextPage(error) && !error.empty()) {
        // The wait cursor ends before the message appears, or it would stay while the user has to
        // answer. The dialog then remains open for another try.
        wait.End();
        ShowMessage(this, QString::fromStdString(error));
        return;
    }
    if (m_client.Items().empty()) {
        wait.End();
        ShowMessage(this, tr("No results returned."));
        return;
    }
    accept();
}

}  // namespace tabellan
