/*
 * Asks which fields of a database supply the date, times, subject and notes of appointments, then
 * exports one record or all visible ones. OnInitDialog first fills the lists from the database's
 * columns with workable defaults, then lays the remembered choice over them. A change of date or
 * subject recomputes the key preset. OnOK turns the chosen texts back into field numbers in a
 * CAppointmentBuilder, remembers the choice, plans the appointments and hands the plan to a
 * session. m_position decides between one record and all; it is read while the lists are filled,
 * so it must be set before the dialog initializes.
 */
#include "export/export_calendar_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "export/appointment_builder.h"
#include "export/export_mappings.h"
#include "export/key_fields_list.h"
#include "export/pocket_outlook.h"
#include "export/record_export.h"
#include "field_options.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "tbl_database.h"
#include "value_text.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

// Not translated on purpose of use: the same text is shown, compared in FieldOf and stored with
// the choice, so a stored "None" still matches if the language changes.
const QString kNone = QStringLiteral("None");
// Only marked for translation here; OnOK looks it up with tr(), which needs the context to be this
// class's full name.
constexpr const char* kDateDoesNotRead =
    QT_TRANSLATE_NOOP("tabellan::CExportCalendarDlg", "its date does not read as a date; skipped");

// The user may type a name instead of picking it. NoInsert keeps typed text out of the entries, so
// the list holds only what FillLists put there.
CTBLComboBox* MakeList(int id, QWidget* parent) {
    auto* list = new CTBLComboBox(parent);
    list->setObjectName(QString::number(id));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

// Sorts a list's entries alphabetically, as the list keeps them.
void SortList(CTBLComboBox* list) {
    list->model()->sort(0);
}

QString FieldName(const CTBLDatabase& db, int field) {
    return QString::fromStdU16String(db.Columns().GetColumn(field)->GetName());
}

}  // namespace

CExportCalendarDlg::CExportCalendarDlg(CTBLDatabase* db, QWidget* parent)
    : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Export to Calendar"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Export_To_Calendar"));
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    m_date = MakeList(kDateList, this);
    m_start = MakeList(kStartList, this);
    m_end = MakeList(kEndList, this);
    form->addRow(tr("Date:"), m_date);
    form->addRow(tr("Start Time:"), m_start);
    form->addRow(tr("End Time:"), m_end);
    m_subject = new CTBLComboBox(this);
    m_subject->setObjectName(QString::fromLatin1(kSubjectName));
    form->addRow(tr("Subject:"), m_subject);
    BodyLayout()->addLayout(form);
    auto* fieldsLabel = new QLabel(tr("Fields to Export:"), this);
    BodyLayout()->addWidget(fieldsLabel);
    m_fields = new QListWidget(this);
    m_fields->setObjectName(QString::number(kFieldList));
    fieldsLabel->setBuddy(m_fields);
    // Each tap toggles an entry, so that any number can be selected.
    m_fields->setSelectionMode(QAbstractItemView::MultiSelection);
    BodyLayout()->addWidget(m_fields, 1);
    m_yearly = new QCheckBox(tr("Repeat Every Year"), this);
    m_yearly->setObjectName(QString::fromLatin1(kYearlyName));
    BodyLayout()->addWidget(m_yearly);
    auto* keyLabel = new QLabel(tr("Identify Records By:"), this);
    BodyLayout()->addWidget(keyLabel);
    m_key = new CKeyFieldsList(this);
    keyLabel->setBuddy(m_key);
    BodyLayout()->addWidget(m_key);
    m_prune = new QCheckBox(tr("Remove appointments whose record is gone"), this);
    m_prune->setObjectName(QString::fromLatin1(kPruneName));
    BodyLayout()->addWidget(m_prune);
    // Connected last, because the slot uses m_key, m_date and m_subject. The time lists are left
    // out: the preset does not depend on them.
    for (CTBLComboBox* list : {m_date, m_subject})
        connect(list, &QComboBox::currentTextChanged, this, &CExportCalendarDlg::UpdateKeyPreset);
}

// Builds a partial CAppointmentBuilder with just the date and subject fields and lets it derive
// the default key. It also runs while the lists are being filled or a name is half typed, so the
// date may name no field at that moment.
void CExportCalendarDlg::UpdateKeyPreset() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CAppointmentBuilder builder;
    builder.dateField = db->Columns().FindColumn(m_date->currentText().toStdU16String());
    if (m_subject->currentIndex() > 0)
        builder.subjectField = m_subject->currentIndex() - 1;
    m_key->SetPreset(builder.DefaultKey());
}

bool CExportCalendarDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    // The order matters: SelectRemembered can only pick entries that FillLists has added, and what
    // it does not find keeps the default.
    FillLists();
    SelectRemembered();
    m_date->setFocus();
    return true;
}

// Empties the lists before refilling them, so a repeated call adds no duplicates. Date and time
// fields go to their own lists; every field goes to the notes and subject lists, whatever its
// type.
void CExportCalendarDlg::FillLists() {
    for (CTBLComboBox* list : {m_date, m_start, m_end, m_subject})
        list->clear();
    m_fields->clear();
    CTBLDatabase* db = Database();
    m_key->SetDatabase(db);
    // Pruning looks at every record; one record alone cannot say which
    // appointments have lost theirs.
    m_prune->setVisible(m_position == kAllRecords);
    if (!db)
        return;
    // This list stays unsorted because its index is used as a number: entry 0 is the database's
    // name and entry n is field n - 1, so entry 3 means field 2.
    m_subject->addItem(tr("Database Name"));
    m_start->addItem(kNone);
    m_end->addItem(kNone);
    const bool one = m_position != kAllRecords;
    // Stays null when all records are exported, and also when the position is out of range; in the
    // second case no date or time field is offered.
    const CRecordBuffer* record =
        one && m_position >= 0 && m_position < db->Records().GetRecordCount()
            ? &db->Records().GetRecord(m_position)
            : nullptr;
    std::vector<QString> times;
    std::u16string value;
    for (int f = 0; f < db->Columns().GetColumnCount(); ++f) {
        const int type = db->Columns().GetColumn(f)->GetType();
        const QString name = FieldName(*db, f);
        if (type == kFieldTime) {
            bool offered = true;
            // For one record a time field is offered only if its value there reads as a time of
            // day. For all records the type alone decides, since values differ from record to
            // record.
            if (one) {
                offered = record && db->Values().GetValue(*record, f, value, true) &&
                          ReadTimeOfDay(value).has_value();
            }
            if (offered) {
                m_start->addItem(name);
                m_end->addItem(name);
                times.push_back(name);
            }
        } else if (type == kFieldDate) {
            bool offered = true;
            if (one) {
                offered = record && db->Values().GetValue(*record, f, value, true) &&
                          ReadDisplayDate(value).has_value();
            }
            if (offered)
                m_date->addItem(name);
        }
        m_fields->addItem(name);
        m_subject->addItem(name);
    }
    // Sorting moves the entries, "None" among them, so the defaults below are selected by text and
    // not by an index noted earlier.
    for (CTBLComboBox* list : {m_date, m_start, m_end})
        SortList(list);
    m_date->setCurrentIndex(m_date->count() > 0 ? 0 : -1);
    const auto select = [](CTBLComboBox* list, const QString& text) {
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    };
    // The names in times are in column order, not sorted. With time fields "From" and "Until" the
    // defaults are start "From" and end "Until"; with "From" alone both lists get it; with no time
    // field both get "None".
    select(m_start, times.empty() ? kNone : times[0]);
    select(m_end, times.size() >= 2 ? times[1] : (times.empty() ? kNone : times[0]));
}

void CExportCalendarDlg::SelectRemembered() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    const auto map = CExportMappings::Calendar(QString::fromStdString(db->File().GetPath()));
    // Unlike the helper in FillLists, this one leaves the list alone when the text is empty or
    // missing from it, so a renamed or deleted field falls back to the default.
    const auto select = [](CTBLComboBox* list, const QString& text) {
        const int index =
            text.isEmpty() ? -1 : list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    select(m_date, map.date);
    select(m_start, map.start);
    select(m_end, map.end);
    for (const QString& name : map.notes) {
        const auto items = m_fields->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!items.isEmpty())
            items.front()->setSelected(true);
    }
    // The subject's list holds the database's name first, then the fields.
    const int subject =
        map.subject.isEmpty() ? -1 : db->Columns().FindColumn(map.subject.toStdU16String());
    // Field numbers shift by one in this list: field 2 is entry 3, and -1 for no field becomes
    // entry 0, the database's name.
    m_subject->setCurrentIndex(subject + 1);
    m_yearly->setChecked(map.yearly);
    m_key->Choose(map.key);
    // The box is hidden for one record, so it must not carry a remembered tick there.
    m_prune->setChecked(map.prune && m_position == kAllRecords);
    // Selecting an entry that is already current emits no signal, so the preset is brought up to
    // date explicitly.
    UpdateKeyPreset();
}

// Needs a database, which OnOK checks before calling. The text is looked up among all columns, not
// just the list's entries, so a typed field name is accepted whatever the field's type.
bool CExportCalendarDlg::FieldOf(CTBLComboBox* list, bool noneAllowed, int& field) {
    const QString text = list->currentText();
    field = -1;
    // Tested before the lookup, so in the time lists "None" means no field even if a field has
    // that name.
    if (noneAllowed && text == kNone)
        return true;
    field = Database()->Columns().FindColumn(text.toStdU16String());
    if (field >= 0)
        return true;
    ShowMessage(this, text.isEmpty() ? tr("Choose the field that gives the date.")
                                     : tr("\"%1\" is not a field of this database.").arg(text));
    list->setFocus();
    return false;
}

void CExportCalendarDlg::OnOK() {
    CTBLDatabase* db = Database();
    if (!db) {
        accept();
        return;
    }
    CAppointmentBuilder builder;
    // Evaluation stops at the first list that fails, so the user sees one message and the focus
    // stays on that list.
    if (!FieldOf(m_date, false, builder.dateField) || !FieldOf(m_start, true, builder.startField) ||
        !FieldOf(m_end, true, builder.endField))
        return;
    if (m_subject->currentIndex() > 0)
        builder.subjectField = m_subject->currentIndex() - 1;
    builder.yearly = m_yearly->isChecked();
    const std::vector<int> key = m_key->Fields();
    // The last check before anything is stored: a refused OK leaves the remembered choice as it
    // was.
    if (key.empty()) {
        ShowMessage(this, tr("Choose at least one field that identifies a record."));
        m_key->setFocus();
        return;
    }
    const bool prune = m_prune->isChecked() && m_position == kAllRecords;
    CExportMappings::CCalendarMap map;
    map.date = m_date->currentText();
    map.start = m_start->currentText();
    map.end = m_end->currentText();
    // An empty subject stands for the database's name, so the translated text of entry 0 is never
    // stored.
    map.subject = builder.subjectField >= 0 ? m_subject->currentText() : QString();
    map.yearly = builder.yearly;
    // Names are kept only if the user chose them; an empty list lets the key follow the date and
    // subject again next time.
    map.key = m_key->Chosen() ? m_key->Names() : QStringList();
    // One record says nothing about pruning: the remembered choice stays.
    const QString path = QString::fromStdString(db->File().GetPath());
    map.prune = m_position == kAllRecords ? prune : CExportMappings::Calendar(path).prune;
    // The notes fields top to bottom, each the first field of its name.
    for (int i = 0; i < m_fields->count(); ++i) {
        QListWidgetItem* item = m_fields->item(i);
        if (!item->isSelected())
            continue;
        builder.notesFields.push_back(db->Columns().FindColumn(item->text().toStdU16String()));
        map.notes.append(item->text());
    }
    // Stored before the export starts, so the choice is remembered even if the run fails or is
    // cancelled.
    CExportMappings::SetCalendar(path, map);

    // The items are made here, where the database lives; the worker only
    // sends them. One session for the run: it reads what the store holds
    // once.
    CExportPlan plan;
    {
        CWaitCursorScope wait;
        // The dialog's own marker for all records is translated into the planner's, so the two
        // constants need not be equal. The block ends the wait cursor before the session starts.
        plan = CRecordExport::PlanAppointments(
            *db, builder, key, m_position == kAllRecords ? CRecordExport::kAllRecords : m_position,
            prune, tr(kDateDoesNotRead).toStdString());
    }
    CPocketOutlook session(this, EPimKind::kCalendar, db->File().GetName());
    session.Export(plan);
    accept();
    // The dialog has been accepted by now, so the message belongs to its parent. The warning icon
    // appears unless everything was exported.
    ShowMessage(parentWidget(), session.Summary(),
                session.AllExported() ? EMessageIcon::Information : EMessageIcon::Warning);
}

}  // namespace tabellan
