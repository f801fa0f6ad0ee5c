#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "status.h"

class QRect;
class QWidget;

namespace tabellan {

class CFieldControl;
class CLinkButton;
class CPhoneDialer;
class CTBLColumn;
class CTBLDatabase;

// The control of one field as the record form and the record list's
// in-place editing use it, one class per field type:
//
//   Text      CTextControl      multi-line edit
//   Number    CNumberControl    number edit
//   Sequence  CSequenceControl  number edit, a new record's next value
//   Checkbox  CCheckboxControl  owner-drawn box
//   Date      CDateControl      picker that can hold no date
//   Time      CTimeControl      picker that can hold no time
//   List      CListControl      drop-down list (an empty entry first, then the items)
//   Phone     CPhoneControl     phone edit and a link button that dials
//   E-Mail    CEMailControl     field edit and a link button that writes
//   Web URL   CWebUrlControl    field edit and a link button that opens
//
// Each class is its widget (one of the program's own controls, whose flags
// are the caller's) and this interface: loading a value, reading it back in
// the stored form of the type, committing it, and the shape of its row in
// the form. Make() is the one place that picks the class.
class CTypedControl {
public:
    // How a control is made: `viewing` gives the pickers the read-only
    // colours of their drop-downs, `listRows` is how many rows a List's
    // drop-down shows, `font` the font of the edits.
    struct CLook {
        bool viewing = false;
        int listRows = 8;
        QFont font;
        // The run's dialer, for the Dial link of a Phone field; none
        // without it. Not owned.
        CPhoneDialer* dialer = nullptr;
    };

    // A new control for field `field` of `db`, a child of `parent` (which
    // owns it). REQUIRES: the field exists.
    static CTypedControl* Make(const CTBLDatabase& db, int field, QWidget* parent,
                               const CLook& look);
    // The typed control that `widget` is, or null.
    static CTypedControl* Of(QWidget* widget);

    // Why `value` cannot be stored in field `field` of `db` ("The field "…"
    // cannot hold …"), or empty when it can.
    static QString UnstorableMessage(const CTBLDatabase& db, int field, std::u16string_view value);

    virtual ~CTypedControl() = default;
    CTypedControl(const CTypedControl&) = delete;
    CTypedControl& operator=(const CTypedControl&) = delete;

    // The control as a widget, and its flags.
    QWidget* AsWidget() const;
    CFieldControl& Flags() const { return *m_self; }

    // Shows the value of an existing record: check states, day counts and
    // seconds come from `stored`, the other types show their display text
    // `shown`.
    virtual void Load(const std::u16string& stored, const std::u16string& shown) = 0;
    // Shows a new record's value for `column` (CTBLColumn::NewRecordValue:
    // a Sequence's next number, the defaults its options ask for).
    void LoadNew(const CTBLColumn& column);
    // The value in the stored form of the type, as the control shows it.
    virtual std::u16string Value() const = 0;
    // The value a commit stores (Value(), after the control has brought
    // its text into shape), for a new record when `newRecord`.
    virtual std::u16string Commit(const CTBLColumn& column, bool newRecord);

    // Appending a new record: why the field's options refuse it (a Sequence
    // at the end of its range), checked before anything is stored; and the
    // change of the options once it is stored (a Sequence's next value
    // moves on). Nothing for the other types.
    virtual CStatus CheckAppend(const CTBLColumn& column) const;
    virtual void Appended(CTBLDatabase& db, int field);

    // The row in the form: a multi-line control has a tall row and label;
    // a control that takes typed text raises the input panel when it is
    // the first. Place() puts the control into `area` (the control column
    // of its row, as high as the row), and its link button, if it has
    // one, at `linkLeft`, the control then ending 1 pixel before it.
    virtual bool MultiLine() const { return false; }
    virtual bool TakesTypedText() const { return true; }
    virtual void Place(const QRect& area, int linkLeft);
    // The link button of the row, made by MakeLink as a child of `parent`
    // and named for screen readers after `fieldName`; null for the types
    // without one (and a Phone where no call can be placed).
    virtual CLinkButton* MakeLink(QWidget* parent, const QString& fieldName);
    virtual CLinkButton* Link() const { return nullptr; }

protected:
    // REQUIRES: `self` is the control that derives from this class.
    explicit CTypedControl(CFieldControl* self) : m_self(self) {}

private:
    CFieldControl* m_self;
};

}  // namespace tabellan
