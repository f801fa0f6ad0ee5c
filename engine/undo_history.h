#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "status.h"

namespace tabellan {

class CTBLDatabase;

// The undo and redo history of one open database.
//
// Every change of the database is saved the moment it is made, so the
// history works from saved states: after a load (Reset) and after every
// successful save (Record), it keeps the database as it is as its base, and
// the difference between the base and the newly saved database becomes one
// step. A step holds the records that the change removed or added, the
// runs of records it kept (with their old and new positions), and the small
// settings of the database before and after (columns, filter, sort, options,
// info text, cursor). Kept records are told apart by their buffer and their
// bytes, so a one-record edit of a 32,763-record database keeps two records
// and a few runs, and a sort keeps one run per moved record; a schema change,
// which rebuilds every record, keeps the records before and after.
//
// Undo and Redo put the database into the step's other state and save it
// through the caller's save function, so that the file always holds what the
// database holds; when that save fails, the database and the history are
// left as they were and the save's status is returned.
//
// Passwords are never undone: the password hash and the info text's lock
// stay as they are when a step is undone or redone; RecordPasswordChange
// moves the base on without a step.
//
// Bounds: at most `maxSteps` steps (undo and redo together) and at most
// `maxBytes` of kept data; the oldest undo steps go first when either is
// passed (the newest step is always kept). The base keeps the records
// that view the loaded file by reference (their bytes never change in
// place, CRecordBuffer) and holds the file's block; it copies only the bytes
// of records in storage of their own (new, edited or rebuilt ones).
//
// Not thread-safe: one thread at a time, like the database.
class CUndoHistory {
public:
    static constexpr size_t kDefaultMaxSteps = 200;
    static constexpr size_t kDefaultMaxBytes = size_t{256} << 20;

    // How a step's state is written: the database's own Save by default.
    using SaveFunction = std::function<CStatus(CTBLDatabase&)>;

    explicit CUndoHistory(size_t maxSteps = kDefaultMaxSteps, size_t maxBytes = kDefaultMaxBytes);
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // Forgets every step and takes `db` as the base (after a load, a reload
    // or when the database is closed).
    void Reset(const CTBLDatabase& db);
    // Forgets every step and the base.
    void Clear();
    // After a successful save of a change named `name` ("Sort", "Delete
    // Record"; empty: named after what it did to the records, "New Record",
    // "Delete Records", "Edit Record" …): the difference from the base becomes a step (none when
    // nothing differs), redo steps are dropped, and `db` becomes the base.
    // Without a base (no Reset yet) it only takes the base.
    void Record(const CTBLDatabase& db, std::string name);
    // After a saved password change: the base moves on without a step.
    void RecordPasswordChange(const CTBLDatabase& db);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The name of the step Undo or Redo would take back; empty when none.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // True when the last change saved was a password change (which Undo
    // leaves as it is).
    bool LastChangeWasPassword() const { return m_lastWasPassword; }
    int UndoCount() const { return static_cast<int>(m_undo.size()); }
    int RedoCount() const { return static_cast<int>(m_redo.size()); }
    // The bytes the steps keep (not counting the base).
    size_t KeptBytes() const { return m_keptBytes; }

    // Takes back the last step and saves. kInvalidArgument when there is no
    // step or when `db` is not in the state the history last saw (it was
    // changed without Record); otherwise the save's status. On failure
    // nothing changes.
    CStatus Undo(CTBLDatabase& db, const SaveFunction& save = {});
    // Does the last undone step again and saves; as Undo.
    CStatus Redo(CTBLDatabase& db, const SaveFunction& save = {});

private:
    struct CSnapshot;
    struct CStep;

    std::unique_ptr<CSnapshot> TakeSnapshot(const CTBLDatabase& db) const;
    std::unique_ptr<CStep> MakeStep(const CSnapshot& base, const CTBLDatabase& db) const;
    // Puts db into the step's state before (undo) or after (redo) it.
    static void Apply(const CStep& step, CTBLDatabase& db, bool toBefore);
    bool Matches(const CTBLDatabase& db) const;
    CStatus Move(CTBLDatabase& db, const SaveFunction& save, bool undo);
    void Trim();

    size_t m_maxSteps;
    size_t m_maxBytes;
    size_t m_keptBytes = 0;
    bool m_lastWasPassword = false;
    std::unique_ptr<CSnapshot> m_base;
    std::deque<std::unique_ptr<CStep>> m_undo;   // oldest first
    std::vector<std::unique_ptr<CStep>> m_redo;  // next redo last
};

}  // namespace tabellan
