/*
 * Builds a scrolling column of field rows, fills them from a record and writes them back. The
 * order is SetDatabase, one AddRow per field, SetUpScrollRange, then LoadRecord. Loading keeps a
 * copy of what each control returned; CommitRecord compares against it to preserve untouched
 * stored text, and IsModified to detect edits. Key and focus messages arrive through event or
 * viewportEvent and meet in HandleFieldMessage, which acts on the shared viewing state and scroll
 * position.
 */
#include "editing/record_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include "editing/link_button.h"
#include "editing/phone_dialer.h"
#include "editing/typed_control.h"
#include "platform/input_panel.h"
#include "platform/platform_services.h"
#include "platform/program_fonts.h"
#include "platform/status_text.h"
#include "tbl_database.h"
#include "widgets/field_control.h"
#include "widgets/field_message.h"
#include "widgets/touch_targets.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

namespace {

// In a form 240 wide, the control area starts at 79 and is 240 - 18 - 79 = 143 wide, ending at
// 222, and a link button starts at 202.
constexpr int kControlLeft = 79;
constexpr int kRightMargin = 18;     // control right edge W - 18
constexpr int kLinkLeftMargin = 38;  // link button left edge W - 38
constexpr int kLabelLeft = 2;
constexpr int kLabelWidth = 73;  // 2 … 75
constexpr int kLabelHeight = 15;
constexpr int kTextLabelWidth = 75;
constexpr int kTextLabelHeight = 57;

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

}  // namespace

// m_ownDialer must stay declared before m_dialer, because members are initialised in declaration
// order and m_dialer takes its pointer.
CRecordForm::CRecordForm(QWidget* parent)
    : QAbstractScrollArea(parent),
      m_ownDialer(std::make_unique<CPhoneDialer>()),
      m_dialer(m_ownDialer.get()),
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
    m_viewing = db ? !db->Info().GetEditOnSelect() : true;
}

void CRecordForm::AddRow(int field) {
    // An unknown column adds nothing: the row position and the control id stay as they were.
    const CTBLColumn* column = m_db->Columns().GetColumn(field);
    if (!column)
        return;
    CRow row;
    row.field = field;
    row.y = m_rowPos;
    QWidget* page = viewport();
    const QString name = Q(column->GetName());

    // A long field name wraps, its lines apart.
    row.label = new CWrappedLabel(name, page);
    row.label->setObjectName(QString::number(kLabelId));
    row.label->setFont(m_labelFont);
    row.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CTypedControl::CLook look;
    look.viewing = m_viewing;
    // At the normal row height this gives 100 / 23 = 4 list rows; the lower bound keeps at least
    // one when rows are taller than the drop height.
    look.listRows = qMax(1, kListDropHeight / m_rowHeight);
    look.font = m_labelFont;
    look.dialer = m_dialer;
    row.control = CTypedControl::Make(*m_db, field, page, look);
    // Link ids advance only when a button is made, so they count links and not rows.
    if (CLinkButton* link = row.control->MakeLink(page, name))
        link->setObjectName(QString::number(m_nextLinkId++));
    QWidget* control = row.control->AsWidget();
    control->setObjectName(QString::number(m_nextControlId));
    control->setFocusPolicy(Qt::StrongFocus);
    control->setAccessibleName(name);
    row.control->Flags().SetReadOnlyFlag(m_viewing);
    row.control->Flags().SetHardwareKeysFlag(true);
    // Chains each control to the one before it, so Tab follows the order of the AddRow calls.
    if (m_previousControl)
        QWidget::setTabOrder(m_previousControl, control);
    m_previousControl = control;

    const int height = row.control->MultiLine() ? kTextRowHeight : m_rowHeight;
    m_rows.push_back(row);
    // Places the copy held in m_rows. The width is remembered so that resizeEvent lays the rows
    // out again only when it differs.
    PlaceRow(m_rows.back(), viewport()->width());
    m_laidOutWidth = viewport()->width();
    for (QWidget* w :
         {static_cast<QWidget*>(row.label), control, static_cast<QWidget*>(row.control->Link())}) {
        if (w)
            w->show();
    }
    // The first row is at 3; after a row 23 high the next is at 28, and after a Text row there the
    // next is at 99.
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
    const bool multiLine = row.control->MultiLine();
    if (multiLine)
        row.label->setGeometry(x0 + kLabelLeft, y + 1, kTextLabelWidth, kTextLabelHeight);
    else  // beside the middle of a touch-sized row
        row.label->setGeometry(x0 + kLabelLeft, y + 1 + (m_rowHeight - kRowHeight) / 2, kLabelWidth,
                               kLabelHeight);
    const int height = multiLine ? kTextRowHeight : m_rowHeight;
    row.control->Place(QRect(x0 + kControlLeft, y, w - kRightMargin - kControlLeft, height),
                       x0 + w - kLinkLeftMargin);
}

void CRecordForm::SetUpScrollRange() {
    ApplyScrollRange();
    // From here on resizeEvent also maintains the scroll range; before this it only lays out rows.
    m_initialised = true;
    m_previousControl = nullptr;
}

void CRecordForm::ApplyScrollRange() {
    const int h = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(qMax(1, h));
    // Content 500 high in a view 200 high gives the range 0 to 300; content that fits gives 0 to
    // 0, so nothing scrolls.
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
    // Scrolling the viewport moves its child widgets too, which keeps them where PlaceRow would
    // put them for the new scroll position.
    viewport()->scroll(dx, dy);
}

QWidget* CRecordForm::FieldControl(int field) const {
    for (const CRow& row : m_rows) {
        if (row.field == field)
            return row.control->AsWidget();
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
            return row.control->Link();
    }
    return nullptr;
}

int CRecordForm::RowOf(const QWidget* widget) const {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QWidget* control = m_rows[i].control->AsWidget();
        // The focus may sit on a widget inside the control, so descendants count as part of the
        // row. A null widget matches no row.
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
        row.control->Flags().SetReadOnlyFlag(false);
        row.control->AsWidget()->update();
    }
}

// --- Loading -------------------------------------------------------------

void CRecordForm::LoadRecord() {
    if (!m_db)
        return;
    // A new record is there to be filled in, so the read-only flags are cleared before its
    // defaults are loaded.
    if (m_newRecord)
        LeaveViewing();
    for (CRow& row : m_rows)
        LoadRow(row);
    if (!m_rows.empty())
        m_rows.front().control->AsWidget()->setFocus(Qt::OtherFocusReason);
}

void CRecordForm::LoadRow(CRow& row) {
    std::u16string stored;
    if (m_newRecord) {
        row.control->LoadNew(*m_db->Columns().GetColumn(row.field));
    } else {
        std::u16string shown;
        m_db->Values().GetFieldValue(row.field, stored, false);
        m_db->Values().GetFieldValue(row.field, shown, true);
        row.control->Load(stored, shown);
    }
    row.loaded = !m_newRecord;
    row.storedText = stored;
    // Read back from the control and not taken from the record, because a control may return
    // something other than the stored text. Comparing its own output before and after tells
    // whether the user changed it.
    row.shownValue = row.control->Value();
    row.loadedValue = row.loaded ? row.shownValue : std::u16string();
}

bool CRecordForm::IsModified() const {
    for (const CRow& row : m_rows) {
        if (row.control->Value() != row.shownValue)
            return true;
    }
    return false;
}

// --- Committing ----------------------------------------------------------

CRecordForm::CCommit CRecordForm::CommitRecord() {
    if (!m_db)
        return {CCommit::EOutcome::kNoDatabase, {}, nullptr};
    auto refused = [](QString message, QWidget* focus) {
        return CCommit{CCommit::EOutcome::kRefused, std::move(message), focus};
    };
    // Indexed by column number, so a column without a row keeps an empty string.
    std::vector<std::u16string> values(static_cast<size_t>(m_db->Columns().GetColumnCount()));
    for (CRow& row : m_rows) {
        std::u16string value =
            row.control->Commit(*m_db->Columns().GetColumn(row.field), m_newRecord);
        // A Phone field showing 555-1234 and retyped as 5551234 gives the same value, so it too
        // keeps the old stored text. New records have loaded false and use the control's value.
        if (row.loaded && value == row.loadedValue)
            value = row.storedText;  // untouched: the stored text as it was
        if (static_cast<size_t>(row.field) < values.size())
            values[static_cast<size_t>(row.field)] = std::move(value);
    }
    // A character the code page cannot hold would be stored as "?": the
    // user changes it first.
    for (const CRow& row : m_rows) {
        // This check runs after every control has committed, so a refusal can leave texts
        // reformatted although nothing was stored. The first offending row is the one reported.
        if (static_cast<size_t>(row.field) >= values.size())
            continue;
        QString bad = CTypedControl::UnstorableMessage(*m_db, row.field,
                                                       values[static_cast<size_t>(row.field)]);
        if (!bad.isEmpty())
            return refused(std::move(bad), row.control->AsWidget());
    }
    if (m_newRecord) {
        for (const CRow& row : m_rows) {
            // Each control can refuse the append before the database is touched, and the refusing
            // one takes the focus.
            if (const CStatus can = row.control->CheckAppend(*m_db->Columns().GetColumn(row.field));
                !can.IsOk())
                return refused(CStatusText::Message(can), row.control->AsWidget());
        }
    }
    CRecordBuffer record = m_db->Changes().BuildRecord(values);
    const CStatus stored = m_newRecord ? m_db->Changes().AddRecord(std::move(record))
                                       : m_db->Changes().ReplaceRecord(std::move(record));
    // The database's refusal is not tied to a row here, so no control is named for the focus.
    if (!stored.IsOk())
        return refused(CStatusText::Message(stored), nullptr);
    if (m_newRecord) {
        // Runs only after AddRecord succeeded, so a refused record does not advance a Sequence
        // field.
        for (const CRow& row : m_rows)
            row.control->Appended(*m_db, row.field);
    } else {
        // What is stored now is what a further commit keeps when untouched.
        for (CRow& row : m_rows) {
            row.storedText = values[static_cast<size_t>(row.field)];
            row.loadedValue = row.control->Value();
        }
    }
    // Taken last in both cases, so IsModified returns false right after a successful commit.
    for (CRow& row : m_rows)
        row.shownValue = row.control->Value();
    return {};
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
    // The controls are children of the viewport; a message sent there arrives here instead of in
    // event, and both use the same handler.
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
                // Set before the focus moves and cleared by ScrollIntoView. A resize in between
                // then leaves the scroll position to that call.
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
    // With three rows and the focus on row 2, a step forward gives 3 and the focus stays. current
    // is never -1 here, since no focused row gives next 0, which exists.
    if (next < 0 || next >= n) {
        ScrollIntoView(m_rows[static_cast<size_t>(current)].control->AsWidget());
        return;
    }
    m_rows[static_cast<size_t>(next)].control->AsWidget()->setFocus(
        step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CRecordForm::ScrollIntoView(QWidget* control) {
    // Without a control in the message, the window's focus widget decides which row to show.
    if (!control)
        control = window()->focusWidget();
    const int index = RowOf(control);
    if (index >= 0) {
        const QWidget* w = m_rows[static_cast<size_t>(index)].control->AsWidget();
        const QRect r = w->geometry();
        // r is in viewport coordinates, so adding its top to the scroll position gives the
        // control's content position. Scrolled to 50 with a top of 210, the target is 260, which
        // puts the control at the top of the view unless the range ends earlier.
        if (!viewport()->rect().contains(r))
            ScrollTo(ScrollPosition() + r.top());
    }
    m_keyMove = false;
}

void CRecordForm::RaiseInputPanel() {
    // Only the first row is asked, as LoadRecord gives it the focus.
    if (m_rows.empty() || !m_rows.front().control->TakesTypedText())
        return;
    if (m_newRecord || !m_viewing) {
        IInputPanel& panel = CPlatformServices::Current().InputPanel();
        panel.Hide();
        panel.Show();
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
    // The rows go back to the top before the range changes, then return to the old position within
    // the new range. With content 500 high and a view growing from 200 to 350, a position of 280
    // becomes 150.
    const int remembered = ScrollPosition();
    if (!m_keyMove)
        ScrollTo(0);
    ApplyScrollRange();
    if (!m_keyMove)
        ScrollTo(remembered);
}

}  // namespace tabellan
