#pragma once

#include <functional>
#include <memory>
#include <string>

#include "export/pim_store.h"
#include "net/net_settings.h"

namespace tabellan {
class CExportTally;
class CPimSession;
}  // namespace tabellan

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
    // A server's store uses the deadlines and CA file of `net`.
    static std::unique_ptr<IPimStore> Open(CCliContext& context, const std::string& command,
                                           const std::string& destination, EPimKind kind,
                                           const std::string& user, const CNetSettings& net,
                                           int& status);
    static bool IsUrl(const std::string& destination);
    // One export run into the opened store: reads what it holds of the
    // database (CPimSession::Begin), lets `records` export (CRecordExport,
    // returning why the run ended early), and ends with Finish. Ctrl+C
    // cancels the run (the request in progress too) and exits with 130.
    using CRecords = std::function<CStatus(CPimSession& session)>;
    static int Export(CCliContext& context, const std::string& file, const std::string& destination,
                      IPimStore& store, const std::u16string& database, const std::string& item,
                      const CRecords& records);
    // The message for a store that could not be read or a run that ended
    // early (CPimSession::Begin, CRecordExport), once, as
    // "tabellan-cli: DEST: message"; returns the exit status: kExitPassword
    // when the server refused the user name or password, 130 when Ctrl+C
    // cancelled the run, else kExitInvalid.
    static int Failure(CCliContext& context, const std::string& destination, const CStatus& status);
    // Ends an export run: each problem on the error stream as
    // "tabellan-cli: FILE: problem", the summary ("3 contacts added…") on
    // the output, then, when the run ended early (`ended` not Ok), its one
    // message (Failure). Returns the exit status: Failure's, else
    // kExitInvalid when an item was not exported.
    static int Finish(CCliContext& context, const std::string& file, const std::string& destination,
                      const CExportTally& tally, const std::string& item, const CStatus& ended);
};

}  // namespace tabellan::cli
