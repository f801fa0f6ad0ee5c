#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "byte_io.h"
#include "code_page.h"
#include "filter_evaluator.h"
#include "pdb_format.h"
#include "record_buffer.h"
#include "reporter.h"
#include "storage_locations.h"
#include "tbl_column.h"

namespace tabellan {

struct CPreparedFilter;

// One filter condition as the database stores it.
struct CFilterCondition {
    std::u16string fieldName;  // the field tested; empty or "All Fields" when allFields
    int op = 0;                // index in the operator list of the field's type
    std::u16string value;      // stored form of the value
    bool allFields = false;
};

// One sort key. fieldType is recomputed at every sort from the name.
struct CSortKey {
    std::u16string fieldName;
    bool descending = false;
    int fieldType = kFieldNone;
};

// Messages the engine shows through its reporter.
namespace msg {
inline constexpr const char* kNameExists =
    "A database with this name already exists at this location.";
inline constexpr const char* kCannotOpenForWriting =
    "Unable to open file for writing. Check the file permissions.";
inline constexpr const char* kWriteFailed =
    "Unable to write the database file completely (is the disk full?). "
    "The file was left as it was.";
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
// Not thread-safe: one thread at a time.
class CTBLDatabase {
public:
    static constexpr int kMaxConditions = 3;
    static constexpr int kMaxSortKeys = 3;
    static constexpr int kMaxColumns = 255;  // field indexes are bytes; 0xFF ends a record

    // Uses the default code page (Windows-1252) unless one is given.
    explicit CTBLDatabase(std::shared_ptr<const CCodePage> codePage = nullptr);
    virtual ~CTBLDatabase();
    CTBLDatabase(const CTBLDatabase&) = delete;
    CTBLDatabase& operator=(const CTBLDatabase&) = delete;

    // --- Environment -----------------------------------------------------
    // The reporter for messages; not owned, must outlive the database. Null
    // restores the built-in one, which only records (LastReport()).
    void SetReporter(IReporter* reporter);
    IReporter& Reporter() const { return *m_reporter; }
    const CRecordingReporter& LastReport() const { return m_recorder; }
    // Storage locations for MakeDatabasePath; not owned. Without them new
    // databases go to the current folder.
    void SetStorageLocations(const IStorageLocations* locations) { m_locations = locations; }
    // REQUIRES: not null. Takes effect for the next load or save.
    void SetCodePage(std::shared_ptr<const CCodePage> codePage);
    const CCodePage& CodePage() const { return *m_codePage; }

    // --- Files -----------------------------------------------------------
    // Reads the whole file. False when it is not a database (the reader's
    // reason is in GetLastError()); the database is then cleared.
    bool Load(const std::string& path);
    bool LoadFrom(CByteSource& source, const std::string& path);
    // The quick check: version 0 and a field labels record.
    static bool IsDatabaseFile(const std::string& path);
    void Clear();
    // Database name = file name up to its first '.'.
    void SetNameFromPath();
    // Writes the whole database to its path safely (a temporary file renamed
    // over the old one). False, after a message, when nothing was written.
    bool Save();
    // Writes to any sink; the same checks and messages as Save().
    bool SaveTo(CByteSink& sink);
    // The complete file image in memory (tests and tools).
    std::vector<uint8_t> MakeFileImage();
    void InitNew(bool isNew);
    // The path of a new database of this name by the storage rule; false
    // after a message when the name is empty or unusable.
    bool MakeDatabasePath(const std::u16string& name, std::string& path) const;
    // False after a message when the path rule fails or the file exists.
    bool IsNameAvailable(const std::u16string& name) const;
    // Places and writes a new database (is-new must be set).
    bool CreateFile(const std::u16string& name);

    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    const std::u16string& GetName() const { return m_name; }
    bool IsNew() const { return m_isNew; }
    const std::string& GetLastError() const { return m_lastError; }
    // Records the reader skipped at the last load because they were unsound.
    int SkippedOnLoad() const { return m_skippedOnLoad; }

    const std::array<uint8_t, pdb::kHeaderSize>& Header() const { return m_header; }
    uint16_t GetVersion() const { return pdb::Get16(m_header.data() + pdb::kHdrVersion); }
    std::string GetTypeCode() const;
    std::string GetCreatorCode() const;
    const std::array<uint8_t, pdb::kAppInfoSize>& AppInfo() const { return m_appInfo; }

    // --- Columns ---------------------------------------------------------
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Null when i is out of range.
    CTBLColumn* GetColumn(int i);
    const CTBLColumn* GetColumn(int i) const;
    // First column of exactly this name (case-sensitive), -1 if none.
    int FindColumn(std::u16string_view name) const;
    // Type code of FindColumn(name), kFieldNone when there is none.
    int GetColumnTypeByName(std::u16string_view name) const;
    // Appends a column (new databases, loading). False when 255 exist.
    bool AppendColumn(std::unique_ptr<CTBLColumn> column);
    // Replaces the column list and rebuilds every record, then saves. Kept
    // columns are this database's own objects (BeginEdit called before
    // editing); any other pointer is a new column allocated with `new`, which
    // the database adopts. Columns left out are destroyed.
    void ChangeSchema(const std::vector<CTBLColumn*>& newColumns);

    // --- Cursor over the visible list ------------------------------------
    bool GoToRecord(int i);
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrev();
    int GetCurrentIndex() const { return m_current; }
    // Null when there is no current record.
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
    // Appends a record, which becomes current. False (after the message
    // "The database is full…") when the format can hold no more records.
    bool AddRecord(CRecordBuffer record);
    // Appends a record to the filtered-out list (a database read from
    // another format); the current record stays. False as AddRecord.
    bool AddFilteredOutRecord(CRecordBuffer record);
    // Replaces the current record. False without one.
    bool ReplaceRecord(CRecordBuffer record);
    // Removes the current record; there is no current record afterwards.
    bool DeleteRecord();
    // Appends a copy of the current record, which becomes current.
    bool DuplicateRecord();
    // True when n more records fit.
    bool CanAddRecords(int n = 1) const;
    // The visible list becomes the records at order[0], order[1], … of the
    // old list. REQUIRES: a permutation of 0..count-1.
    void ReorderRecords(const std::vector<int32_t>& order);
    // Flips a Checkbox value of the current record and saves.
    bool ToggleCheckbox(int field);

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
    // select nothing.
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

private:
    bool Fail(const char* message) const;
    // Writes the container to an opened sink.
    bool WriteContainer(CByteSink& sink, std::string& error);
    bool EvaluateConditions(const CRecordBuffer& record, const CPreparedFilter& filter) const;
    CPreparedFilter PrepareFilter(const std::vector<CFilterCondition>& conditions,
                                  bool combineOr) const;
    void WriteSlots();
    // Decodes an entry's bytes; with `formatted` into the display text of
    // column `field`'s type.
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

    std::string m_lastError;
    int m_skippedOnLoad = 0;
    std::shared_ptr<const CCodePage> m_codePage;
    CRecordingReporter m_recorder;
    IReporter* m_reporter = &m_recorder;
    const IStorageLocations* m_locations = nullptr;
};

}  // namespace tabellan
