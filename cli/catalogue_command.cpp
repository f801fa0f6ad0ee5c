/*
 * Searches an online catalogue, shows one entry's details and downloads one file, all through a
 * catalogue client built afresh for each run. AddOptions declares three subcommands that share
 * some member variables, and Run dispatches to the one that was parsed. Each path settles the
 * server addresses first, then makes its requests while an interrupt scope is alive, so that
 * Ctrl+C can cancel them. Server text goes to plain output through TerminalText, or into JSON.
 * Errors go to the error stream, and a cancelled request has its own exit status.
 */
#include "catalogue_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "catalogue/catalogue_client.h"
#include "catalogue/catalogue_servers.h"
#include "catalogue/download_name.h"
#include "catalogue/download_run.h"
#include "cli_context.h"
#include "exit_status.h"
#include "interrupt_scope.h"
#include "terminal_text.h"

namespace tabellan::cli {

namespace {

constexpr const char* kCommand = "catalogue";
constexpr int kExitInterrupted = CInterruptScope::kExitInterrupted;

// Ctrl+C cancels the request in progress: the session watches the flag.
void WatchInterrupt(CHttpSession& session) {
    // The session gets the address of the flag, not a copy, so a change made while a request is
    // running can be seen.
    session.SetCancelFlag(&CInterruptScope::Flag());
}

// The prompts of a download run on the command line: the folder is given,
// an existing file is replaced only with --replace.
class CCliPrompts : public IDownloadPrompts {
public:
    CCliPrompts(std::string folder, bool replace)
        : m_folder(std::move(folder)), m_replace(replace) {}
    // The folder is known from the options, so the optional always holds a value and the run is
    // never told that the user gave no folder.
    std::optional<std::string> AskFolder() override { return m_folder; }
    EExisting AskExisting(const std::string&) override {
        // Without --replace an existing file is kept and the answer is to skip it, since a script
        // has nobody to ask.
        return m_replace ? EExisting::kReplace : EExisting::kSkip;
    }
    void OnFile(int, const std::string&) override {}

private:
    std::string m_folder;
    bool m_replace;
};

// A number the server sent as text, as a JSON number; null when the text
// is empty or not wholly a number.
nlohmann::json NumberJson(const std::string& text) {
    if (text.empty())
        return nullptr;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, so "12 KB" gives null. The letters x and n
    // are refused because strtod also reads hexadecimal, "nan" and "inf", which are not plain
    // decimal numbers.
    if (end != text.c_str() + text.size() || text.find_first_of("xXnN") != std::string::npos)
        return nullptr;
    // A whole value written without a point becomes a JSON integer: "1234" gives 1234. "4.0" holds
    // a point and stays a floating-point number, as does "4.5".
    if (value == static_cast<double>(static_cast<long long>(value)) &&
        text.find('.') == std::string::npos)
        return static_cast<long long>(value);
    return value;
}

nlohmann::json MemberJson(const CCatalogueItem& member) {
    return {
        {"name", member.m_name}, {"path", member.m_idOrPath}, {"size", NumberJson(member.m_size)}};
}

// The text a download run saves a file given by name under: a member's
// name gets ".pdb" as a file's does, unless it has an extension of its own.
std::string MemberFileName(const std::string& name) {
    // A leading dot does not start an extension, nor does a dot at the very end. So "a.csv" is
    // kept, while "notes" becomes "notes.pdb" and ".notes" becomes ".notes.pdb".
    const size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0 && dot + 1 < name.size();
    return hasExtension ? name : name + ".pdb";
}

}  // namespace

CCatalogueCommand::CCatalogueCommand()
    : CCommand(kCommand, "Search the online catalogue, show an entry, download files.") {}

void CCatalogueCommand::AddOptions(CLI::App& command) {
    // Exactly one of search, details and download must be given; Run relies on this when it falls
    // through to the download.
    command.require_subcommand(1, 1);
    // The servers may be named before `catalogue` too, where the program's
    // own --help lists them.
    for (CLI::App* app : {&command, command.get_parent()}) {
        // Both registrations write to the same member, so the rest of the class need not know on
        // which side of the command word the option stood. The command must already be attached to
        // its parent, because the loop dereferences get_parent().
        auto* catalogue =
            app->add_option("--catalogue", m_catalogueUrl,
                            "Base URL of the catalogue server (default: the settings, else " +
                                std::string(CCatalogueServers::kDefaultUrl) + ")");
        auto* download =
            app->add_option("--download", m_downloadUrl,
                            "Base URL of the download server (default: the settings, else " +
                                std::string(CCatalogueServers::kDefaultUrl) + ")");
        catalogue->type_name("URL");
        download->type_name("URL");
        // Only the copies on the parent get a group heading, which sets them apart from the
        // program's own options in its help.
        if (app != &command) {
            catalogue->group("Catalogue servers (for the catalogue command)");
            download->group("Catalogue servers (for the catalogue command)");
        }
    }
    m_net.AddTo(command, "Seconds a search or details reply may take in all", true);

    // The CLI::App objects belong to the parent command. The pointers kept here are for asking
    // parsed() in Run, so they are of use only while that parent exists.
    m_search = command.add_subcommand("search", "List the entries whose title holds TEXT.");
    // TEXT is not marked as required, so a search without it runs with an empty text.
    m_search->add_option("TEXT", m_text, "Part of the title (any case); empty lists all");
    m_search->add_option("--category", m_category, "Only entries of this category");
    m_search->add_option("--page-size", m_pageSize, "Entries per request")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    m_search->add_flag("--all", m_all, "Fetch every page, not only the first");
    // Search and details bind --json to the same flag. That causes no clash, because only one
    // subcommand can be parsed in a run.
    m_search->add_flag("--json", m_json, "Print JSON");
    m_search->add_flag("--quiet,-q", m_quiet, "Leave out the count line");

    m_details = command.add_subcommand("details", "Show the details of an entry.");
    m_details->add_option("DOC_ID", m_docId, "The entry's document id")->required();
    // This member also receives --file of the download subcommand; each subcommand reads it as the
    // file id it was given.
    m_details->add_option("FILE_ID", m_fileId, "The entry's file id")->required();
    m_details->add_flag("--json", m_json, "Print JSON");

    m_download = command.add_subcommand(
        "download", "Download a database by file id, or an archive member by path.");
    auto* file = m_download->add_option("--file", m_fileId, "File id of a single database");
    auto* member = m_download->add_option("--member", m_memberPath, "Path of an archive member");
    // Rules out giving both options. Giving neither still passes the parser and is caught at the
    // start of RunDownload.
    file->excludes(member);
    // --catalogue and --download may also follow the subcommand.
    for (CLI::App* sub : {m_search, m_details, m_download})
        sub->fallthrough();
    m_download->add_option("--name", m_name, "The name to save it under")->required();
    m_download->add_option("--to", m_folder, "The folder to save into")->required();
    m_download->add_flag("--replace", m_replace, "Replace a file of the same name");
}

int CCatalogueCommand::Run(CCliContext& context) {
    if (m_search->parsed())
        return RunSearch(context);
    if (m_details->parsed())
        return RunDetails(context);
    return RunDownload(context);
}

namespace {

// The servers to use, or a usage error printed.
bool ResolveServers(CCliContext& context, const std::string& catalogueUrl,
                    const std::string& downloadUrl, CCatalogueServers& servers) {
    // The settings file supplies the starting values, and each option that is not empty then
    // replaces its own address alone. Giving --catalogue therefore leaves the download server as
    // configured.
    servers = CCatalogueServers::FromSettingsFile();
    if (!catalogueUrl.empty())
        servers.catalogue = catalogueUrl;
    if (!downloadUrl.empty())
        servers.download = downloadUrl;
    for (const std::string* url : {&servers.catalogue, &servers.download}) {
        // Both addresses are checked whichever subcommand runs, so a bad download address stops a
        // search too. The message is printed here, and callers only have to return kExitUsage.
        if (CStatus valid = CCatalogueServers::CheckUrl(*url); !valid.IsOk()) {
            context.UsageError(kCommand, *url + ": " + valid.Message());
            return false;
        }
    }
    return true;
}

int Failure(CCliContext& context, const CStatus& status) {
    context.Err() << CCliContext::kProgram << " " << kCommand << ": "
                  << TerminalText(status.Message()) << "\n";
    // Cancelling is kept apart from other failures so that a script can tell Ctrl+C from a bad
    // reply or an unreachable server.
    return status.Is(CStatus::ECode::kCancelled) ? kExitInterrupted : kExitInvalid;
}

}  // namespace

CNetSettings CCatalogueCommand::NetSettings() const {
    return m_net.Settings(CCatalogueServers::kNetPrefix);
}

int CCatalogueCommand::RunSearch(CCliContext& context) {
    CCatalogueServers servers;
    if (!ResolveServers(context, m_catalogueUrl, m_downloadUrl, servers))
        return kExitUsage;
    std::string category = m_category;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(category.begin(), category.end(), category.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "any" in any case means no category filter, the same as leaving the option out.
    if (category == "any")
        category.clear();
    CCatalogueClient client(servers, m_pageSize, {}, NetSettings());
    // Must stay alive through every request below, including those for archive members, as it is
    // what ties Ctrl+C to the flag the session watches.
    CInterruptScope interrupt;
    WatchInterrupt(client.Session());
    client.StartNewSearch(m_text, category);
    // A failure after some pages still prints what came before it.
    CStatus failure;
    // The body runs at least once, so the first page is requested even without --all. With --all
    // it repeats until the client reports that everything is fetched, a request fails or a page
    // brings no new item.
    do {
        const size_t before = client.Items().size();
        failure = client.FetchNextPage();
        // A page that adds nothing ends the walk, whatever its header says.
        if (!failure.IsOk() || client.Items().size() == before)
            break;
    } while (m_all && !client.AllFetched());

    // Archives need a further request each for their members. The failure check at the top means
    // that a failed page starts none of these requests, and a failed member request stops those
    // that would follow.
    for (const auto& item : client.Items()) {
        if (!failure.IsOk())
            break;
        if (item->IsOpenableArchive())
            failure = client.FetchMembers(*item);
    }
    // Nothing is printed to standard output after a cancel, or when a failure left no items at
    // all. Any other failure goes on to print the items that did arrive and is reported after
    // them.
    if (failure.Is(CStatus::ECode::kCancelled) || (!failure.IsOk() && client.Items().empty()))
        return Failure(context, failure);
    if (m_json) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& item : client.Items()) {
            nlohmann::json members = nlohmann::json::array();
            for (const auto& m : item->Members())
                members.push_back(MemberJson(*m));
            items.push_back({{"name", item->m_name},
                             {"docId", item->m_idOrPath},
                             {"fileId", item->m_fileId},
                             {"kind", item->m_kind},
                             {"size", NumberJson(item->m_size)},
                             {"members", members}});
        }
        nlohmann::json out = {{"total", client.Total()}, {"items", items}};
        // The replace handler turns invalid UTF-8 into the replacement character. The default
        // handler would throw on such bytes, and the text comes from a server.
        context.Out() << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    } else {
        if (!m_quiet)
            context.Out() << "Downloaded " << client.Items().size() << " of " << client.Total()
                          << " results.\n";
        for (const auto& item : client.Items()) {
            // Each entry is one line of tab-separated columns: kind, name, id or path, file id,
            // size. Member lines are indented and have no file id column, so a reader must look at
            // the first column before counting the others.
            context.Out() << (item->IsFile() ? "file" : "archive") << "\t"
                          << TerminalText(item->m_name) << "\t" << TerminalText(item->m_idOrPath)
                          << "\t" << TerminalText(item->m_fileId) << "\t"
                          << TerminalText(item->m_size) << "\n";
            for (const auto& m : item->Members())
                context.Out() << "  member\t" << TerminalText(m->m_name) << "\t"
                              << TerminalText(m->m_idOrPath) << "\t" << TerminalText(m->m_size)
                              << "\n";
        }
    }
    // Output is finished before the failure is reported, so the partial results come first. The
    // failure's exit status then takes precedence over the status of writing.
    const int written = context.FinishOutput();
    if (!failure.IsOk())
        return Failure(context, failure);
    return written;
}

int CCatalogueCommand::RunDetails(CCliContext& context) {
    CCatalogueServers servers;
    if (!ResolveServers(context, m_catalogueUrl, m_downloadUrl, servers))
        return kExitUsage;
    CCatalogueClient client(servers, m_pageSize, {}, NetSettings());
    CInterruptScope interrupt;
    WatchInterrupt(client.Session());
    // Details are fetched into an item, so one is made from the two ids without a search. AddItem
    // takes ownership and returns a reference, which is used from there on because the local
    // pointer is empty after the move.
    auto owned = std::make_unique<CCatalogueItem>();
    owned->m_idOrPath = m_docId;
    owned->m_fileId = m_fileId;
    owned->m_kind = CCatalogueItem::kKindFile;
    CCatalogueItem& item = client.AddItem(std::move(owned));
    if (const CStatus s = client.FetchDetails(item); !s.IsOk())
        return Failure(context, s);
    // Dereferenced only after FetchDetails has returned Ok.
    const CCatalogueDetails& d = *item.m_details;
    // Pairs each label with a pointer to its text, which fixes the order of the plain output.
    // Fields that are empty are left out there, while the JSON form always writes all eight keys.
    const std::pair<const char*, const std::string*> fields[] = {{"Author", &d.author},
                                                                 {"Rating", &d.rating},
                                                                 {"# Downloads", &d.downloads},
                                                                 {"Category", &d.category},
                                                                 {"Description", &d.description},
                                                                 {"Language", &d.language},
                                                                 {"Last Updated", &d.lastUpdated},
                                                                 {"Notes", &d.notes}};
    if (m_json) {
        nlohmann::json out = {{"author", d.author},
                              {"category", d.category},
                              {"description", d.description},
                              {"language", d.language},
                              {"lastUpdated", d.lastUpdated},
                              {"notes", d.notes},
                              {"rating", NumberJson(d.rating)},
                              {"downloads", NumberJson(d.downloads)}};
        context.Out() << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return context.FinishOutput();
    }
    for (const auto& [label, value] : fields) {
        if (!value->empty())
            context.Out() << label << ": " << TerminalText(*value) << "\n";
    }
    return context.FinishOutput();
}

int CCatalogueCommand::RunDownload(CCliContext& context) {
    const std::string download = kCommand + std::string(" download");
    // The two sides are equal when both are empty or both are filled, so one test covers neither
    // and both.
    if (m_fileId.empty() == m_memberPath.empty())
        return context.UsageError(download, "give either --file FILE_ID or --member PATH");
    // Checked before any server is contacted, so a name that cannot be used costs no request.
    if (!DownloadFileName(m_name, "").has_value())
        return context.UsageError(download, "--name \"" + TerminalText(m_name) +
                                                "\" cannot name a file (it is empty or only dots)");
    CCatalogueServers servers;
    if (!ResolveServers(context, m_catalogueUrl, m_downloadUrl, servers))
        return kExitUsage;
    CCatalogueClient client(servers, m_pageSize, {}, NetSettings());
    auto owned = std::make_unique<CCatalogueItem>();
    // The run works on selected items held by the client, so the one wanted file is set up as if
    // it had been picked from a list: either as a file entry or as the single member of an archive
    // entry.
    if (!m_fileId.empty()) {
        owned->m_name = m_name;
        owned->m_fileId = m_fileId;
        owned->m_kind = CCatalogueItem::kKindFile;
        owned->SetSelected(true, false);
        client.AddItem(std::move(owned));
    } else {
        owned->m_kind = "2";  // stands for an archive that holds the member
        // The member is supplied by hand below, so the archive is marked as having its members
        // already.
        owned->m_membersFetched = true;
        auto member = std::make_unique<CCatalogueItem>();
        member->m_name = MemberFileName(m_name);
        member->m_idOrPath = m_memberPath;
        // Only the member is selected, not the archive around it. The reference from AddMember is
        // needed because the unique_ptr has been moved from.
        owned->AddMember(std::move(member)).SetSelected(true, false);
        client.AddItem(std::move(owned));
    }
    CCliPrompts prompts(m_folder, m_replace);
    // The run hands the flag to the session.
    CDownloadRun run(client, prompts, CInterruptScope::Flag());
    {
        // The inner block limits the interrupt scope to the run itself; reporting the result
        // happens after it has ended.
        CInterruptScope interrupt;
        run.Run();
    }
    if (!run.Failures().empty()) {
        context.Err() << CCliContext::kProgram << " " << kCommand << ": " << TerminalText(m_name)
                      << ": " << TerminalText(run.Failures().front().reason) << "\n";
        // Either sign of an interrupt is enough for the interrupted status: the run's own record
        // or the flag.
        return run.Cancelled() || CInterruptScope::Flag() ? kExitInterrupted : kExitInvalid;
    }
    context.Out() << run.LastPath() << "\n";
    return context.FinishOutput();
}

}  // namespace tabellan::cli
