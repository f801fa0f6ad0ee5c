/*
 * Lays out the Import CSV dialog over a CCsvImportSource and keeps the reading choices, the field
 * rows and the preview in step with it. Changing a choice reads the source again and rebuilds the
 * field rows, while changing a type redraws just the preview and changing a name just that
 * column's header. m_showing marks the time when code rather than the user sets the choices, so
 * filling them starts no new read. Names and types are checked at OK and reach the members once
 * all of them pass.
 */
#include "shell/import_csv_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>

#include "field_options.h"
#include "platform/message_box.h"
#include "platform/status_text.h"
#include "platform/wait_cursor.h"
#include "schema_rules.h"
#include "settings/code_page_list.h"
#include "shell/csv_import_source.h"
#include "tbl_database.h"
#include "widgets/field_type_names.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

}  // namespace

CImportCsvDlg::CImportCsvDlg(CCsvImportSource& source, const QString& databaseName, QWidget* parent)
    : CTBLDialog(kResourceId, parent), m_source(source), m_name(databaseName) {
    SetTitle(tr("Import CSV"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Import_CSV"));
    auto* nameLabel = new QLabel(tr("Database name:"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QString::number(kNameEdit));
    nameLabel->setBuddy(m_nameEdit);
    BodyLayout()->addWidget(nameLabel);
    BodyLayout()->addWidget(m_nameEdit);

    // How the file is read.
    auto* choices = new QGridLayout;
    choices->setContentsMargins(0, 0, 0, 0);
    m_encodingList = new CTBLComboBox(this);
    m_encodingList->setObjectName(QString::number(kEncodingList));
    QStringList encodings = {QStringLiteral("UTF-8"), QStringLiteral("UTF-16")};
    encodings << CCodePageList::SingleByte();
    // The name is both the label and the item data; Reread hands the data to the source and
    // ShowChoices finds the entry by it.
    for (const QString& name : encodings)
        m_encodingList->addItem(name, name);
    auto* encodingLabel = new QLabel(tr("Encoding:"), this);
    encodingLabel->setBuddy(m_encodingList);
    m_delimiterList = new CTBLComboBox(this);
    m_delimiterList->setObjectName(QString::number(kDelimiterList));
    m_delimiterList->addItem(tr("Comma"), QChar(u','));
    m_delimiterList->addItem(tr("Semicolon"), QChar(u';'));
    m_delimiterList->addItem(tr("Tab"), QChar(u'\t'));
    m_delimiterList->addItem(tr("Vertical bar"), QChar(u'|'));
    m_delimiterList->addItem(tr("Space"), QChar(u' '));
    auto* delimiterLabel = new QLabel(tr("Delimiter:"), this);
    delimiterLabel->setBuddy(m_delimiterList);
    m_headerCheck = new QCheckBox(tr("First row names the fields"), this);
    m_headerCheck->setObjectName(QString::number(kHeaderCheck));
    choices->addWidget(encodingLabel, 0, 0);
    choices->addWidget(m_encodingList, 0, 1);
    choices->addWidget(delimiterLabel, 1, 0);
    choices->addWidget(m_delimiterList, 1, 1);
    choices->addWidget(m_headerCheck, 2, 0, 1, 2);
    choices->setColumnStretch(1, 1);
    BodyLayout()->addLayout(choices);

    // One row per field; many fields scroll.
    BodyLayout()->addWidget(new QLabel(tr("Fields and their types:"), this));
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    m_fieldPage = new QWidget(area);
    m_fieldForm = new QFormLayout(m_fieldPage);
    m_fieldForm->setContentsMargins(0, 0, 0, 0);
    m_fieldForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    area->setWidget(m_fieldPage);
    BodyLayout()->addWidget(area, 1);

    auto* previewLabel = new QLabel(tr("First rows as they will be stored:"), this);
    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QString::number(kPreview));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->setWordWrap(false);
    m_preview->setShowGrid(false);
    m_preview->setAlternatingRowColors(true);
    m_preview->setAccessibleName(previewLabel->text());
    previewLabel->setBuddy(m_preview);
    BodyLayout()->addWidget(previewLabel);
    BodyLayout()->addWidget(m_preview, 1);

    // The controls are filled before the signals are connected below, so opening the dialog does
    // not read the source a second time.
    ShowChoices();
    ShowFields();
    // ShowChoices changes these same controls after a failed read; without the guard each change
    // would start another read from inside Reread.
    const auto reread = [this] {
        if (!m_showing)
            Reread();
    };
    connect(m_encodingList, &QComboBox::currentIndexChanged, this, reread);
    connect(m_delimiterList, &QComboBox::currentIndexChanged, this, reread);
    connect(m_headerCheck, &QCheckBox::toggled, this, reread);
    m_nameEdit->setFocus();
}

void CImportCsvDlg::ShowChoices() {
    m_showing = true;
    const QString encoding = QString::fromStdString(m_source.Encoding());
    int index = m_encodingList->findData(encoding);
    // The source may report an encoding the list does not offer. It is added as the first entry,
    // so the list still names the encoding in use.
    if (index < 0) {
        m_encodingList->insertItem(0, encoding, encoding);
        index = 0;
    }
    m_encodingList->setCurrentIndex(index);
    index = m_delimiterList->findData(QChar(m_source.Delimiter()));
    // A delimiter outside the five offered is appended with the character itself as its label.
    if (index < 0) {
        m_delimiterList->addItem(QString(QChar(m_source.Delimiter())), QChar(m_source.Delimiter()));
        index = m_delimiterList->count() - 1;
    }
    m_delimiterList->setCurrentIndex(index);
    m_headerCheck->setChecked(m_source.Header());
    m_showing = false;
}

void CImportCsvDlg::ShowFields() {
    // removeRow also deletes the row's two widgets, so the pointers in m_fieldEdits and
    // m_typeLists dangle until both vectors are cleared. Names and types the user had edited are
    // lost here, since the rows are built anew from the source.
    while (m_fieldForm->rowCount() > 0)
        m_fieldForm->removeRow(0);
    m_fieldEdits.clear();
    m_typeLists.clear();
    const std::vector<std::u16string>& fields = m_source.FieldNames();
    const std::vector<int>& types = m_source.GuessedTypes();
    for (size_t i = 0; i < fields.size(); ++i) {
        // Two ids per field: field 0 gets 1100 and 1101, field 3 gets 1106 and 1107.
        const int id = kFirstFieldEdit + 2 * static_cast<int>(i);
        auto* edit = new QLineEdit(Q(fields[i]), m_fieldPage);
        edit->setObjectName(QString::number(id));
        edit->setAccessibleName(tr("Name of field %1").arg(i + 1));
        auto* typeList = new CTBLComboBox(m_fieldPage);
        typeList->setObjectName(QString::number(id + 1));
        for (int t = 0; t < kFieldTypeCount; ++t)
            typeList->addItem(CFieldTypeNames::Name(t), t);
        typeList->setAccessibleName(tr("Type of field %1").arg(i + 1));
        // A field without a guessed type starts as text. The selection is made before the signal
        // is connected, so the preview is drawn once at the end and not once per row.
        typeList->setCurrentIndex(typeList->findData(i < types.size() ? types[i] : kFieldText));
        connect(typeList, &QComboBox::currentIndexChanged, this, [this] { ShowPreview(); });
        // Capturing the index is enough because rows are never inserted or removed singly;
        // ShowFields replaces them all.
        connect(edit, &QLineEdit::textChanged, this, [this, i](const QString& name) {
            // The preview has no column for this field until ShowPreview has run.
            if (static_cast<int>(i) < m_preview->columnCount())
                m_preview->setHorizontalHeaderItem(static_cast<int>(i), new QTableWidgetItem(name));
        });
        m_fieldForm->addRow(edit, typeList);
        m_fieldEdits.push_back(edit);
        m_typeLists.push_back(typeList);
    }
    ShowPreview();
}

// Asks the importer to convert the first rows to the types now chosen and rebuilds the whole
// table. The two vectors run in parallel, so ShowFields must have filled both before it calls
// this.
void CImportCsvDlg::ShowPreview() {
    std::vector<int> types;
    QStringList headers;
    for (size_t i = 0; i < m_typeLists.size(); ++i) {
        types.push_back(m_typeLists[i]->currentData().toInt());
        headers << m_fieldEdits[i]->text();
    }
    const auto rows = m_source.Importer().Preview(types, kPreviewRows);
    // clear drops the header items along with the cells, which is why the labels are set again
    // after the new column count.
    m_preview->clear();
    m_preview->setColumnCount(static_cast<int>(types.size()));
    m_preview->setRowCount(static_cast<int>(rows.size()));
    m_preview->setHorizontalHeaderLabels(headers);
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row may hold fewer or more cells than there are fields: missing ones stay blank and
        // surplus ones are left out.
        for (size_t c = 0; c < rows[r].size() && c < types.size(); ++c) {
            const CCsvImporter::CPreviewCell& cell = rows[r][c];
            auto* item = new QTableWidgetItem;
            if (cell.problem.empty()) {
                // One line, as the record list shows a value.
                QString shown = Q(cell.shown);
                shown.replace(QLatin1String("\r\n"), QStringLiteral(" "));
                item->setText(shown);
            } else {
                const QString problem = QString::fromStdString(cell.problem);
                item->setText(problem.mid(problem.indexOf(QLatin1String("): ")) + 3));
                // The cell has room for the end of the message alone; the tooltip keeps all of it.
                item->setToolTip(problem);
                item->setForeground(Qt::red);
            }
            m_preview->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    m_preview->resizeColumnsToContents();
}

void CImportCsvDlg::Reread() {
    const std::string encoding = m_encodingList->currentData().toString().toStdString();
    const char16_t delimiter = m_delimiterList->currentData().toChar().unicode();
    CStatus status;
    {
        // The inner scope ends the wait cursor before a message box can open.
        CWaitCursorScope wait;
        status = m_source.Read(encoding, delimiter, m_headerCheck->isChecked());
    }
    if (!status.IsOk()) {
        ShowMessage(this,
                    tr("The file cannot be read this way: %1").arg(CStatusText::Message(status)));
        // The source still holds its last good read: the choices follow it.
        if (!m_source.Encoding().empty() &&
            m_source.Read(m_source.Encoding(), m_source.Delimiter(), m_source.Header()).IsOk()) {
            ShowChoices();
            ShowFields();
        }
        return;
    }
    ShowFields();
}

// Loading sets just the database name, as the constructor has filled the rest. Saving stops at the
// first problem, puts the focus on the control concerned and returns false with the members
// unchanged.
bool CImportCsvDlg::DoDataExchange(bool save) {
    if (!save) {
        m_nameEdit->setText(m_name);
        return true;
    }
    const QString name = m_nameEdit->text().trimmed();
    // The name is checked against the code page of the source's database, after outer spaces are
    // trimmed.
    if (const CStatus status =
            CheckDatabaseName(m_source.Database().CodePage(), name.toStdU16String());
        !status.IsOk()) {
        ShowMessage(this, CStatusText::Message(status));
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
        // Names are compared exactly after trimming: "Name " and "Name" clash, "name" and "Name"
        // do not. The focus goes to the later of the two.
        for (const std::u16string& earlier : fields) {
            if (earlier == field) {
                ShowMessage(this, tr("The field name \"%1\" is used twice.").arg(Q(field)));
                m_fieldEdits[i]->setFocus();
                return false;
            }
        }
        fields.push_back(field);
        types.push_back(m_typeLists[i]->currentData().toInt());
    }
    // Assigned together at the end, so a refused OK never leaves a new name beside old fields.
    m_name = name;
    m_fields = std::move(fields);
    m_types = std::move(types);
    return true;
}

}  // namespace tabellan
