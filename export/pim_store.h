#pragma once

#include <string>

namespace tabellan {

// What a store holds: contacts (vCards) or appointments (iCalendar objects).
enum class EPimKind { kContacts, kCalendar };

// ".vcf" or ".ics".
const char* PimFileExtension(EPimKind kind);
// "text/vcard; charset=utf-8" or "text/calendar; charset=utf-8".
const char* PimContentType(EPimKind kind);

// How adding one item went.
enum class EPutOutcome {
    kAdded,    // the item is in the store now
    kPresent,  // an item with this UID was there already and was left alone
    kFailed,   // not added; the result's error says why
};

struct CPutResult {
    EPutOutcome outcome = EPutOutcome::kFailed;
    std::string error;  // UTF-8, for the user; empty unless failed
};

// One collection of contacts or of appointments, one item per UID. Items are
// only ever added: an item whose UID is already there is never replaced, so
// that an item the user changed in another program is not overwritten. Not
// thread-safe.
class IPimStore {
public:
    virtual ~IPimStore() = default;

    virtual EPimKind Kind() const = 0;
    // Makes the store ready (creates a missing folder, checks the settings).
    // False, with the reason in `error`, when it cannot be used.
    virtual bool Open(std::string& error) = 0;
    // Adds the item `content` (UTF-8) under `uid`. REQUIRES: Open succeeded;
    // uid holds only letters, digits, '-', '_' and '.'.
    virtual CPutResult Put(const std::string& uid, const std::string& content) = 0;
    // Where the items go (a folder, a URL), for messages.
    virtual std::string Location() const = 0;
};

// True when the UID can name a file and a URL path segment as it is.
bool IsPlainUid(const std::string& uid);

}  // namespace tabellan
