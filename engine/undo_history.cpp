#include "undo_history.h"

#include <algorithm>
#include <cstring>

#include "tbl_database.h"
#include "type_string.h"

namespace tabellan {

namespace {

using ECode = CStatus::ECode;

// The password hash in the app-info block: never undone.
constexpr size_t kPasswordBytes = 4;

// Records kept by a step, with their positions (before or after it).
struct CStoredRecords {
    std::vector<int32_t> positions;
    // Holds one entry more than positions: record i lies between offsets[i] and offsets[i + 1].
    // Records of 3 and 5 bytes give 0, 3, 8, so Get(1) copies bytes 3 to 7.
    std::vector<uint32_t> offsets{0};
    std::vector<uint8_t> bytes;

    void Add(int32_t position, const uint8_t* data, size_t size) {
        positions.push_back(position);
        bytes.insert(bytes.end(), data, data + size);
        offsets.push_back(static_cast<uint32_t>(bytes.size()));
    }
    // The same with `category` in place of the first byte.
    void Add(int32_t position, uint8_t category, const uint8_t* data, size_t size) {
        Add(position, data, size);
        if (size > 0)
            bytes[offsets[offsets.size() - 2]] = category;
    }
    CRecordBuffer Get(size_t i) const {
        return CRecordBuffer(bytes.begin() + offsets[i], bytes.begin() + offsets[i + 1]);
    }
    size_t Bytes() const {
        return bytes.capacity() + positions.capacity() * sizeof(int32_t) +
               offsets.capacity() * sizeof(uint32_t);
    }
};

// A stretch of records that a change kept in the same order.
struct CRun {
    // The first position of the stretch on each side. Deleting the second of four records gives
    // the runs {0, 0, 1} and {2, 1, 2}: the last two records moved from positions 2 and 3 to 1 and
    // 2.
    int32_t before;
    int32_t after;
    int32_t length;
};

// A kept record whose category byte (visible or filtered out) changed.
struct CCategoryChange {
    int32_t before;
    int32_t after;
    uint8_t beforeCategory;
    uint8_t afterCategory;
};

bool SameColumns(const std::vector<CTBLColumn>& a, const std::vector<CTBLColumn>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Options are compared through their type strings, so a difference that MakeTypeString
        // does not write does not count as a change.
        if (a[i].GetName() != b[i].GetName() || a[i].GetWidth() != b[i].GetWidth() ||
            MakeTypeString(a[i]) != MakeTypeString(b[i]))
            return false;
    }
    return true;
}

// The settings of two snapshots are equal in everything a save writes, apart
// from the passwords (the password hash and the info text's lock), which
// undo leaves as they are.
bool SameSettings(const CDatabaseSnapshot& a, const CDatabaseSnapshot& b) {
    auto appInfoWithoutPassword = [](const std::array<uint8_t, pdb::kAppInfoSize>& info) {
        std::array<uint8_t, pdb::kAppInfoSize> copy = info;
        std::memset(copy.data() + pdb::kAiPasswordHash, 0, kPasswordBytes);
        return copy;
    };
    return a.header == b.header &&
           appInfoWithoutPassword(a.appInfo) == appInfoWithoutPassword(b.appInfo) &&
           SameColumns(a.columns, b.columns) && a.conditions == b.conditions &&
           a.combineOr == b.combineOr && a.applyOnFiltered == b.applyOnFiltered &&
           a.sortKeys == b.sortKeys && a.infoText == b.infoText && a.visible == b.visible &&
           a.total == b.total;
}

// What a snapshot's settings cost to keep.
size_t SettingsBytes(const CDatabaseSnapshot& s) {
    size_t n = sizeof(s) + s.infoText.size() * 2;
    for (const CTBLColumn& c : s.columns)
        n += sizeof(CTBLColumn) + 64 + c.GetName().size() * 2;
    for (const CFilterCondition& c : s.conditions)
        n += sizeof(c) + (c.fieldName.size() + c.value.size()) * 2;
    for (const CSortKey& k : s.sortKeys)
        n += sizeof(k) + k.fieldName.size() * 2;
    return n;
}

}  // namespace

struct CUndoHistory::CSnapshot {
    CDatabaseSnapshot settings;  // everything but the records

    // One record as it was: its buffer's bytes at `buffer` (the key by
    // which a later state finds it), `size` of them. The bytes of a view
    // stay at `buffer` while its block is held (CRecordBuffer), so they are
    // kept by reference; those of a record in own storage are copied to
    // `own`, from copies[copy] on.
    struct CRecord {
        const uint8_t* buffer;
        uint32_t size;
        uint32_t copy;
    };
    static constexpr uint32_t kByReference = UINT32_MAX;

    std::vector<CRecord> records;     // visible ones first
    std::vector<uint8_t> categories;  // each record's category byte then
    std::vector<uint8_t> own;
    std::vector<size_t> copies;
    std::vector<CByteBlock::CRef> blocks;  // the blocks the views lie in
    // Positions in `records` ordered by buffer; empty when `records` is in
    // that order already (a database as loaded).
    std::vector<int32_t> byBuffer;

    // The record's bytes after its category byte.
    const uint8_t* Body(const CRecord& r) const {
        return (r.copy == kByReference ? r.buffer : own.data() + copies[r.copy]) + 1;
    }
    // The position of the first record at `buffer` in buffer order, or -1.
    int32_t Find(const uint8_t* buffer) const {
        auto at = [&](int32_t i) { return records[static_cast<size_t>(i)].buffer; };
        const auto count = static_cast<int32_t>(records.size());
        int32_t lo = 0, hi = count;
        while (lo < hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            if (std::less<>()(at(byBuffer.empty() ? mid : byBuffer[static_cast<size_t>(mid)]),
                              buffer))
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == count)
            return -1;
        const int32_t j = byBuffer.empty() ? lo : byBuffer[static_cast<size_t>(lo)];
        return at(j) == buffer ? j : -1;
    }
};

struct CUndoHistory::CStep {
    std::string name;
    CDatabaseSnapshot before;
    CDatabaseSnapshot after;
    std::vector<CRun> runs;
    std::vector<CCategoryChange> categories;
    CStoredRecords removed;  // positions before the change
    CStoredRecords added;    // positions after it

    size_t Bytes() const {
        return sizeof(*this) + name.size() + SettingsBytes(before) + SettingsBytes(after) +
               runs.capacity() * sizeof(CRun) + categories.capacity() * sizeof(CCategoryChange) +
               removed.Bytes() + added.Bytes();
    }
};

namespace {

template <typename F>
void ForEachRecord(const CTBLDatabase& db, F&& f) {
    int32_t k = 0;
    for (int i = 0; i < db.Records().GetRecordCount(); ++i)
        f(k++, db.Records().GetRecord(i));
    for (int i = 0; i < db.Records().GetFilteredOutCount(); ++i)
        f(k++, db.Records().GetFilteredOutRecord(i));
}

}  // namespace

CUndoHistory::CUndoHistory(size_t maxSteps, size_t maxBytes)
    : m_maxSteps(std::max<size_t>(1, maxSteps)), m_maxBytes(maxBytes) {}

// Defined here because CSnapshot and CStep are complete only in this file, and deleting them needs
// their full definitions.
CUndoHistory::~CUndoHistory() = default;

std::unique_ptr<CUndoHistory::CSnapshot> CUndoHistory::TakeSnapshot(const CTBLDatabase& db) const {
    auto snap = std::make_unique<CSnapshot>();
    snap->settings = db.TakeSnapshot();
    const CDatabaseSnapshot& s = snap->settings;
    size_t ownSize = 0;
    ForEachRecord(db, [&](int32_t, const CRecordBuffer& r) {
        if (!r.IsView())
            ownSize += r.size();
    });
    snap->own.reserve(ownSize);
    snap->records.reserve(static_cast<size_t>(s.total));
    snap->categories.reserve(static_cast<size_t>(s.total));
    const CByteBlock* lastBlock = nullptr;
    bool ordered = true;
    ForEachRecord(db, [&](int32_t, const CRecordBuffer& r) {
        CSnapshot::CRecord kept{r.data(), static_cast<uint32_t>(r.size()), CSnapshot::kByReference};
        if (!r.IsView()) {
            kept.copy = static_cast<uint32_t>(snap->copies.size());
            snap->copies.push_back(snap->own.size());
            snap->own.insert(snap->own.end(), r.begin(), r.end());
        } else if (r.Block() != lastBlock) {
            // Records mostly come from one or two blocks, in runs.
            lastBlock = r.Block();
            if (std::none_of(snap->blocks.begin(), snap->blocks.end(),
                             [&](const CByteBlock::CRef& b) { return b.Get() == lastBlock; }))
                snap->blocks.push_back(r.ShareBlock());
        }
        if (!snap->records.empty() && !std::less<>()(snap->records.back().buffer, kept.buffer))
            ordered = false;
        snap->records.push_back(kept);
        snap->categories.push_back(r.empty() ? uint8_t{0} : r[0]);
    });
    if (!ordered) {
        snap->byBuffer.resize(snap->records.size());
        for (size_t i = 0; i < snap->byBuffer.size(); ++i)
            snap->byBuffer[i] = static_cast<int32_t>(i);
        std::stable_sort(snap->byBuffer.begin(), snap->byBuffer.end(), [&](int32_t a, int32_t b) {
            return std::less<>()(snap->records[static_cast<size_t>(a)].buffer,
                                 snap->records[static_cast<size_t>(b)].buffer);
        });
    }
    return snap;
}

std::unique_ptr<CUndoHistory::CStep> CUndoHistory::MakeStep(const CSnapshot& base,
                                                            const CTBLDatabase& db) const {
    auto step = std::make_unique<CStep>();
    step->before = base.settings;
    step->after = db.TakeSnapshot();

    const size_t baseCount = base.records.size();
    std::vector<bool> kept(baseCount, false);
    ForEachRecord(db, [&](int32_t k, const CRecordBuffer& r) {
        // The same buffer with the same bytes (but perhaps another category)
        // is a record the change kept; anything else is new. A view that
        // still has the size it had holds the same bytes: they never change
        // in place.
        const int32_t candidate = base.Find(r.data());
        int32_t j = -1;
        if (candidate >= 0) {
            const CSnapshot::CRecord& was = base.records[static_cast<size_t>(candidate)];
            const uint8_t category = base.categories[static_cast<size_t>(candidate)];
            if (!kept[static_cast<size_t>(candidate)] && was.size == r.size() && was.size > 0 &&
                ((was.copy == CSnapshot::kByReference && r.IsView()) ||
                 std::memcmp(base.Body(was), r.data() + 1, was.size - 1) == 0)) {
                j = candidate;
                if (category != r[0])
                    step->categories.push_back({j, k, category, r[0]});
            }
        }
        if (j < 0) {
            step->added.Add(k, r.data(), r.size());
            return;
        }
        kept[static_cast<size_t>(j)] = true;
        if (!step->runs.empty()) {
            CRun& run = step->runs.back();
            if (run.before + run.length == j && run.after + run.length == k) {
                ++run.length;
                return;
            }
        }
        step->runs.push_back({j, k, 1});
    });
    for (size_t j = 0; j < baseCount; ++j) {
        if (kept[j])
            continue;
        const CSnapshot::CRecord& was = base.records[j];
        step->removed.Add(static_cast<int32_t>(j), base.categories[j], base.Body(was) - 1,
                          was.size);
    }
    const bool recordsSame = step->added.positions.empty() && step->removed.positions.empty() &&
                             step->categories.empty() &&
                             (step->runs.empty() || (step->runs.size() == 1 &&
                                                     step->runs[0].before == step->runs[0].after));
    if (recordsSame && SameSettings(step->before, step->after))
        return nullptr;
    for (CStoredRecords* stored : {&step->removed, &step->added}) {
        stored->positions.shrink_to_fit();
        stored->offsets.shrink_to_fit();
        stored->bytes.shrink_to_fit();
    }
    step->runs.shrink_to_fit();
    step->categories.shrink_to_fit();
    return step;
}

void CUndoHistory::Apply(const CStep& step, CTBLDatabase& db, bool toBefore) {
    CDatabaseSnapshot target = toBefore ? step.before : step.after;
    std::vector<CRecordBuffer> current = db.ReleaseRecords();

    std::vector<CRecordBuffer> records(static_cast<size_t>(target.total));
    for (const CRun& run : step.runs) {
        const int32_t from = toBefore ? run.after : run.before;
        const int32_t to = toBefore ? run.before : run.after;
        for (int32_t i = 0; i < run.length; ++i)
            records[static_cast<size_t>(to + i)] =
                std::move(current[static_cast<size_t>(from + i)]);
    }
    for (const CCategoryChange& c : step.categories) {
        if (toBefore)
            records[static_cast<size_t>(c.before)][0] = c.beforeCategory;
        else
            records[static_cast<size_t>(c.after)][0] = c.afterCategory;
    }
    const CStoredRecords& stored = toBefore ? step.removed : step.added;
    for (size_t i = 0; i < stored.positions.size(); ++i)
        records[static_cast<size_t>(stored.positions[i])] = stored.Get(i);

    // The settings, all but the passwords: the hash and the info lock stay.
    pdb::Put32(target.appInfo.data() + pdb::kAiPasswordHash,
               static_cast<uint32_t>(db.Passwords().GetPasswordHash()));
    target.infoLockHash = db.Passwords().GetInfoLockHash();
    db.Restore(target, std::move(records));
}

void CUndoHistory::Reset(const CTBLDatabase& db) {
    Clear();
    m_base = TakeSnapshot(db);
}

void CUndoHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
    m_base.reset();
    m_keptBytes = 0;
    m_lastWasPassword = false;
}

void CUndoHistory::Record(const CTBLDatabase& db, std::string name) {
    // Without a base there is nothing to compare with, so the first call only sets the starting
    // point and makes no step.
    if (!m_base) {
        m_base = TakeSnapshot(db);
        return;
    }
    std::unique_ptr<CStep> step = MakeStep(*m_base, db);
    // Comes after MakeStep, which needs the old base, and runs even when no step results, because
    // the records may now sit in other buffers.
    m_base = TakeSnapshot(db);
    if (!step)
        return;
    m_lastWasPassword = false;
    if (name.empty()) {
        // Named after what the change did to the records.
        const size_t removed = step->removed.positions.size();
        const size_t added = step->added.positions.size();
        // An edit counts as one removed and one added record, so only a change that purely removes
        // or purely adds gets a delete or new name.
        if (removed > 0 && added == 0)
            name = removed == 1 ? "Delete Record" : "Delete Records";
        else if (added > 0 && removed == 0)
            name = added == 1 ? "New Record" : "New Records";
        else
            name = added > 1 || removed > 1 ? "Edit Records" : "Edit Record";
    }
    // The name must be set before Bytes() is added below, because it is part of the size. A name
    // set later would make the later subtraction larger than what was added.
    step->name = std::move(name);
    // A new change makes the undone steps useless, as they start from a state the database has
    // left. Their sizes are taken off before the list is cleared.
    for (const auto& redo : m_redo)
        m_keptBytes -= redo->Bytes();
    m_redo.clear();
    m_keptBytes += step->Bytes();
    m_undo.push_back(std::move(step));
    Trim();
}

void CUndoHistory::RecordPasswordChange(const CTBLDatabase& db) {
    // Takes the new state as the base without making a step, so the change cannot be undone while
    // the earlier steps stay usable.
    m_base = TakeSnapshot(db);
    m_lastWasPassword = true;
}

const std::string& CUndoHistory::UndoName() const {
    // The function returns a reference, so the empty name needs an object that outlives the call.
    static const std::string none;
    return m_undo.empty() ? none : m_undo.back()->name;
}

const std::string& CUndoHistory::RedoName() const {
    static const std::string none;
    return m_redo.empty() ? none : m_redo.back()->name;
}

bool CUndoHistory::Matches(const CTBLDatabase& db) const {
    if (!m_base)
        return false;
    return SameSettings(m_base->settings, db.TakeSnapshot());
}

CStatus CUndoHistory::Move(CTBLDatabase& db, const SaveFunction& save, bool undo) {
    if (undo ? m_undo.empty() : m_redo.empty())
        return {ECode::kInvalidArgument,
                undo ? "There is nothing to undo." : "There is nothing to redo."};
    if (!Matches(db))
        return {ECode::kInvalidArgument,
                "The database was changed without being saved; nothing was undone or redone."};
    const CStep& step = undo ? *m_undo.back() : *m_redo.back();
    Apply(step, db, undo);
    CStatus status = save ? save(db) : db.File().Save();
    if (!status.IsOk()) {
        Apply(step, db, !undo);
        m_base = TakeSnapshot(db);
        return status;
    }
    if (undo) {
        m_redo.push_back(std::move(m_undo.back()));
        m_undo.pop_back();
    } else {
        m_undo.push_back(std::move(m_redo.back()));
        m_redo.pop_back();
    }
    m_base = TakeSnapshot(db);
    m_lastWasPassword = false;
    return status;
}

CStatus CUndoHistory::Undo(CTBLDatabase& db, const SaveFunction& save) {
    return Move(db, save, true);
}

CStatus CUndoHistory::Redo(CTBLDatabase& db, const SaveFunction& save) {
    return Move(db, save, false);
}

void CUndoHistory::Trim() {
    // Drops the oldest undo steps until both limits hold, but keeps the newest one even if it
    // alone exceeds m_maxBytes. With a limit of 3 steps, a fourth pushes out the first.
    while (m_undo.size() > 1 &&
           (m_undo.size() + m_redo.size() > m_maxSteps || m_keptBytes > m_maxBytes)) {
        m_keptBytes -= m_undo.front()->Bytes();
        m_undo.pop_front();
    }
}

}  // namespace tabellan
