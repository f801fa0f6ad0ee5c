#pragma once

#include <QString>
#include <string>
#include <string_view>

class QFont;
class QWidget;

namespace tabellan {

class CCodePage;
class CTBLColumn;
class CTBLDatabase;

// The typed control of one field, as the record form and the record list's
// in-place editing use it: making the control for a field's type, loading a
// value into it, reading its value back in the stored form of the type, and
// the check a value passes before it is stored.
//
//   Text      multi-line edit       Number, Sequence   number edit
//   Checkbox  owner-drawn box       Date, Time         picker that can hold no value
//   List      drop-down list (an empty entry first, then the items)
//   Phone     phone edit            E-Mail, Web URL    field edit
//
// The controls are the program's own (CFieldControl); their flags are the
// caller's.
class CFieldControls {
public:
    // A new control for field `field` of `db` (REQUIRES: the field exists),
    // a child of `parent`. `viewing` gives the pickers the read-only
    // colours; `listRows` is how many rows a List's drop-down shows.
    static QWidget* MakeControl(const CTBLDatabase& db, int field, QWidget* parent, bool viewing,
                                int listRows, const QFont& font);

    // Shows a value: check states, day counts and seconds from `stored`,
    // the other types their display text `shown`; for a new record
    // (`newRecord`) the defaults of `column`'s options instead. A List value
    // that is not among the items is added as an extra last entry, so that
    // it is seen and kept; `extraEntry` says whether the control has one
    // (in: from an earlier load, which goes; out: now).
    static void LoadControl(QWidget* control, int type, const CTBLColumn* column,
                            const std::u16string& stored, const std::u16string& shown,
                            bool newRecord, bool& extraEntry);

    // The control's value in the stored form of its type.
    static std::u16string ControlValue(const QWidget* control, int type);
    // Brings a phone edit's text into its display form before it is read
    // (nothing for other types).
    static void Reformat(QWidget* control, int type);

    // The characters of `text` that `codePage` cannot store, each once, in
    // order, as "ÿ", "Ω" (empty when it can store all).
    static QString Unstorable(const CCodePage& codePage, std::u16string_view text);
    // True when `value` can be stored in field `field` of `db`; otherwise
    // says why in a message over `parent` ("The field "…" cannot hold …").
    static bool CheckStorable(const CTBLDatabase& db, int field, std::u16string_view value,
                              QWidget* parent);
};

}  // namespace tabellan
