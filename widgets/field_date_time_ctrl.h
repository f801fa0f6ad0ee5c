#pragma once

#include <cstdint>
#include <optional>

#include <QDateTimeEdit>

#include "widgets/field_control.h"

class QCheckBox;

namespace tabellan {

// The program's date or time picker, with the flags of CFieldControl. It can
// also hold no value: with SetShowNone(true) a check box at its left says
// whether it holds one (unchecked: no date or no time, the value greyed);
// any change the user makes to the value checks it again.
//
// A date picker shows the locale's short date format with a four-digit year
// and drops down a calendar; a time picker shows "hh:mm AP" (hours and
// minutes; seconds are always 0).
//
// Getting the focus hides the input panel and posts UWM_SHOW_FIELD to the
// parent. While read-only a tap only asks the parent to leave the viewing
// state and takes the focus (nothing opens), and no key changes the value.
// With the hardware-keys flag, Up and Down send UWM_PREV_FIELD /
// UWM_NEXT_FIELD without a control.
//
// Date flag (the record form's Date rows): the picker remembers whether its
// last known value held a date (at creation it counts as holding one) and
// reports each change of that to the IDatedFieldCounter that is its
// top-level window, through UpdateDatedFieldCount(). User changes do this
// by themselves; whoever sets the value calls it afterwards.
class CFieldDateTimeCtrl : public QDateTimeEdit, public CFieldControl {
    Q_OBJECT
public:
    enum EKind { kDate, kTime };

    // The stored forms of Date and Time values and the picker's values:
    // days from 1 January 1904 and seconds after midnight (whole minutes).
    // A day outside the years 1 to 9999 has no QDate. The time of a value
    // is its remainder modulo one day.
    static std::optional<QDate> DateFromDays(int64_t days);
    static int64_t DaysFromDate(const QDate& date);
    static QTime TimeFromSeconds(int64_t seconds);
    static int SecondsFromTime(const QTime& time);

    explicit CFieldDateTimeCtrl(EKind kind, QWidget* parent = nullptr);

    EKind Kind() const { return m_kind; }

    bool ShowNone() const { return m_showNone; }
    void SetShowNone(bool on);

    // False only when the picker shows no value.
    bool HasValue() const;
    // The date (kDate) or time (kTime) held, or nothing. Setting a value
    // does not report to the counter and emits no ValueChangedByUser().
    std::optional<QDate> DateValue() const;
    void SetDateValue(std::optional<QDate> date);
    std::optional<QTime> TimeValue() const;
    void SetTimeValue(std::optional<QTime> time);

    // Shows values as the database's list does: "11/15/1969" or, with long
    // dates, "November 15, 1969"; times as "11:27 am".
    void SetDatabaseFormat(bool longDates);

    bool DateFlag() const { return m_dateFlag; }
    void SetDateFlag(bool on) { m_dateFlag = on; }
    // With the date flag: reads the value and, when it now holds a valid
    // date and did not before (or the other way), reports +1 (or -1) to the
    // top-level window's IDatedFieldCounter; then remembers the value.
    void UpdateDatedFieldCount();

    // Colours of the drop-down calendar (date pickers).
    void SetDropDownColours(const QColor& background, const QColor& text);

signals:
    // The user changed the value, or whether there is one.
    void ValueChangedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ReadOnlyChanged() override;
    bool UsesVerticalKey(int key) const override;
    bool focusNextPrevChild(bool next) override;

private:
    void OnUserChange();
    void ShowHasValue();
    void PlaceCheck();
    bool HoldsValidDate() const;

    EKind m_kind;
    QCheckBox* m_noneCheck = nullptr;
    bool m_showNone = false;
    bool m_dateFlag = false;
    bool m_rememberedValid = true;
    int m_settingValue = 0;
};

}  // namespace tabellan
