/*
 * Implements a date or time picker that can also be empty and can be locked for viewing. The value
 * stays in QDateTimeEdit, while a check box laid over its line edit says whether that value
 * counts. User changes arrive through the signals of the box and the picker and end in
 * OnUserChange(), which updates the window's count of dated fields and then emits the signal.
 * Setters raise m_settingValue meanwhile, so their changes are not taken for the user's. Read-only
 * input is stopped in the event handlers and, for the two child widgets, in the event filter.
 */
#include "widgets/field_date_time_ctrl.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>

#include "calendar.h"
#include "value_text.h"
#include "widgets/dated_field_counter.h"

namespace tabellan {

std::optional<QDate> CFieldDateTimeCtrl::DateFromDays(int64_t days) {
    const CCivilDate c = CivilFromDays1904(days);
    // Checked before the year is narrowed to int. Day 0 is 1 January 1904 and passes.
    if (c.year < 1 || c.year > 9999)
        return std::nullopt;
    const QDate date(static_cast<int>(c.year), c.month, c.day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

int64_t CFieldDateTimeCtrl::DaysFromDate(const QDate& date) {
    return DaysFromCivil1904(date.year(), date.month(), date.day());
}

QTime CFieldDateTimeCtrl::TimeFromSeconds(int64_t seconds) {
    // The second remainder brings negative input into the day: -60 becomes 86340, which is 23:59.
    // Odd seconds are dropped, so 90061 gives 01:01.
    const int64_t s = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return QTime(static_cast<int>(s / 3600), static_cast<int>((s / 60) % 60));
}

int CFieldDateTimeCtrl::SecondsFromTime(const QTime& time) {
    // 11:27 gives (11 * 60 + 27) * 60 = 41220.
    return (time.hour() * 60 + time.minute()) * 60;
}

namespace {

// The locale's short date format, with a four-digit year so that no
// century is guessed while typing.
QString ShortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // "M/d/yy" becomes "M/d/yyyy". Without the test, a format that already has "yyyy" would end up
    // with eight letters, as each "yy" is doubled.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// RAII guard for changes made by the program rather than the user.
class CSettingScope {
public:
    // A depth instead of a bool lets scopes nest: the inner one ending does not unmark the outer.
    // The counter must outlive the guard.
    explicit CSettingScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~CSettingScope() { --m_depth; }
    CSettingScope(const CSettingScope&) = delete;
    CSettingScope& operator=(const CSettingScope&) = delete;

private:
    int& m_depth;
};

}  // namespace

CFieldDateTimeCtrl::CFieldDateTimeCtrl(EKind kind, QWidget* parent)
    : QDateTimeEdit(parent), CFieldControl(this), m_kind(kind) {
    // The device's picker range begins in 1601.
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    if (kind == kDate) {
        setDisplayFormat(ShortDateFormat());
        setCalendarPopup(true);
        setDate(QDate::currentDate());
    } else {
        setDisplayFormat(QStringLiteral("hh:mm AP"));
        setTime(QTime(0, 0));
    }
    m_noneCheck = new QCheckBox(this);
    // Ticked: the field holds a value; cleared: none.
    m_noneCheck->setAccessibleName(kind == kDate ? tr("Has a date") : tr("Has a time"));
    // Keeps the keyboard focus on the picker when the box is clicked.
    m_noneCheck->setFocusPolicy(Qt::NoFocus);
    m_noneCheck->setChecked(true);
    m_noneCheck->hide();
    // Mouse events go to these children first, so the picker must filter them to keep its
    // read-only rule.
    m_noneCheck->installEventFilter(this);
    lineEdit()->installEventFilter(this);
    // clicked() is not emitted by setChecked(), so ticks set by the program are not reported as
    // the user's.
    connect(m_noneCheck, &QCheckBox::clicked, this, [this] {
        ShowHasValue();
        OnUserChange();
    });
    // Connected after the initial value is set, so that one is not reported. Later, a plain
    // setDate() or setTime() outside a CSettingScope counts as a user change; use SetDateValue()
    // or SetTimeValue() instead.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (m_settingValue)
            return;
        if (m_showNone && !m_noneCheck->isChecked()) {
            m_noneCheck->setChecked(true);  // picking a value gives one
            ShowHasValue();
        }
        OnUserChange();
    });
}

void CFieldDateTimeCtrl::SetShowNone(bool on) {
    m_showNone = on;
    m_noneCheck->setVisible(on);
    // Ticked again so that the picker starts with a value if the box is shown later.
    if (!on)
        m_noneCheck->setChecked(true);
    PlaceCheck();
    ShowHasValue();
}

bool CFieldDateTimeCtrl::HasValue() const {
    return !m_showNone || m_noneCheck->isChecked();
}

std::optional<QDate> CFieldDateTimeCtrl::DateValue() const {
    if (!HasValue())
        return std::nullopt;
    return date();
}

std::optional<QTime> CFieldDateTimeCtrl::TimeValue() const {
    if (!HasValue())
        return std::nullopt;
    return time();
}

void CFieldDateTimeCtrl::SetDateValue(std::optional<QDate> value) {
    CSettingScope scope(m_settingValue);
    // A date outside the picker's range, such as one in 1500, is treated like no date. The cleared
    // tick means "no value" only while SetShowNone(true) is in force.
    if (value && value->isValid() && *value >= minimumDate() && *value <= maximumDate()) {
        setDate(*value);
        m_noneCheck->setChecked(true);
    } else {
        m_noneCheck->setChecked(false);
    }
    ShowHasValue();
}

void CFieldDateTimeCtrl::SetTimeValue(std::optional<QTime> value) {
    CSettingScope scope(m_settingValue);
    if (value && value->isValid()) {
        // Seconds are cut off to keep the value in whole minutes.
        setTime(QTime(value->hour(), value->minute()));
        m_noneCheck->setChecked(true);
    } else {
        m_noneCheck->setChecked(false);
    }
    ShowHasValue();
}

bool CFieldDateTimeCtrl::HoldsValidDate() const {
    return HasValue() && date().isValid();
}

void CFieldDateTimeCtrl::UpdateDatedFieldCount() {
    if (!m_dateFlag)
        return;
    const bool valid = HoldsValidDate();
    // Only a change is reported: a new picker that is emptied sends -1 once, and a second call
    // sends nothing.
    if (valid != m_rememberedValid) {
        if (auto* counter = dynamic_cast<IDatedFieldCounter*>(window()))
            counter->AdjustDatedFieldCount(valid ? 1 : -1);
    }
    // Remembered even if the window is no counter, so that change is not reported later.
    m_rememberedValid = valid;
}

void CFieldDateTimeCtrl::SetDropDownColours(const QColor& background, const QColor& text) {
    // Null without a calendar popup, as in a time picker.
    if (QCalendarWidget* calendar = calendarWidget()) {
        QPalette p = calendar->palette();
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::WindowText, text);
        calendar->setPalette(p);
    }
}

void CFieldDateTimeCtrl::OnUserChange() {
    // The count is brought up to date first, so slots of the signal already see the new number.
    UpdateDatedFieldCount();
    emit ValueChangedByUser();
}

void CFieldDateTimeCtrl::ShowHasValue() {
    // No value: the text is greyed, as the device's picker shows it.
    QPalette p = palette();
    // Colours are read from the picker's palette but set on the line edit, so the normal text
    // colour is still there when a value returns.
    p.setColor(QPalette::Text, HasValue() ? palette().color(QPalette::Active, QPalette::Text)
                                          : palette().color(QPalette::Disabled, QPalette::Text));
    lineEdit()->setPalette(p);
}

void CFieldDateTimeCtrl::PlaceCheck() {
    if (!m_showNone) {
        lineEdit()->setTextMargins(0, 0, 0, 0);
        return;
    }
    const QSize size = m_noneCheck->sizeHint();
    const QRect edit = lineEdit()->geometry();
    // The box is a child of the picker, beside the line edit, so it needs raise() and the text
    // needs a margin. A 16 x 16 box in a picker 24 high sits at y = 4 with a margin of 18.
    m_noneCheck->setGeometry(edit.left() + 1, (height() - size.height()) / 2, size.width(),
                             size.height());
    m_noneCheck->raise();
    lineEdit()->setTextMargins(size.width() + 2, 0, 0, 0);
}

bool CFieldDateTimeCtrl::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_noneCheck || watched == lineEdit()) && ReadOnlyFlag()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                LeaveViewingAndFocus();
                // Consumed, so the tap neither toggles the box nor moves the caret.
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                return true;
            default:
                break;
        }
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void CFieldDateTimeCtrl::focusInEvent(QFocusEvent* event) {
    // Takes the present state as the base for later comparisons, without reporting it.
    if (m_dateFlag)
        m_rememberedValid = HoldsValidDate();
    QDateTimeEdit::focusInEvent(event);
    HideInputPanel();
    PostShowField();
}

void CFieldDateTimeCtrl::mousePressEvent(QMouseEvent* event) {
    // Returning before the base class keeps the calendar closed and the value unstepped.
    if (ReadOnlyFlag()) {
        LeaveViewingAndFocus();
        event->accept();
        return;
    }
    QDateTimeEdit::mousePressEvent(event);
}

void CFieldDateTimeCtrl::SetDatabaseFormat(bool longDates) {
    // The database's texts are English whatever the desktop's language.
    setLocale(QLocale::c());
    if (m_kind == kDate)
        setDisplayFormat(longDates ? QStringLiteral("MMMM dd, yyyy")
                                   : QStringLiteral("MM/dd/yyyy"));
    else
        setDisplayFormat(QStringLiteral("hh:mm ap"));
    PlaceCheck();
}

bool CFieldDateTimeCtrl::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go to the next or previous control, not to the next
    // section (Left and Right move between sections).
    return QWidget::focusNextPrevChild(next);
}

bool CFieldDateTimeCtrl::UsesVerticalKey(int) const {
    // Up and Down step the section under the caret while there is a value.
    return HasValue();
}

void CFieldDateTimeCtrl::keyPressEvent(QKeyEvent* event) {
    if (HandleViewingKey(event) || HandleHardwareKey(event, false))
        return;
    // The flag is read again here: a typed character goes in if the parent cleared it on
    // UWM_LEAVE_VIEWING, and is swallowed otherwise.
    if (ReadOnlyFlag()) {
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void CFieldDateTimeCtrl::wheelEvent(QWheelEvent* event) {
    if (ReadOnlyFlag()) {
        // Ignored rather than accepted, so the wheel can still scroll a parent.
        event->ignore();
        return;
    }
    QDateTimeEdit::wheelEvent(event);
}

void CFieldDateTimeCtrl::resizeEvent(QResizeEvent* event) {
    // The base class lays out the line edit, whose geometry PlaceCheck() reads.
    QDateTimeEdit::resizeEvent(event);
    PlaceCheck();
}

void CFieldDateTimeCtrl::ReadOnlyChanged() {
    CFieldControl::ReadOnlyChanged();
    setReadOnly(ReadOnlyFlag());
    // Must follow the palette change above, because it copies the picker's new colours to the line
    // edit.
    ShowHasValue();
}

}  // namespace tabellan
