/*
 * Offers the names of the Phone columns in a list and keeps the chosen one. OnInitDialog fills the
 * list from the database, and DoDataExchange(true) copies the selected text to m_chosenField.
 */
#include "editing/dial_number_dlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "field_options.h"
#include "tbl_database.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

CDialNumberDlg::CDialNumberDlg(QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetTitle(tr("Dial Number"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Phone_Dial"));
    auto* label = new QLabel(tr("Choose Phone Column to Dial"), this);
    BodyLayout()->addWidget(label);
    m_columns = new CTBLComboBox(this);
    m_columns->setObjectName(QString::number(kColumnListId));
    BodyLayout()->addWidget(m_columns);
    BodyLayout()->addStretch(1);
}

bool CDialNumberDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    // Without this, a second run of OnInitDialog would list each name twice.
    m_columns->clear();
    if (const CTBLDatabase* db = Database()) {
        for (int i = 0; i < db->Columns().GetColumnCount(); ++i) {
            const CTBLColumn* column = db->Columns().GetColumn(i);
            if (column->GetType() == kFieldPhone)
                m_columns->addItem(QString::fromStdU16String(column->GetName()));
        }
    }
    if (m_columns->count() > 0)
        m_columns->setCurrentIndex(0);
    return true;
}

bool CDialNumberDlg::DoDataExchange(bool save) {
    // With no Phone column the list is empty, and so is the name stored here. The column is kept
    // by name, not by index, because the list skips other columns.
    if (save)
        m_chosenField = m_columns->currentText();
    return true;
}

}  // namespace tabellan
