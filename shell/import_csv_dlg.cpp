#include "shell/import_csv_dlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "field_options.h"
#include "platform/message_box.h"
#include "widgets/field_type_names.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

CImportCsvDlg::CImportCsvDlg(const std::vector<std::u16string>& fields,
                             const std::vector<int>& types, const QString& databaseName,
                             QWidget* parent)
    : CTBLDialog(kResourceId, parent), m_name(databaseName), m_fields(fields), m_types(types) {
    m_types.resize(fields.size(), kFieldText);
    SetTitle(tr("Import CSV"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Import_CSV"));
    auto* nameLabel = new QLabel(tr("Database name:"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QString::number(kNameEdit));
    nameLabel->setBuddy(m_nameEdit);
    BodyLayout()->addWidget(nameLabel);
    BodyLayout()->addWidget(m_nameEdit);
    auto* note = new QLabel(tr("Fields and their types:"), this);
    BodyLayout()->addWidget(note);

    // One row per field; many fields scroll.
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget(area);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (size_t i = 0; i < fields.size(); ++i) {
        const int id = kFirstFieldEdit + 2 * static_cast<int>(i);
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::number(id));
        edit->setAccessibleName(tr("Name of field %1").arg(i + 1));
        auto* types = new CTBLComboBox(page);
        types->setObjectName(QString::number(id + 1));
        for (int t = 0; t < kFieldTypeCount; ++t)
            types->addItem(CFieldTypeNames::Name(t), t);
        types->setAccessibleName(tr("Type of field %1").arg(i + 1));
        form->addRow(edit, types);
        m_fieldEdits.push_back(edit);
        m_typeLists.push_back(types);
    }
    area->setWidget(page);
    BodyLayout()->addWidget(area, 1);
    m_nameEdit->setFocus();
}

bool CImportCsvDlg::DoDataExchange(bool save) {
    if (!save) {
        m_nameEdit->setText(m_name);
        for (size_t i = 0; i < m_fields.size(); ++i) {
            m_fieldEdits[i]->setText(QString::fromStdU16String(m_fields[i]));
            m_typeLists[i]->setCurrentIndex(m_typeLists[i]->findData(m_types[i]));
        }
        return true;
    }
    const QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) {
        ShowMessage(this, tr("Enter a name for the new database (without \"/\")."));
        m_nameEdit->setFocus();
        return false;
    }
    std::vector<std::u16string> fields;
    std::vector<int> types;
    for (size_t i = 0; i < m_fieldEdits.size(); ++i) {
        const std::u16string field = m_fieldEdits[i]->text().trimmed().toStdU16String();
        if (field.empty()) {
            ShowMessage(this, tr("Field %1 has no name.").arg(i + 1));
            m_fieldEdits[i]->setFocus();
            return false;
        }
        for (const std::u16string& earlier : fields) {
            if (earlier == field) {
                ShowMessage(this, tr("The field name \"%1\" is used twice.")
                                      .arg(QString::fromStdU16String(field)));
                m_fieldEdits[i]->setFocus();
                return false;
            }
        }
        fields.push_back(field);
        types.push_back(m_typeLists[i]->currentData().toInt());
    }
    m_name = name;
    m_fields = std::move(fields);
    m_types = std::move(types);
    return true;
}

}  // namespace tabellan
