/*
 * Edits the visible and filtered-out lists in place, with the cursor's index naming the record to
 * work on. Input is checked before anything is written, so a call that returns an error from its
 * checks leaves the lists and the cursor as they were. Edits of the visible list then report
 * themselves through NoteChange, which replacing a record by equal bytes does not. ToggleCheckbox
 * builds a whole new record and hands it to ReplaceRecord.
 */
#include "record_changes.h"

#include "tbl_database.h"
#include "text_rules.h"
#include "translatable.h"

namespace tabellan {

using namespace pdb;

namespace {

using ECode = CStatus::ECode;

CStatus Malformed() {
    return {ECode::kInvalidArgument,
            "The record is malformed: it must be a category byte, a zero, entries of an index "
            "byte and a text ended by a zero, and 0xFF."};
}

CStatus NoCurrentRecord() {
    return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "There is no current record.")};
}

// A new record must be well formed and fit.
CStatus CheckNewRecord(const CRecordBuffer& record, const CRecordStore& records) {
    if (!IsWellFormedRecord(record))
        return Malformed();
    if (!records.CanAddRecords(1))
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    return {};
}

}  // namespace

CRecordBuffer CRecordChanges::BuildRecord(const std::vector<std::u16string>& stored) const {
    const CCodePage& cp = m_db.CodePage();
    CRecordBuilder builder(kRecordVisible);
    for (int i = 0; i < m_db.Columns().GetColumnCount(); ++i) {
        // Texts beyond the last column are dropped: with 3 columns, 2 texts give a third, empty
        // entry, and 4 texts lose the last.
        if (static_cast<size_t>(i) < stored.size())
            builder.Add(i, cp.Encode(stored[static_cast<size_t>(i)]));
        else
            builder.Add(i, {});
    }
    return builder.Finish();
}

CStatus CRecordChanges::AddRecord(CRecordBuffer record) {
    CRecordStore& records = m_db.Records();
    if (CStatus s = CheckNewRecord(record, records); !s.IsOk())
        return s;
    // The caller's category byte is overwritten, so it always agrees with the list the record goes
    // into.
    record[0] = kRecordVisible;
    records.Visible().push_back(std::move(record));
    m_db.Cursor().SetCurrentIndex(records.GetRecordCount() - 1);
    m_db.NoteChange();
    return {};
}

CStatus CRecordChanges::AddFilteredOutRecord(CRecordBuffer record) {
    CRecordStore& records = m_db.Records();
    if (CStatus s = CheckNewRecord(record, records); !s.IsOk())
        return s;
    record[0] = kRecordFilteredOut;
    records.FilteredOut().push_back(std::move(record));
    // Unlike AddRecord, this neither moves the cursor nor calls NoteChange.
    return {};
}

CStatus CRecordChanges::ReplaceRecord(CRecordBuffer record) {
    if (!m_db.Cursor().GetCurrentRecord())
        return NoCurrentRecord();
    if (!IsWellFormedRecord(record))
        return Malformed();
    record[0] = kRecordVisible;
    CRecordBuffer& slot =
        m_db.Records().Visible()[static_cast<size_t>(m_db.Cursor().GetCurrentIndex())];
    // Compared before the move empties record, and after byte 0 is set, so a different category
    // byte in the input alone does not count as a change.
    if (slot != record)
        m_db.NoteChange();
    slot = std::move(record);
    return {};
}

CStatus CRecordChanges::DeleteRecord() {
    CRecordCursor& cursor = m_db.Cursor();
    if (!cursor.GetCurrentRecord())
        return NoCurrentRecord();
    std::vector<CRecordBuffer>& visible = m_db.Records().Visible();
    visible.erase(visible.begin() + cursor.GetCurrentIndex());
    // The records behind the erased one move down by one, so the old index would silently make the
    // next record current.
    cursor.SetCurrentIndex(-1);
    m_db.NoteChange();
    return {};
}

CStatus CRecordChanges::DuplicateRecord() {
    const CRecordBuffer* record = m_db.Cursor().GetCurrentRecord();
    if (!record)
        return NoCurrentRecord();
    CRecordStore& records = m_db.Records();
    if (!records.CanAddRecords(1))
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    // record points into the visible list, which push_back may reallocate, so the bytes are copied
    // out first.
    CRecordBuffer copy = *record;
    records.Visible().push_back(std::move(copy));
    m_db.Cursor().SetCurrentIndex(records.GetRecordCount() - 1);
    m_db.NoteChange();
    return {};
}

CStatus CRecordChanges::ToggleCheckbox(int field, bool save) {
    const CRecordBuffer* record = m_db.Cursor().GetCurrentRecord();
    if (!record)
        return NoCurrentRecord();
    CRecordBuilder builder(kRecordVisible, record->size() + 8);
    for (int i = 0; i < m_db.Columns().GetColumnCount(); ++i) {
        if (i == field) {
            std::u16string shown;
            m_db.Values().GetValue(*record, i, shown, true);
            ToUpperInPlace(shown);
            // Only a text shown as "true", in whatever case, becomes "false"; an empty or other
            // text becomes "true".
            builder.Add(i, shown == u"TRUE" ? "false" : "true");
        } else {
            std::string_view bytes;
            FindRecordEntry(*record, i, bytes);
            // The other columns keep their stored bytes without being decoded; a column with no
            // entry gets an empty one.
            builder.AddTrusted(i, bytes);
        }
    }
    if (CStatus s = ReplaceRecord(builder.Finish()); !s.IsOk())
        return s;
    // The flip is already in the records here and is not undone when saving fails.
    return save ? m_db.File().Save() : CStatus();
}

}  // namespace tabellan
