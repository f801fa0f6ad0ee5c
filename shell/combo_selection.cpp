/*
 * Looks a stored name up in a list in two passes, so an exact match further down wins over an
 * earlier entry that merely begins with the name.
 */
#include "shell/combo_selection.h"

#include <QComboBox>

#include "text_rules.h"

namespace tabellan {

int SelectionForName(const QComboBox& list, const QString& name, int first, int fallback) {
    if (name.isEmpty())
        return fallback;
    for (int i = first; i < list.count(); ++i) {
        if (list.itemText(i) == name)
            return i;
    }
    const std::u16string prefix = name.toStdU16String();
    for (int i = first; i < list.count(); ++i) {
        if (StartsWithIgnoreCase(list.itemText(i).toStdU16String(), prefix))
            return i;
    }
    return fallback;
}

}  // namespace tabellan
