/*
 * Opens the target of an export and runs the export into it. Open chooses a server or a folder
 * store by the form of the destination and returns it already opened. Export ties that store to a
 * session, a tally and the interrupt flag, lets the callback do the work and hands the outcome to
 * Finish. A store or run that fails goes through Failure, which turns the status into a message
 * and an exit status.
 */
#include "pim_destination.h"

#include "cli_context.h"
#include "exit_status.h"
#include "export/dav_store.h"
#include "export/export_tally.h"
#include "export/pim_session.h"
#include "export/vdir_store.h"
#include "interrupt_scope.h"
#include "password_source.h"
#include "terminal_text.h"

namespace tabellan::cli {

bool CPimDestination::IsUrl(const std::string& destination) {
    return destination.starts_with("http://") || destination.starts_with("https://");
}

std::unique_ptr<IPimStore> CPimDestination::Open(CCliContext& context, const std::string& command,
                                                 const std::string& destination, EPimKind kind,
                                                 const std::string& user, const CNetSettings& net,
                                                 int& status) {
    std::unique_ptr<IPimStore> store;
    if (IsUrl(destination)) {
        std::string password;
        // Without a user name the test stops at its first half: nothing is prompted for or read,
        // and the store is given an empty password.
        if (!user.empty() && !context.Passwords().Read("Password for " + user + ": ", password)) {
            status =
                context.FileError(destination, "a password is needed for " + user, kExitPassword);
            return nullptr;
        }
        store = std::make_unique<CDavStore>(destination, kind, user, password, net);
        CPasswordSource::Wipe(password);
    } else {
        if (!user.empty()) {
            status = context.UsageError(command, "--user is for a server address, not a folder");
            return nullptr;
        }
        store = std::make_unique<CVdirStore>(destination, kind);
    }
    // On failure the store is destroyed on return, and the caller gets null with the exit status
    // to use.
    if (const CStatus opened = store->Open(); !opened.IsOk()) {
        status = Failure(context, destination, opened);
        return nullptr;
    }
    status = kExitOk;
    return store;
}

int CPimDestination::Failure(CCliContext& context, const std::string& destination,
                             const CStatus& status) {
    const int exit = status.Is(CStatus::ECode::kUnauthorized) ? kExitPassword
                     : status.Is(CStatus::ECode::kCancelled)  ? CInterruptScope::kExitInterrupted
                                                              : kExitInvalid;
    return context.FileError(destination, TerminalText(status.Message()), exit);
}

int CPimDestination::Export(CCliContext& context, const std::string& file,
                            const std::string& destination, IPimStore& store,
                            const std::u16string& database, const std::string& item,
                            const CRecords& records) {
    // Declared before the session that is given it, so that it is destroyed after it.
    CExportTally tally;
    CPimSession session(store, database, tally);
    // Has to start before Begin, so that Ctrl+C can also cancel the reading of what the store
    // holds. It also clears a flag left set by an earlier run.
    CInterruptScope interrupt;
    session.SetCancelFlag(&CInterruptScope::Flag());
    if (const CStatus began = session.Begin(); !began.IsOk())
        return Failure(context, destination, began);
    // A run that ends early still goes to Finish, so the items handled up to then are reported.
    // After a failed Begin there is nothing to sum up, hence the direct return above.
    const CStatus ended = records(session);
    return Finish(context, file, destination, tally, item, ended);
}

int CPimDestination::Finish(CCliContext& context, const std::string& file,
                            const std::string& destination, const CExportTally& tally,
                            const std::string& item, const CStatus& ended) {
    // A braced list cannot hold references, so the loop takes the addresses of the two lists.
    for (const auto* problems : {&tally.Problems(), &tally.RemovalProblems()}) {
        for (const std::string& problem : *problems)
            context.Err() << CCliContext::kProgram << ": " << file << ": " << TerminalText(problem)
                          << '\n';
    }
    context.Report(tally.Summary(item, false));
    // Called even when the run failed. Its status counts only if the run reached its end and every
    // item was exported; otherwise the export's own failure decides.
    const int written = context.FinishOutput();
    if (!ended.IsOk())
        return Failure(context, destination, ended);
    return tally.AllExported() ? written : kExitInvalid;
}

}  // namespace tabellan::cli
