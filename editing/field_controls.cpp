/*
 * Turns the value of one field into a typed input control and back, with the field's type as the
 * switch in each direction. A control is made once for its type, loaded again for each value to
 * show, and read back as the text that is stored. The controls come and go as plain QWidget
 * pointers and are cast by type without a check, so the type passed when loading, reading or
 * reformatting must be the one the control was made with. Nothing is remembered here: the caller
 * keeps the control, its type and the extra-entry flag of a list. Before a value is stored, a
 * separate check compares its characters with the database's code page and reports those that do
 * not fit.
 */
#include "editing/field_controls.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <optional>

#include "calendar.h"
#include "code_page.h"
#include "editing/number_edit.h"
#include "editing/phone_edit.h"
#include "field_options.h"
#include "number_text.h"
#include "platform/message_box.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/field_edit.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

std::u16string U(const QString& s) {
    return s.toStdU16String();
}

}  // namespace

QWidget* CFieldControls::MakeControl(const CTBLDatabase& db, int field, QWidget* parent,
                                     bool viewing, int listRows, const QFont& font) {
    const CTBLColumn* column = db.GetColumn(field);
    // A missing column counts as Text, so that a control is returned in this case too. The
    // branches for other types can therefore use the column without testing it for null, as the
    // List branch does.
    const int type = column ? column->GetType() : kFieldText;
    switch (type) {
        case kFieldText: {
            auto* edit = new CFieldMultiLineEdit(parent);
            edit->setFont(font);
            return edit;
        }
        case kFieldNumber:
        case kFieldSequence: {
            auto* edit = new CNumberEdit(parent);
            edit->setFont(font);
            return edit;
        }
        case kFieldCheckbox: {
            auto* box = new CTBLButton(parent);
            box->SetOwnerDrawn(true);
            return box;
        }
        case kFieldDate:
        case kFieldTime: {
            auto* picker = new CFieldDateTimeCtrl(
                type == kFieldDate ? CFieldDateTimeCtrl::kDate : CFieldDateTimeCtrl::kTime, parent);
            picker->SetDatabaseFormat(db.GetLongDates());
            // Without the "none" state an empty date or time could not be told from a real one:
            // ControlValue reads it back as an empty string.
            picker->SetShowNone(true);
            picker->SetDateFlag(type == kFieldDate);
            if (viewing)
                picker->SetDropDownColours(CFieldControl::ReadOnlyColour(), Qt::black);
            return picker;
        }
        case kFieldList: {
            auto* list = new CTBLComboBox(parent);
            // Entry 0 stands for "no value". LoadControl selects it for an empty value and
            // ControlValue reads it as empty, so the items must start at index 1.
            list->addItem(QString());
            if (const auto* options = column->OptionsAs<CListOptions>()) {
                for (const std::u16string& item : options->m_items)
                    list->addItem(Q(item));
            }
            list->setMaxVisibleItems(listRows);
            return list;
        }
        case kFieldPhone: {
            auto* edit = new CPhoneEdit(parent);
            edit->setFont(font);
            return edit;
        }
        default: {
            // E-Mail, Web URL
            auto* edit = new CFieldEdit(parent);
            edit->setFont(font);
            if (type == kFieldEMail)
                edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
            else if (type == kFieldWebUrl)
                edit->setInputMethodHints(Qt::ImhUrlCharactersOnly);
            return edit;
        }
    }
}

void CFieldControls::LoadControl(QWidget* control, int type, const CTBLColumn* column,
                                 const std::u16string& stored, const std::u16string& shown,
                                 bool newRecord, bool& extraEntry) {
    switch (type) {
        case kFieldText:
            static_cast<CFieldMultiLineEdit*>(control)->SetText(Q(shown));
            break;
        case kFieldSequence: {
            auto* edit = static_cast<CFieldEdit*>(control);
            const auto* options = column ? column->OptionsAs<CSequenceOptions>() : nullptr;
            // A new record shows the number that comes next. It is only read from the options here
            // and not advanced, so loading the form twice shows the same number. A column without
            // sequence options falls back to the shown text.
            if (newRecord && options)
                edit->setText(Q(FormatInt(options->m_nextValue)));
            else
                edit->setText(Q(shown));
            break;
        }
        case kFieldCheckbox: {
            auto* box = static_cast<CTBLButton*>(control);
            if (newRecord) {
                const auto* options = column ? column->OptionsAs<CCheckboxOptions>() : nullptr;
                // Without checkbox options a new record starts unchecked.
                box->setChecked(options && options->m_defaultChecked != 0);
            } else {
                box->setChecked(CheckboxIsTrue(stored));
            }
            break;
        }
        case kFieldDate: {
            auto* picker = static_cast<CFieldDateTimeCtrl*>(control);
            // The date stays unset when a new record has no current-date default, or when the
            // stored text gives no day; the picker is then loaded with no value.
            std::optional<QDate> date;
            if (newRecord) {
                const auto* options = column ? column->OptionsAs<CDateOptions>() : nullptr;
                if (options && options->m_defaultCurrentDate != 0)
                    date = CFieldDateTimeCtrl::DateFromDays(TodayDays1904());
            } else if (const std::optional<int64_t> days = StoredDateDay(stored)) {
                date = CFieldDateTimeCtrl::DateFromDays(*days);
            }
            picker->SetDateValue(date);
            // This has to follow SetDateValue, so that the count of dated fields takes in the date
            // just loaded and not the one before it. Time fields do not take part in that count.
            picker->UpdateDatedFieldCount();
            break;
        }
        case kFieldTime: {
            auto* picker = static_cast<CFieldDateTimeCtrl*>(control);
            std::optional<QTime> time;
            if (newRecord) {
                const auto* options = column ? column->OptionsAs<CTimeOptions>() : nullptr;
                if (options && options->m_defaultCurrentTime != 0)
                    time = CFieldDateTimeCtrl::TimeFromSeconds(NowSecondsOfDay());
            } else if (const std::optional<int> seconds = StoredTimeSeconds(stored)) {
                time = CFieldDateTimeCtrl::TimeFromSeconds(*seconds);
            }
            picker->SetTimeValue(time);
            break;
        }
        case kFieldList: {
            auto* list = static_cast<CTBLComboBox*>(control);
            // The extra entry of the previous load is the last one and goes before the search, or
            // the next record could match a value that is not among the field's items. With the
            // entries "", "Red", "Blue" and an extra "Green" the count is 4, so index 3 is
            // removed. The flag must be kept per control between loads: a wrong true would remove
            // a real item.
            if (extraEntry) {
                list->removeItem(list->count() - 1);
                extraEntry = false;
            }
            // A new record and an empty value both keep index 0, the empty entry.
            int index = 0;
            if (!newRecord && !shown.empty()) {
                index = -1;
                for (int i = 0; i < list->count(); ++i) {
                    // The item only has to begin with the shown text, in upper or lower case, so
                    // "re" selects "Red". The first hit ends the search, which makes the order of
                    // the items count.
                    if (StartsWithIgnoreCase(U(list->itemText(i)), shown)) {
                        index = i;
                        break;
                    }
                }
                if (index < 0) {
                    // Not an item: offered as an extra entry, so that it is
                    // seen and kept rather than shown as the empty entry.
                    list->addItem(Q(shown));
                    extraEntry = true;
                    index = list->count() - 1;
                }
            }
            list->setCurrentIndex(index);
            break;
        }
        default: {
            // Number, Phone, E-Mail, Web URL
            auto* edit = static_cast<CFieldEdit*>(control);
            edit->setText(Q(shown));
            // Setting the text leaves the cursor at its end; moving it back shows the beginning of
            // a text longer than the control.
            edit->setCursorPosition(0);
            break;
        }
    }
}

std::u16string CFieldControls::ControlValue(const QWidget* control, int type) {
    switch (type) {
        case kFieldText:
            return U(static_cast<const CFieldMultiLineEdit*>(control)->Text());
        // The typed text goes through the display form first, so a number reads the same whether
        // or not Reformat has run. The control itself is not changed.
        case kFieldPhone:
            return PhoneStoredForm(
                U(CPhoneEdit::DisplayForm(static_cast<const CPhoneEdit*>(control)->text())));
        case kFieldCheckbox:
            // A checkbox has no empty state: an unchecked box is stored as "false", not as an
            // empty string.
            return static_cast<const CTBLButton*>(control)->isChecked() ? u"true" : u"false";
        case kFieldDate: {
            const std::optional<QDate> date =
                static_cast<const CFieldDateTimeCtrl*>(control)->DateValue();
            if (!date || !date->isValid())
                return {};
            return FormatInt(CFieldDateTimeCtrl::DaysFromDate(*date));
        }
        case kFieldTime: {
            const std::optional<QTime> time =
                static_cast<const CFieldDateTimeCtrl*>(control)->TimeValue();
            if (!time || !time->isValid())
                return {};
            // The time is stored as a count of seconds in decimal digits: 01:00:05 becomes "3605".
            return FormatInt(CFieldDateTimeCtrl::SecondsFromTime(*time));
        }
        case kFieldList: {
            const auto* list = static_cast<const CTBLComboBox*>(control);
            // Index 0 is the empty entry and -1 means no selection; both are stored as empty. An
            // extra entry has a higher index, so its text comes back unchanged.
            return list->currentIndex() <= 0 ? std::u16string() : U(list->currentText());
        }
        default:
            // Number, Sequence, E-Mail, Web URL
            return U(static_cast<const CFieldEdit*>(control)->text());
    }
}

void CFieldControls::Reformat(QWidget* control, int type) {
    if (type == kFieldPhone)
        static_cast<CPhoneEdit*>(control)->ReformatToDisplayForm();
}

QString CFieldControls::Unstorable(const CCodePage& codePage, std::u16string_view text) {
    QStringList found;
    for (size_t i = 0; i < text.size(); ++i) {
        // A character outside the basic plane takes two UTF-16 units and must be tested as one,
        // since half of it means nothing to the code page. For "a" followed by U+1F600, the second
        // pass starts at 1 with n = 2, moves i to 2, and the loop goes on at 3. A high surrogate
        // at the very end is tested alone.
        size_t n = 1;
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size())
            n = 2;
        const std::u16string_view c = text.substr(i, n);
        i += n - 1;
        if (codePage.CanEncode(c))
            continue;
        // Named, so that a look-alike ("Ε", Greek) is told from "E".
        const QString shown = QString::fromStdString(CCodePage::DescribeCharacter(c, 0));
        // Repeats are dropped by their description, so a character that occurs ten times is named
        // once, at the place of its first occurrence.
        if (!found.contains(shown))
            found << shown;
    }
    return found.join(QStringLiteral(", "));
}

bool CFieldControls::CheckStorable(const CTBLDatabase& db, int field, std::u16string_view value,
                                   QWidget* parent) {
    const QString bad = Unstorable(db.CodePage(), value);
    if (bad.isEmpty())
        return true;
    const CTBLColumn* column = db.GetColumn(field);
    // The text is looked up in the translation context "CRecordForm"; under another context its
    // existing translations would not be found. The three arguments are put in by one call, so a
    // field name that contains "%2" is not taken for a placeholder.
    ShowMessage(parent,
                QCoreApplication::translate("CRecordForm",
                                            "The field \"%1\" cannot hold %2: the database's code "
                                            "page (%3) has no place for them. Change them to store "
                                            "the record.")
                    .arg(column ? QString::fromStdU16String(column->GetName()) : QString(), bad,
                         QString::fromStdString(db.CodePage().Name())));
    return false;
}

}  // namespace tabellan
