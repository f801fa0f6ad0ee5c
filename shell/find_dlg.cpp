/*
 * Fills the dialog's two controls and moves the find text and the chosen field between them and
 * the public members. Each list entry carries its field index as item data, with -1 for all
 * fields, so reading back does not depend on an entry's position.
 */
#include "shell/find_dlg.h"

#include <QLabel>

#include "tbl_database.h"
#include "widgets/field_edit.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

CFindDlg::CFindDlg(CTBLDatabase* db, QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Find Record"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Find_Record"));
    auto* find = new QLabel(tr("Find:"), this);
    m_edit = new CFieldEdit(this);
    m_edit->setObjectName(QString::number(kTextEdit));
    find->setBuddy(m_edit);
    auto* in = new QLabel(tr("In Field:"), this);
    m_fields = new CTBLComboBox(this);
    m_fields->setObjectName(QString::number(kFieldList));
    in->setBuddy(m_fields);
    m_fields->addItem(tr("All Fields"), -1);
    for (int f = 0; db && f < db->Columns().GetColumnCount(); ++f)
        m_fields->addItem(QString::fromStdU16String(db->Columns().GetColumn(f)->GetName()), f);

    BodyLayout()->addWidget(find);
    BodyLayout()->addWidget(m_edit);
    BodyLayout()->addSpacing(4);
    BodyLayout()->addWidget(in);
    BodyLayout()->addWidget(m_fields);
    BodyLayout()->addStretch(1);
    m_edit->setFocus();
}

bool CFindDlg::DoDataExchange(bool save) {
    if (save) {
        m_findText = m_edit->text();
        m_fieldIndex = m_fields->currentData().toInt();
        return true;
    }
    m_edit->setText(m_findText);
    m_edit->selectAll();
    // Field 2 sits at entry 3, after All Fields. An index beyond this database's columns finds -1
    // and falls back to entry 0.
    const int entry = m_fields->findData(m_fieldIndex);
    m_fields->setCurrentIndex(entry >= 0 ? entry : 0);
    return true;
}

}  // namespace tabellan
