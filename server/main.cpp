// tabellan-catalogue: serves the catalogue protocol over a folder of
// databases (see docs/catalogue-server.md).
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "catalogue_index.h"
#include "catalogue_server.h"
#include "download_counter.h"

namespace {

// The server that a signal stops. It is set before the handlers are installed and cleared once
// Serve returns, so the handler never sees a server that has left main's scope.
tabellan::server::CCatalogueServer* g_server = nullptr;

void OnSignal(int) {
    if (g_server)
        g_server->Stop();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tabellan::server;
    CLI::App app(
        "Serves the Tabellan online catalogue over a folder of databases (.pdb) and "
        "archives (.zip).",
        "tabellan-catalogue");
    std::string root = ".";
    std::string bind = "127.0.0.1";
    int port = 8470;
    std::string state;
    bool quiet = false;
    app.add_option("--root", root, "The catalogue folder")->capture_default_str();
    app.add_option("--bind", bind, "The address to listen on")->capture_default_str();
    app.add_option("--port", port, "The port (0 picks a free one)")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--state", state,
                   "The file that keeps the download counts (default: .downloads in the "
                   "catalogue folder)");
    app.add_flag("--quiet", quiet, "Print no line for each request");
    // Returns from main here after --help or a bad option, before the folder is read.
    CLI11_PARSE(app, argc, argv);
    // The name is never empty after this, so the counter always has a state file here: with the
    // default root it is "./.downloads".
    if (state.empty())
        state = root + "/.downloads";

    CCatalogueIndex index;
    std::vector<std::string> warnings;
    std::string error;
    if (!index.Load(root, &warnings, error)) {
        std::cerr << "tabellan-catalogue: " << error << "\n";
        return 1;
    }
    for (const auto& warning : warnings)
        std::cerr << "tabellan-catalogue: warning: " << warning << "\n";
    CDownloadCounter counter(state);
    // Damaged counts are only a warning; the lines that could be read stay in force.
    if (!counter.Load(error))
        std::cerr << "tabellan-catalogue: warning: " << error << "\n";

    // The server works on the index and the counter, so both are declared before it and outlive
    // it.
    CCatalogueServer server(index, counter);
    if (!quiet) {
        server.SetLogger([](const std::string& method, const std::string& target, int status) {
            std::printf("%s %s %d\n", method.c_str(), target.c_str(), status);
            std::fflush(stdout);
        });
    }
    // Bind returns the port in use, which differs from the one asked for when that is 0; a
    // negative result means failure.
    const int bound = server.Bind(bind, port);
    if (bound < 0) {
        std::cerr << "tabellan-catalogue: cannot listen on " << bind << ":" << port << "\n";
        return 1;
    }
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The line shows the bound port, and endl flushes it before Serve takes over the thread.
    std::cout << "tabellan-catalogue: " << index.Size() << " entries from " << root << " on http://"
              << bind << ":" << bound << "/" << std::endl;
    const bool ok = server.Serve();
    g_server = nullptr;
    return ok ? 0 : 1;
}
