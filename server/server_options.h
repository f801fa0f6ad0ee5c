#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "catalogue_server.h"

namespace tabellan::server {

// Exit statuses of tabellan-catalogue. Service managers and scripts rely on
// them; never renumber.
enum EServerExit : int {
    kServerExitOk = 0,       // stopped by SIGTERM or SIGINT, or --help, --version
    kServerExitFailure = 1,  // cannot read the folder, open the log, or listen
    kServerExitUsage = 2,    // a wrong option or value, on the command line or in --config
};

// What tabellan-catalogue is told to do, from its command line and the
// file --config names (the same keys as the long options, "key = value"
// lines; the command line wins).
struct SServerOptions {
    std::string root = ".";
    std::string bind = "127.0.0.1";
    int port = 8470;
    std::string state;      // empty: ROOT/.downloads
    std::string accessLog;  // empty: standard output
    bool quiet = false;
    unsigned drainSeconds = 30;
    SServerLimits limits;

    // Parses the arguments. Returns the exit status when the program should
    // end at once (help, version, a usage error, each written to `out` or
    // `err`), nothing when it should serve.
    std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);
};

}  // namespace tabellan::server
