#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "byte_io.h"
#include "code_page.h"
#include "database_snapshot.h"
#include "file_io.h"
#include "file_lock.h"
#include "file_messages.h"
#include "filter_condition.h"
#include "filter_evaluator.h"
#include "pdb_format.h"
#include "record_buffer.h"
#include "reporter.h"
#include "sort_key.h"
#include "status.h"
#include "storage_locations.h"
#include "tbl_column.h"

namespace tabellan {

struct CPreparedFilter;
class CPdbReader;

// One column of the list that ChangeSchema makes the database's own.
struct CSchemaColumn {
    // The column's index in the current list, whose values it takes over
    // (converted to its new type); -1 for a new column.
    int keptIndex = -1;
    // Name, width and options of the column in the new list.
    CTBLColumn column;
};

// Messages of the engine's statuses that callers and tests compare with.
namespace msg {
inline constexpr const char* kNameExists = file_messages::kNameExists;
inline constexpr const char* kCannotOpenForWriting = file_messages::kCannotOpenForWriting;
inline constexpr const char* kWriteFailed = file_messages::kWriteFailed;
inline constexpr const char* kDatabaseFull =
    "The database is full: it can hold at most 32763 records.";
inline constexpr const char* kNoName = "You must provide a database name before continuing.";
inline constexpr const char* kNameHasSlash = "A database name cannot contain the character \"/\".";
inline constexpr const char* kInvalidDatabase = "Invalid database file.";
}  // namespace msg

// The in-memory database: header copy, app-info block, columns, the visible
// and the filtered-out record lists, filter and sort settings, passwords and
// the info text, and a cursor over the visible records. It alone reads and
// writes the file; every command that changes it ends with Save().
//
// Every call that reads or changes the file, or changes the database in a
// way that can be refused, returns a CStatus; the engine shows nothing
// itself (the caller shows the status' message, once).
//
// Writers: a command that changes the file holds the file's lock from the
// read its change starts from to the end of its save (LockFile before Load,
// or around the change in a program that keeps the file open); Save takes
// the lock itself for its own duration when it is not held. Load remembers
// the file's identity, and Save refuses (kChangedOnDisk) to write over a
// file that changed on disk since then.
//
// Not thread-safe: one thread at a time.
class CTBLDatabase {
public:
    static constexpr int kMaxConditions = 3;
    static constexpr int kMaxSortKeys = 3;
    // Files larger than this are refused before they are read: 32767
    // records of a few kilobytes each come to far less.
    static constexpr size_t kMaxFileBytes = size_t{512} << 20;
    static constexpr int kMaxColumns = 255;  // field indexes are bytes; 0xFF ends a record

    // Uses the default code page (Windows-1252) unless one is given.
    explicit CTBLDatabase(std::shared_ptr<const CCodePage> codePage = nullptr);
    virtual ~CTBLDatabase();
    CTBLDatabase(const CTBLDatabase&) = delete;
    CTBLDatabase& operator=(const CTBLDatabase&) = delete;

    // --- Environment -----------------------------------------------------
    // The reporter of the wait indication around long operations; not
    // owned, must outlive the database. Null restores the built-in one,
    // which does nothing.
    void SetReporter(IReporter* reporter);
    IReporter& Reporter() const { return *m_reporter; }
    // Storage locations for MakeDatabasePath; not owned. Without them new
    // databases go to the current folder.
    void SetStorageLocations(const IStorageLocations* locations) { m_locations = locations; }
    // REQUIRES: not null. Takes effect for the next load or save.
    void SetCodePage(std::shared_ptr<const CCodePage> codePage);
    const CCodePage& CodePage() const { return *m_codePage; }

    // --- Files -----------------------------------------------------------
    // Reads the whole file (a regular file only; never blocks on a FIFO)
    // and remembers its identity. Not ok when it cannot be read
    // (kNotFound, kNotRegularFile, kPermissionDenied, kIoError) or is no
    // database (kInvalidDatabase, the reader's reason in the message); the
    // database is then cleared. Does not touch the lock.
    CStatus Load(const std::string& path);
    // The same from any source; no identity is remembered.
    CStatus LoadFrom(CByteSource& source, const std::string& path);
    // The quick check: a regular file with version 0 and a field labels
    // record. Never blocks.
    static bool IsDatabaseFile(const std::string& path);
    void Clear();
    // Database name = file name up to its first '.'.
    void SetNameFromPath();

    enum class ESaveCheck {
        kRefuseChanged,   // refuse (kChangedOnDisk) when the file changed on disk
        kReplaceChanged,  // write over it all the same (the user chose so)
    };
    // Writes the whole database to its path safely (CAtomicFileSink), under
    // the file's lock. Refusals, with nothing written: kDatabaseFull;
    // kRecordsWouldBeLost while the load skipped damaged records and
    // AcceptRecordLoss() was not called; kChangedOnDisk; kLocked; the file
    // layer's refusals (write protection, folder, not a regular file); for a
    // new database kExists. A file deleted since the load is written anew.
    // On success the remembered identity is the written file's.
    CStatus Save(ESaveCheck check = ESaveCheck::kRefuseChanged);
    // Writes a copy to another path (replacing a file there) and makes that
    // path the database's own: the next Save writes there.
    CStatus SaveAs(const std::string& path);
    // Writes to any sink; the checks of Save() apart from the file's.
    CStatus SaveTo(CByteSink& sink);
    // The complete file image in memory (tests and tools).
    std::vector<uint8_t> MakeFileImage();
    void InitNew(bool isNew);
    // The path of a new database of this name by the storage rule; not ok
    // (kInvalidArgument) when the name is empty or unusable.
    CStatus MakeDatabasePath(const std::u16string& name, std::string& path) const;
    // Not ok when the path rule fails, the file exists or one whose name
    // differs only in case (kExists), or the folder cannot take a new file.
    CStatus IsNameAvailable(const std::u16string& name) const;
    // Not ok (kExists) when a file is at `path`, or one whose name differs
    // from its name only in case: on the handheld and on a storage card
    // "books.pdb" beside "Books.pdb" is the same file.
    static CStatus IsPathAvailable(const std::string& path);
    // Places and writes a new database (is-new must be set).
    CStatus CreateFile(const std::u16string& name);

    // --- The file's lock and identity ------------------------------------
    // Locks the file at `path` for a read-change-save (CFileLock), waiting
    // at most `wait` for another writer (then kLocked).
    CStatus LockFile(const std::string& path,
                     std::chrono::milliseconds wait = CFileLock::kDefaultWait);
    // Locks the database's own file.
    CStatus LockFile(std::chrono::milliseconds wait = CFileLock::kDefaultWait) {
        return LockFile(m_path, wait);
    }
    void UnlockFile() { m_lock.Release(); }
    bool HoldsLock() const { return m_lock.Holds(m_path); }
    // The identity of the file as last read or written; empty for a
    // database that has no file yet.
    const std::optional<CFileIdentity>& FileIdentity() const { return m_identity; }
    // True when the file at the path is no longer the one read or written
    // (changed, replaced or deleted).
    bool FileChangedOnDisk() const;

    // --- Damaged records -------------------------------------------------
    // Records the last load could not read (their entries point outside the
    // file, or overlap, or the body lacks its end marker, as in a file cut
    // short): a save leaves them out.
    int DamagedRecordCount() const { return m_damagedRecords; }
    // Allows the next saves to leave the damaged records out.
    void AcceptRecordLoss() { m_recordLossAccepted = true; }
    bool IsRecordLossAccepted() const { return m_recordLossAccepted; }
    // The path of the copy KeepDamagedCopy wrote, or else would write: the
    // file's path and ".damaged", or with ".2", ".3" … after it when that
    // name is taken.
    std::string DamagedCopyPath() const;
    // Copies the file as it is on disk to a new file at DamagedCopyPath(),
    // never over anything that has that name (a symbolic link included);
    // kChangedOnDisk when the file is not the one loaded.
    CStatus KeepDamagedCopy();

    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    const std::u16string& GetName() const { return m_name; }
    bool IsNew() const { return m_isNew; }

    const std::array<uint8_t, pdb::kHeaderSize>& Header() const { return m_header; }
    uint16_t GetVersion() const { return pdb::Get16(m_header.data() + pdb::kHdrVersion); }
    std::string GetTypeCode() const;
    std::string GetCreatorCode() const;
    const std::array<uint8_t, pdb::kAppInfoSize>& AppInfo() const { return m_appInfo; }

    // --- Columns ---------------------------------------------------------
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Null when i is out of range. Columns are read-only to callers: the
    // pointer stays valid until the column list changes (ChangeSchema,
    // AppendColumn, Load, Clear).
    const CTBLColumn* GetColumn(int i) const;
    // First column of exactly this name (case-sensitive), -1 if none.
    int FindColumn(std::u16string_view name) const;
    // Type code of FindColumn(name), kFieldNone when there is none.
    int GetColumnTypeByName(std::u16string_view name) const;
    // Appends a column (new databases, loading). kDatabaseFull when 255
    // exist; kInvalidArgument while the database has records (their values
    // would not match: use ChangeSchema).
    CStatus AppendColumn(CTBLColumn column);
    CStatus AppendColumn(std::unique_ptr<CTBLColumn> column) {
        return AppendColumn(CTBLColumn(*column));
    }
    // The display width of column i.
    CStatus SetColumnWidth(int i, int width);
    // New options of the same type for column i (list items, a Sequence's
    // next value …); a new type goes through ChangeSchema.
    CStatus SetColumnOptions(int i, const CFieldOptions& options);
    // Edits column i's options of type T: `edit` gets a copy, which then
    // becomes the column's. kInvalidArgument when column i has no options
    // of type T.
    template <typename T, typename F>
    CStatus EditColumnOptions(int i, F&& edit) {
        const CTBLColumn* column = GetColumn(i);
        const T* options = column ? column->OptionsAs<T>() : nullptr;
        if (!options)
            return {CStatus::ECode::kInvalidArgument, "The field has another type."};
        T copy = *options;
        edit(copy);
        return SetColumnOptions(i, copy);
    }
    // Makes `columns` the column list, in their order, rebuilds every record
    // to match (values move with their kept columns and are converted to a
    // new type; new columns get "false" or empty; columns left out lose
    // their values), then saves and returns Save()'s status. Refused with
    // kInvalidArgument, before anything changes, for a kept index out of
    // range or named twice, or more than 255 columns.
    CStatus ChangeSchema(const std::vector<CSchemaColumn>& columns);

    // --- Cursor over the visible list ------------------------------------
    bool GoToRecord(int i);
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrev();
    int GetCurrentIndex() const { return m_current; }
    // Null when there is no current record. The pointer, like every record
    // reference below, stays valid until the record lists change (any add,
    // replace, delete, reorder, filter, show-all, schema change, load or
    // clear); views into a record (FindRecordEntry) as long as the record.
    const CRecordBuffer* GetCurrentRecord() const;
    int GetRecordCount() const { return static_cast<int>(m_visible.size()); }
    int GetFilteredOutCount() const { return static_cast<int>(m_filteredOut.size()); }
    int GetTotalRecordCount() const { return GetRecordCount() + GetFilteredOutCount(); }

    // --- Values ----------------------------------------------------------
    // Value of field `field` of the current record: stored text, or with
    // `formatted` the display text of the column's type. False (value
    // empty) without a current record or when the record has no such entry.
    bool GetFieldValue(int field, std::u16string& value, bool formatted);
    // The same for any record buffer, without the cursor.
    bool GetValue(const CRecordBuffer& record, int field, std::u16string& value,
                  bool formatted) const;
    // The display text of a field of visible record `row` (empty when out of
    // range): what the record list shows, before cutting to the first line.
    std::u16string GetDisplayText(int row, int field) const;
    // REQUIRES: 0 <= i < count.
    const CRecordBuffer& GetRecord(int i) const { return m_visible[static_cast<size_t>(i)]; }
    const CRecordBuffer& GetFilteredOutRecord(int i) const {
        return m_filteredOut[static_cast<size_t>(i)];
    }

    // --- Records ---------------------------------------------------------
    // A visible record buffer with one entry per column, in column order,
    // from stored texts (missing texts are empty).
    CRecordBuffer BuildRecord(const std::vector<std::u16string>& storedTexts) const;
    // Appends a record, which becomes current. kDatabaseFull when the format
    // can hold no more records; kInvalidArgument for a malformed buffer.
    CStatus AddRecord(CRecordBuffer record);
    // Appends a record to the filtered-out list (a database read from
    // another format); the current record stays. Fails as AddRecord.
    CStatus AddFilteredOutRecord(CRecordBuffer record);
    // Replaces the current record. kInvalidArgument without one or for a
    // malformed buffer.
    CStatus ReplaceRecord(CRecordBuffer record);
    // Removes the current record; there is no current record afterwards.
    CStatus DeleteRecord();
    // Appends a copy of the current record, which becomes current.
    CStatus DuplicateRecord();
    // True when n more records fit.
    bool CanAddRecords(int n = 1) const;
    // The visible list becomes the records at order[0], order[1], … of the
    // old list. REQUIRES: a permutation of 0..count-1.
    void ReorderRecords(const std::vector<int32_t>& order);
    // Counts the changes to the records and columns (adds, replacements
    // that change a record, deletes, duplicates, column changes), so that a
    // caller can tell whether a command changed anything to save.
    uint64_t ChangeCount() const { return m_changes; }
    // Flips a Checkbox value of the current record and saves (Save()'s
    // status). With `save` false it only flips, for a caller that re-sorts
    // the records first and then saves once.
    CStatus ToggleCheckbox(int field, bool save = true);

    // --- Filter ----------------------------------------------------------
    int GetFilterCount() const { return static_cast<int>(m_conditions.size()); }
    const CFilterCondition& GetFilterCondition(int i) const {
        return m_conditions[static_cast<size_t>(i)];
    }
    // At most three; extra ones are dropped.
    void SetFilterConditions(std::vector<CFilterCondition> conditions);
    bool GetCombineOr() const { return m_combineOr; }
    void SetCombineOr(bool combineOr) { m_combineOr = combineOr; }
    bool GetApplyOnFiltered() const { return m_applyOnFiltered; }
    void SetApplyOnFiltered(bool onFiltered) { m_applyOnFiltered = onFiltered; }
    // Moves the visible records that fail the conditions to the filtered-out
    // list (all records first, unless applying on filtered records).
    void ApplyFilter();
    // Brings every filtered-out record back after the visible ones.
    void ShowAll();
    // The positions of the visible records that meet the conditions (all of
    // them, or any with combineOr), tested as ApplyFilter tests them. The
    // stored filter and the record lists are not touched; no conditions
    // select nothing. At most three conditions; extra ones are dropped.
    std::vector<int> SelectRecords(const std::vector<CFilterCondition>& conditions,
                                   bool combineOr) const;

    // --- Sort ------------------------------------------------------------
    int GetSortKeyCount() const { return static_cast<int>(m_sortKeys.size()); }
    const CSortKey& GetSortKey(int i) const { return m_sortKeys[static_cast<size_t>(i)]; }
    // At most three; extra ones are dropped.
    void SetSortKeys(std::vector<CSortKey> keys);
    // Orders the visible records by the stored keys (does not save). False
    // when there are no keys.
    bool SortRecords();

    // --- Find ------------------------------------------------------------
    // True when the upper-cased needle occurs in the first line of the text,
    // ignoring case.
    static bool CellMatches(std::u16string_view displayText, std::u16string_view upperNeedle);
    // The first visible row from `start` on with a match in field `field`
    // (-1: any field), or -1.
    int FindFrom(int start, int field, std::u16string_view upperNeedle) const;
    // Every visible row, in order, that FindFrom would stop at: the rows
    // with a match in field `field` (-1: any field).
    std::vector<int> FindAll(int field, std::u16string_view upperNeedle) const;

    // --- Options, passwords, info ----------------------------------------
    bool GetLongDates() const { return m_appInfo[pdb::kAiLongDate] != 0; }
    void SetLongDates(bool on) { m_appInfo[pdb::kAiLongDate] = on ? 1 : 0; }
    bool GetEditOnSelect() const { return m_appInfo[pdb::kAiEditOnSelect] != 0; }
    void SetEditOnSelect(bool on) { m_appInfo[pdb::kAiEditOnSelect] = on ? 1 : 0; }
    int32_t GetPasswordHash() const;
    bool HasPassword() const { return GetPasswordHash() != 0; }
    // An empty text removes the password.
    void SetPassword(std::u16string_view text);
    bool CheckPassword(std::u16string_view text) const;
    int32_t HashLockPassword(std::u16string_view text) const;
    bool CheckLockPassword(int32_t hash, std::u16string_view text) const;
    const std::u16string& GetInfoText() const { return m_infoText; }
    void SetInfoText(std::u16string text) { m_infoText = std::move(text); }
    int32_t GetInfoLockHash() const { return m_infoLockHash; }
    void SetInfoLockHash(int32_t hash) { m_infoLockHash = hash; }
    uint16_t GetSettingsVersion() const {
        return pdb::Get16(m_appInfo.data() + pdb::kAiSettingsVersion);
    }

    // --- Snapshot ----------------------------------------------------------
    // Everything the database saves but its records, with the cursor and the
    // record counts.
    CDatabaseSnapshot TakeSnapshot() const;
    // Moves every record out, the visible ones first, then the filtered-out
    // ones; both lists are empty afterwards and there is no current record.
    std::vector<CRecordBuffer> ReleaseRecords();
    // Makes the snapshot's settings the database's and `records` its records:
    // the first snapshot.visible ones visible, the rest filtered out (their
    // category bytes are left as they are). The cursor is the snapshot's when
    // it names a visible record, else there is none. The file's path,
    // identity, lock and damage state are not touched.
    // REQUIRES: snapshot.visible <= records.size().
    void Restore(const CDatabaseSnapshot& snapshot, std::vector<CRecordBuffer> records);

private:
    // Writes the container to an opened sink.
    CStatus WriteContainer(CByteSink& sink);
    // Makes the reader's data records the record lists; those that read as
    // they are view `block` (the bytes the reader read). With `current`
    // false every record is visible.
    void LoadRecords(const CPdbReader& reader, CByteBlock& block, bool current);
    bool EvaluateConditions(const CRecordBuffer& record, const CPreparedFilter& filter) const;
    CPreparedFilter PrepareFilter(const std::vector<CFilterCondition>& conditions,
                                  bool combineOr) const;
    void WriteSlots();
    // Decodes an entry's bytes; with `formatted` into the display text of
    // column `field`'s type.
    // FindFrom's search; with `all` it goes on to the end and collects every
    // matching row there, returning -1.
    int Find(int start, int field, std::u16string_view upperNeedle, std::vector<int>* all) const;
    void DecodeValue(std::string_view bytes, int field, std::u16string& value,
                     bool formatted) const;

    std::string m_path;
    std::u16string m_name;
    int m_current = -1;
    std::array<uint8_t, pdb::kHeaderSize> m_header{};
    std::array<uint8_t, pdb::kAppInfoSize> m_appInfo{};
    std::vector<CRecordBuffer> m_visible;
    std::vector<CRecordBuffer> m_filteredOut;
    CFilterEvaluator m_evaluator;
    std::vector<CFilterCondition> m_conditions;
    bool m_combineOr = false;
    bool m_applyOnFiltered = false;
    std::vector<CSortKey> m_sortKeys;
    bool m_isNew = false;
    std::vector<std::unique_ptr<CTBLColumn>> m_columns;
    int32_t m_infoLockHash = 0;
    std::u16string m_infoText;

    uint64_t m_changes = 0;
    int m_damagedRecords = 0;
    std::string m_damagedCopy;  // the copy KeepDamagedCopy wrote
    bool m_recordLossAccepted = false;
    std::optional<CFileIdentity> m_identity;
    CFileLock m_lock;
    std::shared_ptr<const CCodePage> m_codePage;
    CRecordingReporter m_quiet;
    IReporter* m_reporter = &m_quiet;
    const IStorageLocations* m_locations = nullptr;
};

}  // namespace tabellan
