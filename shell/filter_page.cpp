/*
 * Shows kRows filter rows, each with a field, an operator and at most one of five value controls,
 * and converts them to and from filter conditions. The data goes through m_rowData: SetDatabase()
 * fills the field lists and calls Load(), which writes only row data; Exchange(false) puts it into
 * the controls, Exchange(true) reads them back, and Conditions() builds its result from what was
 * read. When the user picks another field, OnFieldChanged() carries the value over to the control
 * of the new type. m_loading is above 0 while code changes the field lists, so that handler stays
 * quiet.
 */
#include "shell/filter_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "calendar.h"
#include "filter_operators.h"
#include "number_text.h"
#include "shell/combo_selection.h"
#include "shell/slot_text_validator.h"
#include "value_text.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

// The narrowest label and operator column, logical pixels.
constexpr int kFirstColumnWidth = 72;

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

// The value control a field type shows.
enum class EControl { kNone, kText, kCheck, kDate, kTime, kList };

// The value control of a field type follows the stored form of its value.
EControl ControlFor(int type) {
    if (type == kFieldNone)
        return EControl::kNone;
    switch (CFilterOperators::ValueForm(type)) {
        case CFilterOperators::EValueForm::kFlag:
            return EControl::kCheck;
        case CFilterOperators::EValueForm::kDays:
            return EControl::kDate;
        case CFilterOperators::EValueForm::kSeconds:
            return EControl::kTime;
        case CFilterOperators::EValueForm::kItem:
            return EControl::kList;
        case CFilterOperators::EValueForm::kText:
            break;
    }
    return EControl::kText;
}

}  // namespace

// The position in this list is the operator number of a condition, so changing the order for a
// type would change what stored numbers select.
QStringList CFilterPage::OperatorsFor(int type) {
    QStringList names;
    for (const CFilterOperators::COperator& op : CFilterOperators::For(type))
        names << QString::fromUtf16(op.name.data(), static_cast<qsizetype>(op.name.size()));
    return names;
}

CFilterPage::CFilterPage(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QString::number(kResourceId));
    // Not a Tab stop of its own: its controls are, and the area scrolls
    // to the one that takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    verticalScrollBar()->setSingleStep(5);

    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, kFirstColumnWidth);
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (int r = 0; r < kRows; ++r) {
        CRowControls& row = m_rows[static_cast<size_t>(r)];
        const CRowIds& ids = kIds[r];
        auto name = [](QWidget* w, int id) { w->setObjectName(QString::number(id)); };
        row.label = new QLabel(tr("Filter %1:").arg(r + 1), content);
        row.field = new CTBLComboBox(content);
        name(row.field, ids.field);
        row.label->setBuddy(row.field);
        row.op = new CTBLComboBox(content);
        name(row.op, ids.op);
        // Wide enough for the longest operator of any type.
        for (int type = 0; type < kFieldTypeCount; ++type)
            row.op->addItems(OperatorsFor(type));
        // Measured while the combo holds the operators of all types, then emptied; SetupRow() adds
        // the right ones later.
        row.op->setFixedWidth(qMax(kFirstColumnWidth, row.op->sizeHint().width()));
        row.op->clear();
        grid->setColumnMinimumWidth(0, row.op->width());
        row.text = new CFieldEdit(content);
        name(row.text, ids.text);
        row.check = new CTBLButton(content);
        name(row.check, ids.check);
        row.date = new CFieldDateTimeCtrl(CFieldDateTimeCtrl::kDate, content);
        name(row.date, ids.date);
        row.date->SetShowNone(true);
        row.time = new CFieldDateTimeCtrl(CFieldDateTimeCtrl::kTime, content);
        name(row.time, ids.time);
        row.time->SetShowNone(true);
        // Both start as the current date and time.
        row.date->SetDateValue(QDate::currentDate());
        row.time->SetTimeValue(CFieldDateTimeCtrl::TimeFromSeconds(NowSecondsOfDay()));
        row.list = new CTBLComboBox(content);
        name(row.list, ids.list);

        if (r > 0)
            grid->setRowMinimumHeight(line++, 6);
        grid->addWidget(row.label, line, 0);
        grid->addWidget(row.field, line, 1);
        ++line;
        grid->addWidget(row.op, line, 0);
        for (QWidget* value : {static_cast<QWidget*>(row.text), static_cast<QWidget*>(row.check),
                               static_cast<QWidget*>(row.date), static_cast<QWidget*>(row.time),
                               static_cast<QWidget*>(row.list)}) {
            grid->addWidget(value, line, 1);
            value->hide();
        }
        row.op->hide();
        // Keep the row's height while its controls are hidden.
        grid->setRowMinimumHeight(line, row.text->sizeHint().height());
        ++line;
        // Filling or setting the combo in code sends this signal too. Without the m_loading test,
        // loading a row would carry the old control's value into it.
        connect(row.field, &QComboBox::currentIndexChanged, this, [this, r] {
            if (m_loading == 0)
                OnFieldChanged(r);
        });
    }
    grid->setRowMinimumHeight(line++, 8);
    auto* combineLabel = new QLabel(tr("Combine Filters As:"), content);
    grid->addWidget(combineLabel, line++, 0, 1, 2);
    m_combineList = new CTBLComboBox(content);
    m_combineList->setObjectName(QString::number(kCombineList));
    m_combineList->addItems({tr("and (match all)"), tr("or (match any)")});
    combineLabel->setBuddy(m_combineList);
    grid->addWidget(m_combineList, line++, 0, 1, 2);
    m_applyLabel = new QLabel(tr("Apply Filter On:"), content);
    m_applyLabel->setObjectName(QString::number(kApplyLabel));
    grid->addWidget(m_applyLabel, line++, 0, 1, 2);
    m_applyList = new CTBLComboBox(content);
    m_applyList->setObjectName(QString::number(kApplyList));
    m_applyList->addItems({tr("All records"), tr("Filtered records")});
    m_applyLabel->setBuddy(m_applyList);
    grid->addWidget(m_applyList, line++, 0, 1, 2);
    grid->setRowStretch(line, 1);
    setWidget(content);
}

CFilterPage::~CFilterPage() = default;

// Rebuilds what depends on the database, then loads its conditions; these reach the controls only
// with the next Exchange(false). Without a database the field lists hold just None and All Fields.
void CFilterPage::SetDatabase(const CTBLDatabase* db) {
    m_db = db;
    ++m_loading;
    delete m_validator;
    m_validator = db ? new CSlotTextValidator(db->CodePage(), kValueBytes, this) : nullptr;
    for (CRowControls& row : m_rows) {
        row.field->clear();
        // The order has to match kNoneEntry, kAllFieldsEntry and kFirstFieldEntry, which are
        // compared with combo indexes. Column 0 becomes entry 2 with 0 as its item data.
        row.field->addItem(tr("None"), -1);
        row.field->addItem(tr("All Fields"), -1);
        for (int f = 0; db && f < db->Columns().GetColumnCount(); ++f)
            row.field->addItem(Q(db->Columns().GetColumn(f)->GetName()), f);
        row.text->setValidator(m_validator);
    }
    --m_loading;
    std::vector<CFilterCondition> conditions;
    for (int i = 0; db && i < db->Filter().GetFilterCount(); ++i)
        conditions.push_back(db->Filter().GetFilterCondition(i));
    Load(conditions, db && db->Filter().GetCombineOr(), db && db->Filter().GetApplyOnFiltered(),
         db && db->Filter().GetFilterCount() > 0);
}

// Conditions past kRows are dropped and rows without a condition are reset. inEffect decides
// whether the "Apply Filter On" choice is shown and saved.
void CFilterPage::Load(const std::vector<CFilterCondition>& conditions, bool combineOr,
                       bool applyOnFiltered, bool inEffect) {
    for (int r = 0; r < kRows; ++r) {
        CRowData& data = m_rowData[static_cast<size_t>(r)];
        data = CRowData();
        if (static_cast<size_t>(r) >= conditions.size())
            continue;
        const CFilterCondition& c = conditions[static_cast<size_t>(r)];
        // A named field is left at kNoneEntry with its name set; Exchange(false) looks the name up
        // in the combo. All Fields is known by its index, so its name is not searched.
        data.fieldIndex = c.allFields ? kAllFieldsEntry : kNoneEntry;
        data.fieldName = c.allFields ? QStringLiteral("All Fields") : Q(c.fieldName);
        data.op = c.op;
        data.text = Q(c.value);
    }
    m_combine = combineOr ? 1 : 0;
    m_applyOn = applyOnFiltered ? 1 : 0;
    m_inEffect = inEffect;
}

// An entry of -1, a combo without a selection, counts as None. All Fields is treated as text, so
// it gets the text operators and the text edit.
int CFilterPage::EntryType(int row, int entry) const {
    if (entry == kNoneEntry || entry < 0)
        return kFieldNone;
    if (entry == kAllFieldsEntry)
        return kFieldText;
    const CTBLColumn* column = EntryColumn(row, entry);
    return column ? column->GetType() : kFieldNone;
}

const CTBLColumn* CFilterPage::EntryColumn(int row, int entry) const {
    if (!m_db || entry < kFirstFieldEntry)
        return nullptr;
    const int field = m_rows[static_cast<size_t>(row)].field->itemData(entry).toInt();
    return m_db->Columns().GetColumn(field);
}

// Gives the value in its stored form from the control that `type` shows, so pass the type the row
// was set up with, not the one just chosen. A date or time set to none gives an empty string.
QString CFilterPage::ShownValue(int row, int type) const {
    const CRowControls& c = m_rows[static_cast<size_t>(row)];
    switch (ControlFor(type)) {
        case EControl::kNone:
            return m_rowData[static_cast<size_t>(row)].text;
        case EControl::kText:
            return c.text->text();
        case EControl::kCheck:
            return Q(CFilterOperators::StoredFlag(c.check->isChecked()));
        case EControl::kDate: {
            const std::optional<QDate> date = c.date->DateValue();
            if (!date)
                return {};
            return Q(CFilterOperators::StoredDays(CFieldDateTimeCtrl::DaysFromDate(*date)));
        }
        case EControl::kTime: {
            const std::optional<QTime> time = c.time->TimeValue();
            if (!time)
                return {};
            return QString::number(CFieldDateTimeCtrl::SecondsFromTime(*time));
        }
        case EControl::kList:
            return c.list->currentText();
    }
    return {};
}

// Switches a row to its selected field and puts `text`, a value in stored form, into the matching
// control. shownType records which control now holds it.
void CFilterPage::SetupRow(int row, const QString& text) {
    CRowControls& c = m_rows[static_cast<size_t>(row)];
    const int entry = c.field->currentIndex();
    const int type = EntryType(row, entry);
    const EControl control = ControlFor(type);
    c.shownType = type;

    // The operators of the new type; the one selected before stays when
    // the new list has it.
    const QString remembered = c.op->currentText();
    // The name had to be taken first, since clear() also empties currentText(). Names are compared
    // because the same operator may have another number in another type's list.
    c.op->clear();
    c.op->addItems(OperatorsFor(type));
    c.op->setVisible(control != EControl::kNone);
    c.op->setCurrentIndex(c.op->count() > 0 ? SelectionForName(*c.op, remembered, 0, 0) : -1);

    c.text->setVisible(control == EControl::kText);
    c.check->setVisible(control == EControl::kCheck);
    c.date->setVisible(control == EControl::kDate);
    c.time->setVisible(control == EControl::kTime);
    c.list->setVisible(control == EControl::kList);

    const std::u16string value = text.toStdU16String();
    switch (control) {
        case EControl::kNone:
            m_rowData[static_cast<size_t>(row)].text = text;  // kept for the next field
            break;
        case EControl::kText:
            // setText() does not refuse what the validator would reject, so a value from a
            // condition or another control goes through Cut() first.
            c.text->setText(m_validator ? m_validator->Cut(text) : text);
            break;
        case EControl::kCheck:
            // Any text other than kTicked unticks the box, and a later field change then carries
            // the flag on, not that text.
            c.check->setChecked(text.toStdU16String() == CFilterOperators::kTicked);
            break;
        case EControl::kDate:
            // Empty text means no date and must not be parsed as a number. Otherwise the text is
            // read as a day count: "12" brought from a text field passes 12 to DateFromDays().
            c.date->SetDateValue(text.isEmpty()
                                     ? std::nullopt
                                     : CFieldDateTimeCtrl::DateFromDays(ParseLeadingInt(value)));
            break;
        case EControl::kTime:
            c.time->SetTimeValue(text.isEmpty()
                                     ? std::nullopt
                                     : std::optional<QTime>(CFieldDateTimeCtrl::TimeFromSeconds(
                                           ParseLeadingInt(value))));
            break;
        case EControl::kList: {
            // The items belong to the column, so the list is refilled on each setup, even between
            // two list fields. A column without list options leaves it empty, with index -1.
            c.list->clear();
            if (const CTBLColumn* column = EntryColumn(row, entry)) {
                if (const auto* options = column->OptionsAs<CListOptions>()) {
                    for (const std::u16string& item : options->m_items)
                        c.list->addItem(Q(item));
                }
            }
            if (c.list->count() > 0)
                c.list->setCurrentIndex(SelectionForName(*c.list, text, 0, 0));
            break;
        }
    }
}

// By now the combo is on the new entry, but shownType still names the old control, and it is read
// before SetupRow() overwrites it.
void CFilterPage::OnFieldChanged(int row) {
    const CRowControls& c = m_rows[static_cast<size_t>(row)];
    // The row's value goes with it to the control of the new type.
    SetupRow(row, ShownValue(row, c.shownType));
}

// On save every control of a row is read, shown or not; StoredValue() later picks the one that
// fits the type.
void CFilterPage::Exchange(bool save) {
    ++m_loading;
    for (int r = 0; r < kRows; ++r) {
        CRowControls& c = m_rows[static_cast<size_t>(r)];
        CRowData& data = m_rowData[static_cast<size_t>(r)];
        if (save) {
            data.fieldIndex = c.field->currentIndex();
            data.fieldName = c.field->currentText();
            data.op = qMax(0, c.op->currentIndex());
            data.text = c.text->text();
            data.checked = c.check->isChecked();
            data.date = c.date->DateValue();
            data.time = c.time->TimeValue();
            data.listText = c.list->currentText();
            continue;
        }
        // Fields are found by name rather than by the stored index, so a condition follows its
        // column to another position.
        int entry = data.fieldIndex == kAllFieldsEntry ? kAllFieldsEntry : kNoneEntry;
        if (entry == kNoneEntry && !data.fieldName.isEmpty())
            entry = SelectionForName(*c.field, data.fieldName, kFirstFieldEntry, kNoneEntry);
        c.field->setCurrentIndex(entry);
        SetupRow(r, data.text);
        // SetupRow() has kept the previous operator by name; the stored number replaces it here. A
        // number outside the type's list falls back to 0: with 4 operators, 6 selects the first.
        if (c.op->count() > 0)
            c.op->setCurrentIndex(data.op >= 0 && data.op < c.op->count() ? data.op : 0);
    }
    if (save) {
        m_combine = m_combineList->currentIndex() > 0 ? 1 : 0;
        // With no filter in effect the choice is hidden and counts as 0, all records, whatever the
        // combo holds.
        m_applyOn = m_inEffect && m_applyList->currentIndex() > 0 ? 1 : 0;
    } else {
        m_combineList->setCurrentIndex(m_combine != 0 ? 1 : 0);
        m_applyList->setCurrentIndex(m_inEffect && m_applyOn != 0 ? 1 : 0);
        m_applyLabel->setVisible(m_inEffect);
        m_applyList->setVisible(m_inEffect);
    }
    --m_loading;
}

// Works like ShownValue() but on the values saved by Exchange(true), so it needs no widget. The
// default branch covers both text and kNone.
QString CFilterPage::StoredValue(int type, const CRowData& data) {
    switch (ControlFor(type)) {
        case EControl::kCheck:
            return Q(CFilterOperators::StoredFlag(data.checked));
        case EControl::kDate:
            if (!data.date)
                return {};
            return Q(CFilterOperators::StoredDays(CFieldDateTimeCtrl::DaysFromDate(*data.date)));
        case EControl::kTime:
            if (!data.time)
                return {};
            return QString::number(CFieldDateTimeCtrl::SecondsFromTime(*data.time));
        case EControl::kList:
            return data.listText;
        default:
            return data.text;
    }
}

// Needs Exchange(true) first: after Load() alone a named field still stands at kNoneEntry and
// would be skipped. Unused rows leave no gap, so rows 0 and 2 give conditions 0 and 1, which
// Load() would put into rows 0 and 1.
std::vector<CFilterCondition> CFilterPage::Conditions() const {
    std::vector<CFilterCondition> conditions;
    for (int r = 0; r < kRows; ++r) {
        const CRowData& data = m_rowData[static_cast<size_t>(r)];
        if (data.fieldIndex <= kNoneEntry)
            continue;
        CFilterCondition c;
        c.allFields = data.fieldIndex == kAllFieldsEntry;
        c.fieldName = data.fieldName.toStdU16String();
        c.op = data.op;
        const int type = c.allFields ? kFieldText : EntryType(r, data.fieldIndex);
        c.value = StoredValue(type, data).toStdU16String();
        conditions.push_back(std::move(c));
    }
    return conditions;
}

}  // namespace tabellan
