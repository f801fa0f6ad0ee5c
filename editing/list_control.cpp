/*
 * Fills a drop-down list from a column's items and maps a value to an entry and back, with entry 0
 * standing for the empty value.
 */
#include "editing/list_control.h"

#include "field_options.h"
#include "tbl_column.h"
#include "text_rules.h"

namespace tabellan {

CListControl::CListControl(const CTBLColumn& column, QWidget* parent, const CLook& look)
    : CTBLComboBox(parent), CTypedControl(this) {
    addItem(QString());
    if (const auto* options = column.OptionsAs<CListOptions>()) {
        for (const std::u16string& item : options->m_items)
            addItem(QString::fromStdU16String(item));
    }
    setMaxVisibleItems(look.listRows);
}

void CListControl::DropExtraEntry() {
    if (m_extraEntry) {
        removeItem(count() - 1);
        m_extraEntry = false;
    }
}

void CListControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    // Must come before the search, or the previous record's extra entry could match this value.
    DropExtraEntry();
    int index = 0;
    if (!shown.empty()) {
        index = -1;
        for (int i = 0; i < count(); ++i) {
            // With items Red and Green, "gr" selects index 2, while "Blue" matches nothing and is
            // added as index 3.
            if (StartsWithIgnoreCase(itemText(i).toStdU16String(), shown)) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            addItem(QString::fromStdU16String(shown));
            m_extraEntry = true;
            index = count() - 1;
        }
    }
    setCurrentIndex(index);
}

std::u16string CListControl::Value() const {
    // Index -1, no selection, also counts as empty.
    return currentIndex() <= 0 ? std::u16string() : currentText().toStdU16String();
}

}  // namespace tabellan
