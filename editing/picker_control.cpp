/*
 * The constructor does all the work: it takes the format and the viewing colours once, from the
 * database and look as they are then.
 */
#include "editing/picker_control.h"

#include "tbl_database.h"

namespace tabellan {

CPickerControl::CPickerControl(EKind kind, const CTBLDatabase& db, QWidget* parent,
                               const CLook& look)
    : CFieldDateTimeCtrl(kind, parent), CTypedControl(this) {
    SetDatabaseFormat(db.Info().GetLongDates());
    SetShowNone(true);
    SetDateFlag(kind == kDate);
    if (look.viewing)
        SetDropDownColours(CFieldControl::ReadOnlyColour(), Qt::black);
}

}  // namespace tabellan
