#include "editing/record_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include "calendar.h"
#include "editing/field_controls.h"
#include "editing/mail_link_button.h"
#include "editing/number_edit.h"
#include "editing/phone_dialer.h"
#include "editing/phone_edit.h"
#include "editing/phone_link_button.h"
#include "editing/web_link_button.h"
#include "field_options.h"
#include "number_text.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/program_fonts.h"
#include "platform/status_text.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/field_message.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"
#include "widgets/touch_targets.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

namespace {

constexpr int kControlLeft = 79;
constexpr int kRightMargin = 18;     // control right edge W - 18
constexpr int kLinkEditMargin = 39;  // edit right edge W - 39 beside a link button
constexpr int kLinkLeftMargin = 38;  // link button left edge W - 38
constexpr int kLabelLeft = 2;
constexpr int kLabelWidth = 73;  // 2 … 75
constexpr int kLabelHeight = 15;
constexpr int kTextLabelWidth = 75;
constexpr int kTextLabelHeight = 57;
constexpr int kCheckTopOffset = 2;

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

}  // namespace

CRecordForm::CRecordForm(QWidget* parent)
    : QAbstractScrollArea(parent),
      m_rowHeight(CTouchTargets::OnPhone(parent) ? CTouchTargets::kMinHeight : kRowHeight) {
    setObjectName(QString::number(kTemplateId));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kLineStep);
    verticalScrollBar()->setRange(0, 0);
    m_labelFont = fonts::Font(9);
    // Raised once the dialog's event loop runs, after the rows exist.
    CFieldMessage::Post(this, UWM_RAISE_INPUT_PANEL);
}

CRecordForm::~CRecordForm() = default;

void CRecordForm::SetDatabase(CTBLDatabase* db) {
    m_db = db;
    m_viewing = db ? !db->GetEditOnSelect() : true;
}

void CRecordForm::AddRow(int field) {
    const CTBLColumn* column = m_db->GetColumn(field);
    if (!column)
        return;
    CRow row;
    row.field = field;
    row.type = column->GetType();
    row.y = m_rowPos;
    QWidget* page = viewport();
    const int id = m_nextControlId;

    // A long field name wraps, its lines apart.
    row.label = new CWrappedLabel(Q(column->GetName()), page);
    row.label->setObjectName(QString::number(kLabelId));
    row.label->setFont(m_labelFont);
    row.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bool canDial = false;
    if (row.type == kFieldPhone)
        canDial = CPhoneDialer::Instance().CanDial(false, this);

    row.control = CFieldControls::MakeControl(*m_db, field, page, m_viewing,
                                              qMax(1, kListDropHeight / m_rowHeight), m_labelFont);
    CFieldEdit* linkedEdit = nullptr;
    if (row.type == kFieldPhone) {
        linkedEdit = static_cast<CFieldEdit*>(row.control);
        if (canDial)
            row.link = new CPhoneLinkButton(page);
    } else if (row.type == kFieldEMail || row.type == kFieldWebUrl) {
        linkedEdit = static_cast<CFieldEdit*>(row.control);
        if (row.type == kFieldEMail)
            row.link = new CMailLinkButton(page);
        else
            row.link = new CWebLinkButton(page);
    } else if (row.type != kFieldText && row.type != kFieldNumber && row.type != kFieldSequence &&
               row.type != kFieldCheckbox && row.type != kFieldDate && row.type != kFieldTime &&
               row.type != kFieldList) {
        linkedEdit = static_cast<CFieldEdit*>(row.control);
    }
    row.control->setObjectName(QString::number(id));
    row.control->setFocusPolicy(Qt::StrongFocus);
    row.control->setAccessibleName(Q(column->GetName()));
    if (auto* field = dynamic_cast<CFieldControl*>(row.control)) {
        field->SetReadOnlyFlag(m_viewing);
        field->SetHardwareKeysFlag(true);
    }
    if (row.link) {
        row.link->setObjectName(QString::number(m_nextLinkId++));
        const QString action = row.type == kFieldPhone   ? tr("Dial %1")
                               : row.type == kFieldEMail ? tr("Write to %1")
                                                         : tr("Open %1");
        row.link->setAccessibleName(action.arg(Q(column->GetName())));
        row.link->SetEdit(linkedEdit);
    }
    if (m_previousControl)
        QWidget::setTabOrder(m_previousControl, row.control);
    m_previousControl = row.control;

    const int height = row.type == kFieldText ? kTextRowHeight : m_rowHeight;
    m_rows.push_back(row);
    PlaceRow(m_rows.back(), viewport()->width());
    m_laidOutWidth = viewport()->width();
    for (QWidget* w :
         {static_cast<QWidget*>(row.label), row.control, static_cast<QWidget*>(row.link)}) {
        if (w)
            w->show();
    }
    m_rowPos += height + kRowGap;
    ++m_nextControlId;
}

void CRecordForm::PlaceRow(CRow& row, int viewWidth) {
    // Rows are placed in content coordinates shifted by the scroll position.
    const int y = row.y - ScrollPosition();
    // A wide window (a maximised desktop one) keeps the form to a readable
    // width, centred; the geometry below is that of a form W wide at x0.
    const int w = qMin(viewWidth, kMaxWidth);
    const int x0 = (viewWidth - w) / 2;
    auto place = [x0](QWidget* widget, int x, int top, int width, int height) {
        widget->setGeometry(x0 + x, top, width, height);
    };
    if (row.type == kFieldText)
        place(row.label, kLabelLeft, y + 1, kTextLabelWidth, kTextLabelHeight);
    else  // beside the middle of a touch-sized row
        place(row.label, kLabelLeft, y + 1 + (m_rowHeight - kRowHeight) / 2, kLabelWidth,
              kLabelHeight);

    const int fullRight = w - kRightMargin;
    switch (row.type) {
        case kFieldText:
            place(row.control, kControlLeft, y, fullRight - kControlLeft, kTextRowHeight);
            break;
        case kFieldCheckbox:
            place(row.control, kControlLeft, y + kCheckTopOffset, fullRight - kControlLeft,
                  m_rowHeight - kCheckTopOffset);
            break;
        default:
            if (row.link) {
                place(row.control, kControlLeft, y, w - kLinkEditMargin - kControlLeft,
                      m_rowHeight);
                const QSize link = row.link->sizeHint();
                place(row.link, w - kLinkLeftMargin, y, link.width(),
                      qMax(link.height(), m_rowHeight));
            } else {
                place(row.control, kControlLeft, y, fullRight - kControlLeft, m_rowHeight);
            }
            break;
    }
}

void CRecordForm::SetUpScrollRange() {
    ApplyScrollRange();
    m_initialised = true;
    m_previousControl = nullptr;
}

void CRecordForm::ApplyScrollRange() {
    const int h = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(qMax(1, h));
    bar->setRange(0, qMax(0, m_rowPos - h));
}

int CRecordForm::ScrollPosition() const {
    return verticalScrollBar()->value();
}

void CRecordForm::ScrollTo(int position) {
    const int h = viewport()->height();
    const int maximum = qMax(0, m_rowPos - h);
    verticalScrollBar()->setValue(qBound(0, position, maximum));
}

void CRecordForm::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

QWidget* CRecordForm::FieldControl(int field) const {
    for (const CRow& row : m_rows) {
        if (row.field == field)
            return row.control;
    }
    return nullptr;
}

QLabel* CRecordForm::FieldLabel(int field) const {
    for (const CRow& row : m_rows) {
        if (row.field == field)
            return row.label;
    }
    return nullptr;
}

CLinkButton* CRecordForm::LinkButton(int field) const {
    for (const CRow& row : m_rows) {
        if (row.field == field)
            return row.link;
    }
    return nullptr;
}

int CRecordForm::RowOf(const QWidget* widget) const {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QWidget* control = m_rows[i].control;
        if (widget && (widget == control || control->isAncestorOf(widget)))
            return static_cast<int>(i);
    }
    return -1;
}

void CRecordForm::LeaveViewing() {
    if (!m_viewing)
        return;
    m_viewing = false;
    for (CRow& row : m_rows) {
        if (auto* field = dynamic_cast<CFieldControl*>(row.control))
            field->SetReadOnlyFlag(false);
        row.control->update();
    }
}

// --- Loading -------------------------------------------------------------

void CRecordForm::LoadRecord() {
    if (!m_db)
        return;
    if (m_newRecord)
        LeaveViewing();
    for (CRow& row : m_rows)
        LoadRow(row);
    if (!m_rows.empty())
        m_rows.front().control->setFocus(Qt::OtherFocusReason);
}

void CRecordForm::LoadRow(CRow& row) {
    const CTBLColumn* column = m_db->GetColumn(row.field);
    // Check states, day counts and seconds come from the stored value;
    // the other types show their display text.
    std::u16string stored;
    std::u16string shown;
    if (!m_newRecord) {
        m_db->GetFieldValue(row.field, stored, false);
        if (row.type != kFieldCheckbox && row.type != kFieldDate && row.type != kFieldTime)
            m_db->GetFieldValue(row.field, shown, true);
    }
    CFieldControls::LoadControl(row.control, row.type, column, stored, shown, m_newRecord,
                                row.extraEntry);
    row.loaded = !m_newRecord;
    row.storedText = stored;
    row.shownValue = ValueText(row);
    row.loadedValue = row.loaded ? row.shownValue : std::u16string();
}

bool CRecordForm::IsModified() const {
    for (const CRow& row : m_rows) {
        if (ValueText(row) != row.shownValue)
            return true;
    }
    return false;
}

// --- Committing ----------------------------------------------------------

std::u16string CRecordForm::ValueText(const CRow& row) const {
    return CFieldControls::ControlValue(row.control, row.type);
}

QString CRecordForm::Unstorable(const CCodePage& codePage, std::u16string_view text) {
    return CFieldControls::Unstorable(codePage, text);
}

bool CRecordForm::CommitRecord() {
    m_commitRefused = false;
    if (!m_db)
        return false;
    std::vector<std::u16string> values(static_cast<size_t>(m_db->GetColumnCount()));
    for (CRow& row : m_rows) {
        CFieldControls::Reformat(row.control, row.type);
        std::u16string value = ValueText(row);
        if (row.loaded && value == row.loadedValue) {
            value = row.storedText;  // untouched: the stored text as it was
        } else if (m_newRecord && row.type == kFieldText && !value.empty()) {
            const CTBLColumn* column = m_db->GetColumn(row.field);
            const auto* options = column ? column->OptionsAs<CTextOptions>() : nullptr;
            if (options && options->m_autoCapitalize != 0)
                value[0] = ToUpperChar(value[0]);
        }
        if (static_cast<size_t>(row.field) < values.size())
            values[static_cast<size_t>(row.field)] = std::move(value);
    }
    // A character the code page cannot hold would be stored as "?": the
    // user changes it first.
    for (const CRow& row : m_rows) {
        if (static_cast<size_t>(row.field) >= values.size())
            continue;
        if (CFieldControls::CheckStorable(*m_db, row.field, values[static_cast<size_t>(row.field)],
                                          this))
            continue;
        m_commitRefused = true;
        if (row.control)
            row.control->setFocus();
        return false;
    }
    CRecordBuffer record = m_db->BuildRecord(values);
    const CStatus stored =
        m_newRecord ? m_db->AddRecord(std::move(record)) : m_db->ReplaceRecord(std::move(record));
    if (!stored.IsOk()) {
        m_commitRefused = true;
        ShowMessage(this, CStatusText::Message(stored));
        return false;
    }
    if (m_newRecord) {
        // Each appended record takes the next value of its Sequence fields.
        for (const CRow& row : m_rows) {
            if (row.type != kFieldSequence)
                continue;
            if (const auto* options = m_db->GetColumn(row.field)->OptionsAs<CSequenceOptions>()) {
                CSequenceOptions next = *options;
                next.m_nextValue = static_cast<int32_t>(static_cast<uint32_t>(next.m_nextValue) +
                                                        static_cast<uint32_t>(next.m_increment));
                m_db->SetColumnOptions(row.field, next).IgnoreError();  // same type: cannot fail
            }
        }
    } else {
        // What is stored now is what a further commit keeps when untouched.
        for (CRow& row : m_rows) {
            row.storedText = values[static_cast<size_t>(row.field)];
            row.loadedValue = ValueText(row);
        }
    }
    for (CRow& row : m_rows)
        row.shownValue = ValueText(row);
    return true;
}

// --- Messages, focus and scrolling ---------------------------------------

bool CRecordForm::event(QEvent* event) {
    if (event->type() == CFieldMessage::Type()) {
        auto* message = static_cast<CFieldMessage*>(event);
        HandleFieldMessage(message->Message(), message->Control());
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool CRecordForm::viewportEvent(QEvent* event) {
    if (event->type() == CFieldMessage::Type()) {
        auto* message = static_cast<CFieldMessage*>(event);
        HandleFieldMessage(message->Message(), message->Control());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CRecordForm::HandleFieldMessage(int message, QWidget* control) {
    switch (message) {
        case UWM_LEAVE_VIEWING:
            LeaveViewing();
            break;
        case UWM_NEXT_FIELD:
        case UWM_PREV_FIELD: {
            const int step = message == UWM_NEXT_FIELD ? 1 : -1;
            if (m_viewing) {
                ScrollTo(ScrollPosition() + step * kLineStep);
            } else {
                m_keyMove = true;
                MoveFocus(step);
            }
            break;
        }
        case UWM_SHOW_FIELD:
            ScrollIntoView(control);
            break;
        case UWM_RAISE_INPUT_PANEL:
            RaiseInputPanel();
            break;
        default:
            break;
    }
}

void CRecordForm::MoveFocus(int step) {
    if (m_rows.empty())
        return;
    const int n = static_cast<int>(m_rows.size());
    const int current = RowOf(window()->focusWidget());
    // The first and the last field are ends: the focus does not wrap round
    // to a field the user cannot see.
    const int next = current < 0 ? 0 : current + step;
    if (next < 0 || next >= n) {
        ScrollIntoView(m_rows[static_cast<size_t>(current)].control);
        return;
    }
    m_rows[static_cast<size_t>(next)].control->setFocus(step > 0 ? Qt::TabFocusReason
                                                                 : Qt::BacktabFocusReason);
}

void CRecordForm::ScrollIntoView(QWidget* control) {
    if (!control)
        control = window()->focusWidget();
    const int index = RowOf(control);
    if (index >= 0) {
        const QWidget* w = m_rows[static_cast<size_t>(index)].control;
        const QRect r = w->geometry();
        if (!viewport()->rect().contains(r))
            ScrollTo(ScrollPosition() + r.top());
    }
    m_keyMove = false;
}

void CRecordForm::RaiseInputPanel() {
    if (m_rows.empty())
        return;
    switch (m_rows.front().type) {
        case kFieldText:
        case kFieldNumber:
        case kFieldSequence:
        case kFieldPhone:
        case kFieldEMail:
        case kFieldWebUrl:
            if (m_newRecord || !m_viewing) {
                IInputPanel& panel = CPlatformServices::Current().InputPanel();
                panel.Hide();
                panel.Show();
            }
            break;
        default:
            break;
    }
}

void CRecordForm::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int w = viewport()->width();
    if (w != m_laidOutWidth) {
        for (CRow& row : m_rows)
            PlaceRow(row, w);
        m_laidOutWidth = w;
    }
    if (!m_initialised)
        return;
    const int remembered = ScrollPosition();
    if (!m_keyMove)
        ScrollTo(0);
    ApplyScrollRange();
    if (!m_keyMove)
        ScrollTo(remembered);
}

}  // namespace tabellan
