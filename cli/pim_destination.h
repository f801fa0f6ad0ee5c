#pragma once

#include <memory>
#include <string>

#include "export/pim_store.h"

namespace tabellan {
class CExportTally;
}

namespace tabellan::cli {

class CCliContext;

// The store an export command writes to: an http or https URL names a
// CardDAV or CalDAV collection, anything else a vdir folder. With a user
// name, the password is read from the password source (never from the
// command line).
class CPimDestination {
public:
    // The opened store, or null after a message on the error stream; the
    // status (kExitUsage, kExitPassword, kExitInvalid) is put in `status`.
    static std::unique_ptr<IPimStore> Open(CCliContext& context, const std::string& command,
                                           const std::string& destination, EPimKind kind,
                                           const std::string& user, int& status);
    static bool IsUrl(const std::string& destination);
    // Ends an export run: each problem on the error stream as
    // "tabellan-cli: FILE: problem", the summary ("3 contacts added…") on
    // the output; returns the exit status (kExitInvalid when an item was not
    // exported).
    static int Finish(CCliContext& context, const std::string& file, const CExportTally& tally,
                      const std::string& item);
};

}  // namespace tabellan::cli
