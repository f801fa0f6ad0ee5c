#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "status.h"

namespace tabellan {

// What a store holds: contacts (vCards) or appointments (iCalendar objects).
enum class EPimKind { kContacts, kCalendar };

// ".vcf" or ".ics".
const char* PimFileExtension(EPimKind kind);
// "text/vcard; charset=utf-8" or "text/calendar; charset=utf-8".
const char* PimContentType(EPimKind kind);

// How writing or removing one item went.
enum class EPutOutcome {
    kAdded,      // a new item is in the store now
    kReplaced,   // the item's earlier version was replaced
    kRemoved,    // the item is gone (or was gone already)
    kUnchanged,  // the item holds this text already; nothing was written
    kConflict,   // not written: the item is not the version that was read
                 // (changed, added or removed by another program meanwhile)
    kFailed,     // not written; the result's error says why
};

struct CPutResult {
    EPutOutcome outcome = EPutOutcome::kFailed;
    // Why the item failed or is in conflict (UTF-8, for the user); Ok
    // otherwise. Its code says whose failure it is: kUnreachable (the server
    // could not be reached or did not answer), kUnauthorized (it refused the
    // user name or password) and kCancelled end the run (EndsRun); any other
    // (kRefused, kIoError …) is this item's alone.
    CStatus status;

    const std::string& Error() const { return status.Message(); }
    bool EndsRun() const { return EndsRun(status); }
    // True for the failures after which no further item is sent.
    static bool EndsRun(const CStatus& status) {
        return status.Is(CStatus::ECode::kUnreachable) ||
               status.Is(CStatus::ECode::kUnauthorized) || status.Is(CStatus::ECode::kCancelled);
    }
    static CPutResult Failed(CStatus why) { return {EPutOutcome::kFailed, std::move(why)}; }
    static CPutResult Conflict(std::string why) {
        return {EPutOutcome::kConflict, {CStatus::ECode::kChangedOnDisk, std::move(why)}};
    }
};

// One item as the store holds it: its UID (the name of its file or URL
// without the extension), the tag of its version (a DAV ETag, or what tells
// one version of a file from another) and its text.
struct CStoredItem {
    std::string uid;
    std::string version;
    std::string content;
};

// One collection of contacts or of appointments, one item per UID. An item
// is only ever replaced or removed in the version that was read, so that a
// change another program made meanwhile is never overwritten unseen. Not
// thread-safe.
class IPimStore {
public:
    virtual ~IPimStore() = default;

    virtual EPimKind Kind() const = 0;
    // Makes the store ready (creates a missing folder, checks the settings);
    // the reason when it cannot be used.
    virtual CStatus Open() = 0;
    // The items whose UID starts with `uidPrefix`, with their versions and
    // texts; the reason when the store cannot be read (kUnreachable,
    // kUnauthorized and kCancelled as for CPutResult). REQUIRES: Open
    // succeeded.
    virtual CStatus List(const std::string& uidPrefix, std::vector<CStoredItem>& items) = 0;
    // Writes the item `content` (UTF-8) under `uid`: with an empty `version`
    // only as a new item (kConflict when one is there), otherwise only over
    // that version of the item (kConflict when it changed). REQUIRES: Open
    // succeeded; uid holds only letters, digits, '-', '_' and '.'.
    virtual CPutResult Put(const std::string& uid, const std::string& content,
                           const std::string& version) = 0;
    // Removes the item in the version given (kConflict when it changed).
    virtual CPutResult Remove(const std::string& uid, const std::string& version) = 0;
    // Where the items go (a folder, a URL), for messages.
    virtual std::string Location() const = 0;

    // A flag another thread may set to cancel the run (not owned; null for
    // none): a request in progress then ends within a second with
    // kCancelled, and nothing partial is left behind. Set before a request
    // starts.
    virtual void SetCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }

protected:
    bool IsCancelled() const { return m_cancel && m_cancel->load(); }
    const std::atomic<bool>* m_cancel = nullptr;
};

// True when the UID can name a file and a URL path segment as it is.
bool IsPlainUid(const std::string& uid);

}  // namespace tabellan
