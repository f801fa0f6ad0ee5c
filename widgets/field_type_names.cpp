/*
 * Translates the engine's field type names. The table only marks the texts for translation; Name()
 * looks up what FieldTypeName() returns, so a spelling that differs between the two finds no
 * translation and shows in English.
 */
#include "widgets/field_type_names.h"

#include <iterator>

#include "field_options.h"

namespace tabellan {

namespace {

// The engine's names, in type-code order, for the translation.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Text"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Number"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Sequence"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Checkbox"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Date"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Time"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "List"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Phone"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "E-Mail"),
    QT_TRANSLATE_NOOP("CFieldTypeNames", "Web URL"),
};
// Checks the number of entries only, not their order or spelling.
static_assert(std::size(kNames) == kFieldTypeCount);

}  // namespace

QString CFieldTypeNames::Name(int type) {
    if (type < 0 || type >= kFieldTypeCount)
        return {};
    return tr(FieldTypeName(type));
}

}  // namespace tabellan
