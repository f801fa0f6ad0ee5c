/*
 * Finds fields by name and changes the column list in place, refusing what would not fit the
 * stored records. Each change checks its arguments first and returns a status, so a refused call
 * leaves the list as it was. The two setters tell the database through NoteChange once the new
 * value is in place.
 */
#include "column_list.h"

#include "tbl_database.h"
#include "translatable.h"

namespace tabellan {

using ECode = CStatus::ECode;

int CColumnList::FindColumn(std::u16string_view name) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i]->GetName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

int CColumnList::GetColumnTypeByName(std::u16string_view name) const {
    const int i = FindColumn(name);
    return i < 0 ? kFieldNone : m_columns[static_cast<size_t>(i)]->GetType();
}

CStatus CColumnList::AppendColumn(CTBLColumn column) {
    // The limit is tested before the records, so a full list reports kDatabaseFull even when the
    // database also has records.
    if (GetColumnCount() >= kMaxColumns)
        return {ECode::kDatabaseFull,
                TBL_TRANSLATE_NOOP("engine", "A database can have at most 255 fields.")};
    if (m_db.Records().GetTotalRecordCount() > 0)
        return {ECode::kInvalidArgument,
                "Fields of a database with records change through the field definitions."};
    m_columns.push_back(std::make_unique<CTBLColumn>(std::move(column)));
    return {};
}

CStatus CColumnList::SetColumnWidth(int i, int width) {
    if (i < 0 || i >= GetColumnCount())
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No such field.")};
    m_columns[static_cast<size_t>(i)]->SetWidth(width);
    m_db.NoteChange();
    return {};
}

CStatus CColumnList::SetColumnOptions(int i, const CFieldOptions& options) {
    if (i < 0 || i >= GetColumnCount())
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No such field.")};
    CTBLColumn& column = *m_columns[static_cast<size_t>(i)];
    // EditColumnOptions ends here as well, so its edited copy passes the same type check.
    if (options.GetType() != column.GetType())
        return {
            ECode::kInvalidArgument,
            TBL_TRANSLATE_NOOP("engine", "A field's type changes through the field definitions.")};
    // The column gets its own clone, so the caller's object may be a temporary.
    column.SetOptions(options.Clone());
    m_db.NoteChange();
    return {};
}

}  // namespace tabellan
