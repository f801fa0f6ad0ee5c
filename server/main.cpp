// tabellan-catalogue: serves the catalogue protocol and pages for a web
// browser over a folder of databases (see docs/catalogue-server.md).
#include <pthread.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "access_log.h"
#include "catalogue_index.h"
#include "catalogue_server.h"
#include "download_counter.h"
#include "server_options.h"
#include "service_notifier.h"

namespace {

using namespace tabellan::server;

void Warn(const std::string& text) {
    std::cerr << "tabellan-catalogue: " << text << std::endl;
}

tabellan::CStatus LoadIndex(const std::string& root,
                            std::shared_ptr<const CCatalogueIndex>& loaded) {
    auto index = std::make_shared<CCatalogueIndex>();
    std::vector<std::string> warnings;
    if (tabellan::CStatus status = index->Load(root, &warnings); !status.IsOk())
        return status;
    for (const auto& warning : warnings)
        Warn("warning: " + warning);
    loaded = std::move(index);
    return tabellan::CStatus::Ok();
}

// Every connection takes a descriptor: raise the soft limit to the hard one
// and keep the connection limit within it.
void FitDescriptorLimit(SServerLimits& limits) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    constexpr rlim_t kReserve = 64;  // files, archives, logs, the state file
    if (limit.rlim_cur != RLIM_INFINITY && limits.maxConnections + kReserve > limit.rlim_cur) {
        limits.maxConnections =
            limit.rlim_cur > 2 * kReserve ? static_cast<unsigned>(limit.rlim_cur - kReserve) : 16;
        Warn("warning: at most " + std::to_string(limits.maxConnections) +
             " connections (the limit of open files)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The signals are taken by sigwait below; every thread started from here
    // on inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGHUP, SIGTERM, SIGINT})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    SServerOptions options;
    if (const auto exit = options.Parse(argc, argv, std::cout, std::cerr))
        return *exit;
    FitDescriptorLimit(options.limits);

    std::shared_ptr<const CCatalogueIndex> index;
    if (tabellan::CStatus loaded = LoadIndex(options.root, index); !loaded.IsOk()) {
        Warn(loaded.Message());
        return kServerExitFailure;
    }
    CDownloadCounter counter(options.state);
    if (tabellan::CStatus counting = counter.Load(); !counting.IsOk())
        Warn("warning: " + counting.Message() + "; downloads are counted in memory only");
    CAccessLog log(options.accessLog);
    if (tabellan::CStatus opened = log.Reopen(); !opened.IsOk()) {
        Warn(opened.Message());
        return kServerExitFailure;
    }

    CCatalogueServer server(index, counter, options.limits);
    if (!options.quiet)
        server.SetLogger([&log](const SAccessRecord& record) { log.Write(record); });
    server.SetErrorLogger(Warn);
    int port = -1;
    tabellan::CStatus serving = server.Bind(options.bind, options.port, port);
    if (serving.IsOk())
        serving = server.Start();
    if (!serving.IsOk()) {
        Warn(serving.Message());
        return kServerExitFailure;
    }
    std::cout << "tabellan-catalogue: " << index->Size() << " entries from " << options.root
              << " on " << server.Url() << std::endl;
    CServiceNotifier notifier;
    notifier.Notify("READY=1");

    for (;;) {
        int signal = 0;
        if (sigwait(&signals, &signal) != 0)
            continue;
        if (signal == SIGHUP) {
            // Read the folder again; the connections stay open and requests
            // in flight finish with the entries they started with.
            notifier.Notify("RELOADING=1");
            // The log first, so that every request answered after the
            // reload's message lands in the new file.
            if (tabellan::CStatus reopened = log.Reopen(); !reopened.IsOk())
                Warn(reopened.Message());
            std::shared_ptr<const CCatalogueIndex> fresh;
            if (tabellan::CStatus loaded = LoadIndex(options.root, fresh); loaded.IsOk()) {
                server.SetIndex(fresh);
                Warn("read the folder again: " + std::to_string(fresh->Size()) + " entries");
            } else {
                Warn(loaded.Message() + "; the entries read before are served on");
            }
            notifier.Notify("READY=1");
            continue;
        }
        notifier.Notify("STOPPING=1");
        if (!server.Drain(std::chrono::seconds(options.drainSeconds)))
            Warn("stopped with requests still in flight after " +
                 std::to_string(options.drainSeconds) + " s");
        return kServerExitOk;
    }
}
