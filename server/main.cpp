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

std::shared_ptr<const CCatalogueIndex> LoadIndex(const std::string& root, std::string& error) {
    auto index = std::make_shared<CCatalogueIndex>();
    std::vector<std::string> warnings;
    if (!index->Load(root, &warnings, error))
        return nullptr;
    for (const auto& warning : warnings)
        Warn("warning: " + warning);
    return index;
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

    std::string error;
    auto index = LoadIndex(options.root, error);
    if (!index) {
        Warn(error);
        return kServerExitFailure;
    }
    CDownloadCounter counter(options.state);
    if (!counter.Load(error))
        Warn("warning: " + error + "; downloads are counted in memory only");
    CAccessLog log(options.accessLog);
    if (!log.Reopen(error)) {
        Warn(error);
        return kServerExitFailure;
    }

    CCatalogueServer server(index, counter, options.limits);
    if (!options.quiet)
        server.SetLogger([&log](const SAccessRecord& record) { log.Write(record); });
    server.SetErrorLogger(Warn);
    if (server.Bind(options.bind, options.port, error) < 0 || !server.Start(error)) {
        Warn(error);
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
            if (!log.Reopen(error))
                Warn(error);
            if (auto fresh = LoadIndex(options.root, error)) {
                server.SetIndex(fresh);
                Warn("read the folder again: " + std::to_string(fresh->Size()) + " entries");
            } else {
                Warn(error + "; the entries read before are served on");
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
