/*
 * Picks the control class for a field's type and supplies the behaviour that controls share unless
 * they override it. A new control is filled by Load or LoadNew and read through Value or Commit;
 * for a new record, CheckAppend comes before storing and Appended after it. UnstorableMessage
 * stands apart from any control and checks a value against the database's code page.
 */
#include "editing/typed_control.h"

#include <QCoreApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "code_page.h"
#include "editing/checkbox_control.h"
#include "editing/date_control.h"
#include "editing/e_mail_control.h"
#include "editing/list_control.h"
#include "editing/number_control.h"
#include "editing/phone_control.h"
#include "editing/sequence_control.h"
#include "editing/text_control.h"
#include "editing/time_control.h"
#include "editing/web_url_control.h"
#include "field_options.h"
#include "tbl_database.h"
#include "widgets/field_control.h"

namespace tabellan {

CTypedControl* CTypedControl::Make(const CTBLDatabase& db, int field, QWidget* parent,
                                   const CLook& look) {
    const CTBLColumn& column = *db.Columns().GetColumn(field);
    switch (column.GetType()) {
        case kFieldNumber:
            return new CNumberControl(parent, look);
        case kFieldSequence:
            return new CSequenceControl(parent, look);
        case kFieldCheckbox:
            return new CCheckboxControl(parent);
        case kFieldDate:
            return new CDateControl(db, parent, look);
        case kFieldTime:
            return new CTimeControl(db, parent, look);
        case kFieldList:
            return new CListControl(column, parent, look);
        case kFieldPhone:
            return new CPhoneControl(parent, look);
        case kFieldEMail:
            return new CEMailControl(parent, look);
        case kFieldWebUrl:
            return new CWebUrlControl(parent, look);
        // Text fields come here, as does any type without a case above.
        default:
            return new CTextControl(parent, look);
    }
}

CTypedControl* CTypedControl::Of(QWidget* widget) {
    // The widget and this interface are separate bases of one object, so the cast goes sideways
    // and needs the run-time type. A null widget, or one that is no typed control, gives null.
    return dynamic_cast<CTypedControl*>(widget);
}

QWidget* CTypedControl::AsWidget() const {
    // This class is not itself a QWidget; the widget is reached through the CFieldControl given to
    // the constructor.
    return m_self->Widget();
}

QString CTypedControl::UnstorableMessage(const CTBLDatabase& db, int field,
                                         std::u16string_view value) {
    const CCodePage& codePage = db.CodePage();
    // Named, so that a look-alike ("Ε", Greek) is told from "E".
    QStringList found;
    for (const std::string& character : codePage.UnstorableCharacters(value))
        found << QString::fromStdString(character);
    // The empty string is the "can be stored" answer, so it must be returned before any message is
    // built.
    if (found.isEmpty())
        return {};
    const CTBLColumn* column = db.Columns().GetColumn(field);
    // The three texts go into one arg() call, which fills the places in a single pass. With
    // chained calls, a field named "Share %2" would have its own "%2" replaced by the next
    // argument.
    return QCoreApplication::translate("CRecordForm",
                                       "The field \"%1\" cannot hold %2: the database's code "
                                       "page (%3) has no place for them. Change them to store "
                                       "the record.")
        .arg(column ? QString::fromStdU16String(column->GetName()) : QString(),
             found.join(QStringLiteral(", ")), QString::fromStdString(codePage.Name()));
}

void CTypedControl::LoadNew(const CTBLColumn& column) {
    const std::u16string value = column.NewRecordValue();
    // The value goes in as both arguments because controls differ in which one they read: a time
    // control takes the first, a text control the second.
    Load(value, value);
}

std::u16string CTypedControl::Commit(const CTBLColumn& /*column*/, bool /*newRecord*/) {
    // The call is virtual, so a control that overrides only Value() commits its own value.
    return Value();
}

CStatus CTypedControl::CheckAppend(const CTBLColumn& /*column*/) const {
    return CStatus::Ok();
}

void CTypedControl::Appended(CTBLDatabase& /*db*/, int /*field*/) {}

void CTypedControl::Place(const QRect& area, int /*linkLeft*/) {
    // Without a link button the control takes the whole area, so the link position is ignored.
    AsWidget()->setGeometry(area);
}

CLinkButton* CTypedControl::MakeLink(QWidget* /*parent*/, const QString& /*fieldName*/) {
    return nullptr;
}

}  // namespace tabellan
