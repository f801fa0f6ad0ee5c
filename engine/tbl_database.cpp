#include "tbl_database.h"

#include <errno.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "file_io.h"
#include "number_text.h"
#include "password_hash.h"
#include "pdb_reader.h"
#include "pdb_writer.h"
#include "text_rules.h"
#include "translatable.h"
#include "type_string.h"
#include "utf.h"
#include "value_text.h"

namespace tabellan {

using namespace pdb;

CTBLDatabase::CTBLDatabase(std::shared_ptr<const CCodePage> codePage)
    : m_codePage(codePage ? std::move(codePage) : CCodePage::Default()) {
    InitNew(false);
}

CTBLDatabase::~CTBLDatabase() = default;

void CTBLDatabase::SetReporter(IReporter* reporter) {
    m_reporter = reporter ? reporter : &m_quiet;
}

void CTBLDatabase::SetCodePage(std::shared_ptr<const CCodePage> codePage) {
    if (codePage)
        m_codePage = std::move(codePage);
}

namespace {

using ECode = CStatus::ECode;

CStatus InvalidDatabase(const std::string& reason) {
    return {ECode::kInvalidDatabase, std::string(msg::kInvalidDatabase) + " (" + reason + ")"};
}

}  // namespace

// --- Files ---------------------------------------------------------------

bool CTBLDatabase::IsDatabaseFile(const std::string& path) {
    // The field labels entry is nearly always among the first: the header
    // and a few entries decide without reading the whole entry list (which
    // can be 256 KB), and a folder of thousands of files is checked quickly.
    constexpr size_t kFirstEntries = 16;
    constexpr size_t kFirstBytes = pdb::kHeaderSize + pdb::kEntrySize * kFirstEntries;
    CFileSource source(path);
    std::vector<uint8_t> bytes;
    if (!source.Read(kFirstBytes, bytes).IsOk())
        return false;
    if (CPdbReader::QuickCheck(bytes.data(), bytes.size()))
        return true;
    if (bytes.size() < kFirstBytes)
        return false;  // the whole file was read
    if (!source.Read(CPdbReader::kQuickCheckBytes, bytes).IsOk())
        return false;
    return CPdbReader::QuickCheck(bytes.data(), bytes.size());
}

CStatus CTBLDatabase::Load(const std::string& path) {
    if (path.empty()) {
        Clear();
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No filename specified.")};
    }
    CFileSource source(path);
    source.SetSizeLimit(kMaxFileBytes);
    CStatus status = LoadFrom(source, path);
    if (status.Is(ECode::kInvalidDatabase)) {
        // A save interrupted while it wrote the file in place leaves a
        // marker there, no header: finish that save and read again.
        std::optional<CFileLock> lock;
        if (!m_lock.Holds(path)) {
            lock.emplace();
            if (CStatus s = lock->Acquire(path); !s.IsOk())
                return status;
        }
        bool finished = false;
        if (CStatus s = FinishInterruptedSave(path, &finished); !s.IsOk())
            return s;
        if (finished) {
            CFileSource again(path);
            again.SetSizeLimit(kMaxFileBytes);
            status = LoadFrom(again, path);
            if (status.IsOk())
                m_identity = again.Identity();
            return status;
        }
    }
    if (status.IsOk())
        m_identity = source.Identity();
    return status;
}

CStatus CTBLDatabase::LoadFrom(CByteSource& source, const std::string& path) {
    Clear();
    CByteBlock::CRef block;
    if (CStatus s = source.ReadBlock(SIZE_MAX, block); !s.IsOk())
        return s;
    // The reader's refusal names the precise reason. Its checks include
    // those of IsDatabaseFile (version 0, a field labels record).
    CPdbReader reader;
    if (CStatus s = reader.Read(block->Data(), block->Size()); !s.IsOk())
        return InvalidDatabase(s.Message());
    m_path = path;
    SetNameFromPath();
    InitNew(false);
    m_header = reader.Header();
    if (reader.HasAppInfo())
        m_appInfo = reader.AppInfo();
    m_damagedRecords = reader.SkippedRecords();

    const CCodePage& cp = *m_codePage;
    for (const auto& field : reader.Fields()) {
        auto column = std::make_unique<CTBLColumn>(cp.Decode(field.name));
        ApplyTypeString(*column, cp.Decode(field.type));
        column->SetWidth(field.width);
        m_columns.push_back(std::move(column));
    }
    m_infoText = cp.Decode(reader.InfoText());
    m_infoLockHash = reader.InfoLockHash();

    const bool current = GetSettingsVersion() >= kSettingsVersion;
    m_conditions.clear();
    m_combineOr = false;
    m_applyOnFiltered = false;
    m_sortKeys.clear();
    if (current) {
        for (int k = 0; k < kMaxConditions; ++k) {
            const uint8_t* slot = m_appInfo.data() + kAiFilterSlots + k * kFilterSlotSize;
            const auto selector = static_cast<int8_t>(slot[kFilterSelector]);
            if (selector == 0)
                continue;
            CFilterCondition c;
            c.allFields = selector == 1;
            if (!c.allFields) {
                if (const CTBLColumn* col = GetColumn(selector - 2))
                    c.fieldName = col->GetName();
            }
            const auto* text = reinterpret_cast<const char*>(slot);
            c.value = cp.Decode(std::string_view(text, strnlen(text, kFilterTextSize)));
            c.op = slot[kFilterOperator] & 0x0F;
            if (k == 0 && (slot[kFilterOperator] & 0xF0) != 0)
                m_combineOr = true;
            m_conditions.push_back(std::move(c));
        }
        for (int k = 0; k < kMaxSortKeys; ++k) {
            const uint8_t* slot = m_appInfo.data() + kAiSortSlots + k * kSortSlotSize;
            const auto index = static_cast<int8_t>(slot[0]);
            const CTBLColumn* col = index == -1 ? nullptr : GetColumn(index);
            if (!col)
                continue;
            m_sortKeys.push_back({col->GetName(), slot[1] != 0});
        }
    }

    LoadRecords(reader, *block, current);
    m_current = -1;
    return {};
}

[[gnu::flatten]] void CTBLDatabase::LoadRecords(const CPdbReader& reader, CByteBlock& block,
                                                bool current) {
    // Every record that reads as it is becomes a view of the block: the
    // prefix's last byte takes its category, so that the category and the
    // body lie side by side as a buffer holds them. The block gets one
    // reference per record at once; those no view took are given back.
    struct CReferences {
        CByteBlock& block;
        size_t unused;
        ~CReferences() { CByteBlock::Release(&block, unused); }
    } references{block, reader.DataRecordCount()};
    block.Retain(references.unused);
    uint8_t* const bytes = block.Data();
    m_visible.reserve(reader.DataRecordCount());
    reader.ForEachDataRecord([&](const CPdbReader::CDataRecord& rec) {
        const uint8_t category = current ? rec.category : kRecordVisible;
        std::vector<CRecordBuffer>& list =
            category == kRecordFilteredOut ? m_filteredOut : m_visible;
        const auto* body = reinterpret_cast<const uint8_t*>(rec.body.data());
        const size_t size = rec.body.size();
        if (!rec.terminated) {
            // Cut short: what is there is not the record as written.
            ++m_damagedRecords;
            return;
        }
        if (size >= 2 && body[0] == 0 && RecordEntriesClosed(body - 1, size)) {
            // The record's prefix precedes its body (the reader skips any
            // body that does not fit after one), so the byte is the record's.
            uint8_t* start = bytes + (body - bytes) - 1;
            *start = category;
            --references.unused;  // the view's, also when the list cannot take it
            list.emplace_back(CRecordBuffer::kAdoptView, block, start, size + 1);
            return;
        }
        // The rest get own storage: the category byte, then the body with
        // its lead byte zero and exactly one 0xFF, at the end.
        CRecordBuffer buffer;
        buffer.reserve(size + 16);  // room for a column or two more
        buffer.push_back(category);
        if (size == 0 || body[0] == kRecordEnd) {
            buffer.push_back(0);
        } else {
            buffer.insert(buffer.end(), body, body + size);
            buffer[1] = 0;
            buffer.pop_back();  // the 0xFF, appended below
            CloseRecordEntries(buffer);
        }
        buffer.push_back(kRecordEnd);
        list.push_back(std::move(buffer));
    });
}

void CTBLDatabase::Clear() {
    m_columns.clear();
    m_visible.clear();
    m_filteredOut.clear();
    m_current = 0;
    m_sortKeys.clear();
    m_conditions.clear();
    m_combineOr = false;
    m_applyOnFiltered = false;
    m_infoLockHash = 0;
    m_infoText.clear();
    m_header.fill(0);
    m_appInfo.fill(0);
    m_damagedRecords = 0;
    m_damagedCopy.clear();
    m_recordLossAccepted = false;
    m_identity.reset();
}

void CTBLDatabase::SetNameFromPath() {
    const size_t slash = m_path.rfind('/');
    const std::string file = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    m_name = Utf8ToU16(file.substr(0, file.find('.')));
}

std::string CTBLDatabase::GetTypeCode() const {
    return std::string(reinterpret_cast<const char*>(m_header.data()) + kHdrType, 4);
}

std::string CTBLDatabase::GetCreatorCode() const {
    return std::string(reinterpret_cast<const char*>(m_header.data()) + kHdrCreator, 4);
}

void CTBLDatabase::WriteSlots() {
    const CCodePage& cp = *m_codePage;
    Put16(m_appInfo.data() + kAiSettingsVersion, kSettingsVersion);
    for (int k = 0; k < kMaxConditions; ++k) {
        uint8_t* slot = m_appInfo.data() + kAiFilterSlots + k * kFilterSlotSize;
        std::memset(slot, 0, kFilterSlotSize);
        if (k >= GetFilterCount())
            continue;
        const CFilterCondition& c = m_conditions[static_cast<size_t>(k)];
        int selector = 1;
        if (!c.allFields) {
            const int col = FindColumn(c.fieldName);
            selector = col >= 0 && col + 2 <= 255 ? col + 2 : 1;
        }
        slot[kFilterSelector] = static_cast<uint8_t>(selector);
        // The slot holds 39 bytes and a zero; a longer text is cut.
        const std::string text = cp.EncodeCut(c.value, kFilterMaxTextBytes);
        std::memcpy(slot, text.data(), text.size());
        uint8_t op = static_cast<uint8_t>(c.op & 0x0F);
        if (k == 0 && m_combineOr)
            op |= 0x80;
        slot[kFilterOperator] = op;
    }
    for (int k = 0; k < kMaxSortKeys; ++k) {
        uint8_t* slot = m_appInfo.data() + kAiSortSlots + k * kSortSlotSize;
        if (k < GetSortKeyCount()) {
            const CSortKey& key = m_sortKeys[static_cast<size_t>(k)];
            const int col = FindColumn(key.fieldName);
            if (col >= 0 && col < 128) {
                slot[0] = static_cast<uint8_t>(col);
                slot[1] = key.descending ? 1 : 0;
            }
            // A key naming no column keeps the slot's previous bytes.
        } else {
            slot[0] = 0xFF;
            slot[1] = 0;
        }
    }
}

std::vector<uint8_t> CTBLDatabase::MakeFileImage() {
    CMemorySink sink;  // a memory sink never refuses
    sink.Open().IgnoreError();
    WriteContainer(sink).IgnoreError();
    sink.Commit().IgnoreError();
    return sink.Bytes();
}

CStatus CTBLDatabase::WriteContainer(CByteSink& sink) {
    WriteSlots();
    const CCodePage& cp = *m_codePage;
    const size_t defs = std::max<size_t>(kDefinitionEntries, m_columns.size());
    std::vector<std::string> types(defs, "T"), labels(defs), lengths(defs, "80"),
        prefs(kDefinitionEntries);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        types[i] = cp.Encode(MakeTypeString(*m_columns[i]));
        labels[i] = cp.Encode(m_columns[i]->GetName());
        lengths[i] = FormatIntBytes(m_columns[i]->GetWidth());
    }
    prefs[0] = cp.Encode(m_infoText);
    prefs[1] = FormatIntBytes(m_infoLockHash);
    const std::string definitions[4] = {
        CPdbWriter::DefinitionBody(types), CPdbWriter::DefinitionBody(labels),
        CPdbWriter::DefinitionBody(lengths), CPdbWriter::DefinitionBody(prefs)};

    std::vector<CPdbWriter::CRecord> records;
    records.reserve(4 + m_visible.size() + m_filteredOut.size());
    records.push_back({kCatFieldTypes, definitions[0]});
    records.push_back({kCatFieldLabels, definitions[1]});
    records.push_back({kCatFieldLengths, definitions[2]});
    records.push_back({kCatPreferences, definitions[3]});
    // The body of a buffer is everything after its category byte; the list
    // a record is in gives its category.
    auto body = [](const CRecordBuffer& r) {
        return std::string_view(reinterpret_cast<const char*>(r.data()) + 1, r.size() - 1);
    };
    for (const auto& r : m_visible)
        records.push_back({kCatDataVisible, body(r)});
    for (const auto& r : m_filteredOut)
        records.push_back({kCatDataFilteredOut, body(r)});
    return CPdbWriter::Write(sink, m_header, m_appInfo, records);
}

CStatus CTBLDatabase::Save(ESaveCheck check) {
    CWaitScope wait(*m_reporter);
    if (m_path.empty())
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No filename specified.")};
    // A writer that does not hold the lock takes it for the save.
    std::optional<CFileLock> own;
    if (!HoldsLock()) {
        own.emplace();
        if (CStatus s = own->Acquire(m_path); !s.IsOk())
            return s;
    }
    std::optional<CFileIdentity> expected;
    if (!m_isNew && check == ESaveCheck::kRefuseChanged)
        expected = m_identity;
    CAtomicFileSink sink(
        m_path, m_isNew ? CAtomicFileSink::EMode::kCreateNew : CAtomicFileSink::EMode::kReplace,
        expected);
    if (CStatus s = SaveTo(sink); !s.IsOk())
        return s;
    m_isNew = false;
    m_identity = sink.Written();
    return {};
}

CStatus CTBLDatabase::SaveAs(const std::string& path) {
    CWaitScope wait(*m_reporter);
    if (path.empty())
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No filename specified.")};
    CFileLock lock;
    if (CStatus s = lock.Acquire(path); !s.IsOk())
        return s;
    CAtomicFileSink sink(path, CAtomicFileSink::EMode::kReplace);
    if (CStatus s = SaveTo(sink); !s.IsOk())
        return s;
    m_lock.Release();
    m_path = path;
    m_isNew = false;
    m_identity = sink.Written();
    return {};
}

CStatus CTBLDatabase::SaveTo(CByteSink& sink) {
    if (GetTotalRecordCount() > kMaxDataRecords)
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    if (m_damagedRecords > 0 && !m_recordLossAccepted) {
        return {ECode::kRecordsWouldBeLost,
                Counted(m_damagedRecords, "damaged record", "damaged records") +
                    " could not be read; a change saved to this file will leave " +
                    (m_damagedRecords == 1 ? "it out." : "them out.")};
    }
    CStatus status = sink.Open();
    if (status.IsOk())
        status = WriteContainer(sink);
    if (status.IsOk())
        status = sink.Commit();
    if (!status.IsOk())
        sink.Abort();
    return status;
}

// --- Lock, identity, damaged records --------------------------------------

CStatus CTBLDatabase::LockFile(const std::string& path, std::chrono::milliseconds wait) {
    return m_lock.Acquire(path, wait);
}

bool CTBLDatabase::FileChangedOnDisk() const {
    if (!m_identity)
        return false;
    const std::optional<CFileIdentity> now = IdentityOf(m_path);
    return !now || !(*now == *m_identity);
}

namespace {

// The n-th name for a copy of a damaged file: NAME.damaged, NAME.damaged.2 …
std::string DamagedCopyName(const std::string& path, int n) {
    return path + ".damaged" + (n > 1 ? "." + std::to_string(n) : std::string());
}

constexpr int kDamagedCopyNames = 1000;

}  // namespace

std::string CTBLDatabase::DamagedCopyPath() const {
    if (!m_damagedCopy.empty())
        return m_damagedCopy;
    for (int n = 1; n < kDamagedCopyNames; ++n) {
        struct stat st {};
        const std::string name = DamagedCopyName(m_path, n);
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            return name;
    }
    return DamagedCopyName(m_path, kDamagedCopyNames);
}

CStatus CTBLDatabase::KeepDamagedCopy() {
    if (FileChangedOnDisk())
        return file_messages::ChangedOnDisk(m_path);
    CStatus status;
    for (int n = 1; n <= kDamagedCopyNames; ++n) {
        const std::string name = DamagedCopyName(m_path, n);
        status = CopyFile(m_path, name, CAtomicFileSink::EMode::kCreateNew);
        if (status.IsOk()) {
            m_damagedCopy = name;
            return {};
        }
        if (!status.Is(ECode::kExists))
            return status;
    }
    return status;
}

// --- Columns -------------------------------------------------------------

const CTBLColumn* CTBLDatabase::GetColumn(int i) const {
    return i >= 0 && i < GetColumnCount() ? m_columns[static_cast<size_t>(i)].get() : nullptr;
}

int CTBLDatabase::FindColumn(std::u16string_view name) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i]->GetName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

int CTBLDatabase::GetColumnTypeByName(std::u16string_view name) const {
    const int i = FindColumn(name);
    return i < 0 ? kFieldNone : m_columns[static_cast<size_t>(i)]->GetType();
}

CStatus CTBLDatabase::AppendColumn(CTBLColumn column) {
    if (GetColumnCount() >= kMaxColumns)
        return {ECode::kDatabaseFull,
                TBL_TRANSLATE_NOOP("engine", "A database can have at most 255 fields.")};
    if (GetTotalRecordCount() > 0)
        return {ECode::kInvalidArgument,
                "Fields of a database with records change through the field definitions."};
    m_columns.push_back(std::make_unique<CTBLColumn>(std::move(column)));
    return {};
}

CStatus CTBLDatabase::SetColumnWidth(int i, int width) {
    if (i < 0 || i >= GetColumnCount())
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No such field.")};
    m_columns[static_cast<size_t>(i)]->SetWidth(width);
    ++m_changes;
    return {};
}

CStatus CTBLDatabase::SetColumnOptions(int i, const CFieldOptions& options) {
    if (i < 0 || i >= GetColumnCount())
        return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No such field.")};
    CTBLColumn& column = *m_columns[static_cast<size_t>(i)];
    if (options.GetType() != column.GetType())
        return {
            ECode::kInvalidArgument,
            TBL_TRANSLATE_NOOP("engine", "A field's type changes through the field definitions.")};
    column.SetOptions(options.Clone());
    ++m_changes;
    return {};
}

// --- Cursor --------------------------------------------------------------

bool CTBLDatabase::GoToRecord(int i) {
    if (i < 0 || i >= GetRecordCount())
        return false;
    m_current = i;
    return true;
}

bool CTBLDatabase::MoveFirst() {
    m_current = -1;
    if (m_visible.empty())
        return false;
    m_current = 0;
    return true;
}

bool CTBLDatabase::MoveLast() {
    if (m_visible.empty()) {
        m_current = 0;
        return false;
    }
    m_current = GetRecordCount() - 1;
    return true;
}

bool CTBLDatabase::MoveNext() {
    if (m_current + 1 < 0 || m_current + 1 >= GetRecordCount())
        return false;
    ++m_current;
    return true;
}

bool CTBLDatabase::MovePrev() {
    if (m_current - 1 < 0 || m_current - 1 >= GetRecordCount())
        return false;
    --m_current;
    return true;
}

const CRecordBuffer* CTBLDatabase::GetCurrentRecord() const {
    if (m_current < 0 || m_current >= GetRecordCount())
        return nullptr;
    return &m_visible[static_cast<size_t>(m_current)];
}

// --- Values --------------------------------------------------------------

bool CTBLDatabase::GetValue(const CRecordBuffer& record, int field, std::u16string& value,
                            bool formatted) const {
    value.clear();
    std::string_view bytes;
    if (!FindRecordEntry(record, field, bytes))
        return false;
    DecodeValue(bytes, field, value, formatted);
    return true;
}

void CTBLDatabase::DecodeValue(std::string_view bytes, int field, std::u16string& value,
                               bool formatted) const {
    value.clear();
    m_codePage->DecodeAppend(bytes, value);
    if (formatted) {
        if (const CTBLColumn* col = GetColumn(field))
            ToDisplayText(value, col->GetType(), GetLongDates());
    }
}

bool CTBLDatabase::GetFieldValue(int field, std::u16string& value, bool formatted) {
    const CRecordBuffer* record = GetCurrentRecord();
    if (!record) {
        value.clear();
        return false;
    }
    return GetValue(*record, field, value, formatted);
}

std::u16string CTBLDatabase::GetDisplayText(int row, int field) const {
    std::u16string value;
    if (row >= 0 && row < GetRecordCount())
        GetValue(m_visible[static_cast<size_t>(row)], field, value, true);
    return value;
}

// --- Records -------------------------------------------------------------

CRecordBuffer CTBLDatabase::BuildRecord(const std::vector<std::u16string>& stored) const {
    CRecordBuilder builder(kRecordVisible);
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (static_cast<size_t>(i) < stored.size())
            builder.Add(i, m_codePage->Encode(stored[static_cast<size_t>(i)]));
        else
            builder.Add(i, {});
    }
    return builder.Finish();
}

bool CTBLDatabase::CanAddRecords(int n) const {
    return GetTotalRecordCount() + n <= kMaxDataRecords;
}

namespace {

CStatus Malformed() {
    return {ECode::kInvalidArgument,
            "The record is malformed: it must be a category byte, a zero, entries of an index "
            "byte and a text ended by a zero, and 0xFF."};
}

CStatus NoCurrentRecord() {
    return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "There is no current record.")};
}

}  // namespace

CStatus CTBLDatabase::AddRecord(CRecordBuffer record) {
    if (!IsWellFormedRecord(record))
        return Malformed();
    if (!CanAddRecords(1))
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    record[0] = kRecordVisible;
    m_visible.push_back(std::move(record));
    m_current = GetRecordCount() - 1;
    ++m_changes;
    return {};
}

CStatus CTBLDatabase::AddFilteredOutRecord(CRecordBuffer record) {
    if (!IsWellFormedRecord(record))
        return Malformed();
    if (!CanAddRecords(1))
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    record[0] = kRecordFilteredOut;
    m_filteredOut.push_back(std::move(record));
    return {};
}

CStatus CTBLDatabase::ReplaceRecord(CRecordBuffer record) {
    if (!GetCurrentRecord())
        return NoCurrentRecord();
    if (!IsWellFormedRecord(record))
        return Malformed();
    record[0] = kRecordVisible;
    CRecordBuffer& slot = m_visible[static_cast<size_t>(m_current)];
    if (slot != record)
        ++m_changes;
    slot = std::move(record);
    return {};
}

CStatus CTBLDatabase::DeleteRecord() {
    if (!GetCurrentRecord())
        return NoCurrentRecord();
    m_visible.erase(m_visible.begin() + m_current);
    m_current = -1;
    ++m_changes;
    return {};
}

CStatus CTBLDatabase::DuplicateRecord() {
    const CRecordBuffer* record = GetCurrentRecord();
    if (!record)
        return NoCurrentRecord();
    if (!CanAddRecords(1))
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    CRecordBuffer copy = *record;
    m_visible.push_back(std::move(copy));
    m_current = GetRecordCount() - 1;
    ++m_changes;
    return {};
}

void CTBLDatabase::ReorderRecords(const std::vector<int32_t>& order) {
    std::vector<CRecordBuffer> reordered;
    reordered.reserve(m_visible.size());
    std::vector<bool> taken(m_visible.size(), false);
    for (int32_t pos : order) {
        if (pos < 0 || static_cast<size_t>(pos) >= m_visible.size() || taken[pos])
            continue;  // tolerate a caller's mistake rather than lose a record
        taken[pos] = true;
        reordered.push_back(std::move(m_visible[static_cast<size_t>(pos)]));
    }
    for (size_t i = 0; i < m_visible.size(); ++i) {
        if (!taken[i])
            reordered.push_back(std::move(m_visible[i]));
    }
    m_visible = std::move(reordered);
}

CStatus CTBLDatabase::ToggleCheckbox(int field, bool save) {
    const CRecordBuffer* record = GetCurrentRecord();
    if (!record)
        return NoCurrentRecord();
    CRecordBuilder builder(kRecordVisible, record->size() + 8);
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (i == field) {
            std::u16string shown;
            GetValue(*record, i, shown, true);
            ToUpperInPlace(shown);
            builder.Add(i, shown == u"TRUE" ? "false" : "true");
        } else {
            std::string_view bytes;
            FindRecordEntry(*record, i, bytes);
            builder.AddTrusted(i, bytes);
        }
    }
    if (CStatus s = ReplaceRecord(builder.Finish()); !s.IsOk())
        return s;
    return save ? Save() : CStatus();
}

// --- Passwords -----------------------------------------------------------

int32_t CTBLDatabase::GetPasswordHash() const {
    return static_cast<int32_t>(Get32(m_appInfo.data() + kAiPasswordHash));
}

void CTBLDatabase::SetPassword(std::u16string_view text) {
    Put32(m_appInfo.data() + kAiPasswordHash,
          static_cast<uint32_t>(PasswordHash(kDatabasePasswordHash, text, *m_codePage)));
}

bool CTBLDatabase::CheckPassword(std::u16string_view text) const {
    return GetPasswordHash() == PasswordHash(kDatabasePasswordHash, text, *m_codePage);
}

int32_t CTBLDatabase::HashLockPassword(std::u16string_view text) const {
    return PasswordHash(kInfoLockHash, text, *m_codePage);
}

bool CTBLDatabase::CheckLockPassword(int32_t hash, std::u16string_view text) const {
    return hash == HashLockPassword(text);
}

}  // namespace tabellan

// --- Snapshot -----------------------------------------------------------

namespace tabellan {

CDatabaseSnapshot CTBLDatabase::TakeSnapshot() const {
    CDatabaseSnapshot s;
    s.header = m_header;
    s.appInfo = m_appInfo;
    s.columns.reserve(m_columns.size());
    for (const auto& column : m_columns)
        s.columns.push_back(*column);
    s.conditions = m_conditions;
    s.combineOr = m_combineOr;
    s.applyOnFiltered = m_applyOnFiltered;
    s.sortKeys = m_sortKeys;
    s.infoText = m_infoText;
    s.infoLockHash = m_infoLockHash;
    s.current = m_current;
    s.visible = GetRecordCount();
    s.total = GetTotalRecordCount();
    return s;
}

std::vector<CRecordBuffer> CTBLDatabase::ReleaseRecords() {
    std::vector<CRecordBuffer> records;
    records.reserve(m_visible.size() + m_filteredOut.size());
    for (CRecordBuffer& r : m_visible)
        records.push_back(std::move(r));
    for (CRecordBuffer& r : m_filteredOut)
        records.push_back(std::move(r));
    m_visible.clear();
    m_filteredOut.clear();
    m_current = -1;
    return records;
}

void CTBLDatabase::Restore(const CDatabaseSnapshot& s, std::vector<CRecordBuffer> records) {
    const size_t visible = std::min(records.size(), static_cast<size_t>(std::max(0, s.visible)));
    m_visible.clear();
    m_filteredOut.clear();
    m_visible.reserve(visible);
    m_filteredOut.reserve(records.size() - visible);
    for (size_t k = 0; k < records.size(); ++k) {
        if (k < visible)
            m_visible.push_back(std::move(records[k]));
        else
            m_filteredOut.push_back(std::move(records[k]));
    }
    m_header = s.header;
    m_appInfo = s.appInfo;
    m_columns.clear();
    for (const CTBLColumn& column : s.columns)
        m_columns.push_back(std::make_unique<CTBLColumn>(column));
    m_conditions = s.conditions;
    m_combineOr = s.combineOr;
    m_applyOnFiltered = s.applyOnFiltered;
    m_sortKeys = s.sortKeys;
    m_infoText = s.infoText;
    m_infoLockHash = s.infoLockHash;
    m_current = s.current < GetRecordCount() ? s.current : -1;
}

}  // namespace tabellan
