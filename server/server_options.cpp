/*
 * Binds each option to a member of the struct, lets CLI11 fill them in from the command line and
 * the settings file, and turns the outcome into an exit status or none. The members' initial
 * values serve as the defaults. What depends on another option is worked out after parsing, when
 * that option is final.
 */
#include "server_options.h"

#include <CLI/CLI.hpp>

#include "tabellan_version.h"

namespace tabellan::server {

std::optional<int> SServerOptions::Parse(int argc, const char* const* argv, std::ostream& out,
                                         std::ostream& err) {
    CLI::App app(
        "Serves the Tabellan online catalogue over a folder of databases (.pdb) and archives "
        "(.zip), with pages for a web browser.",
        "tabellan-catalogue");
    app.set_version_flag("--version", std::string("tabellan-catalogue ") + TABELLAN_VERSION);
    app.footer(
        "Signals: SIGHUP reads the folder again and reopens the access log; SIGTERM lets the "
        "requests in flight finish, then ends.\nExit statuses: 0 stopped by a signal, 1 cannot "
        "read the folder, open the log or listen, 2 a wrong option or setting.");
    // A misspelt key in the settings file is thus a usage error instead of being passed over in
    // silence.
    app.allow_config_extras(CLI::config_extras_mode::error);
    // The empty default name means that no settings file is read unless one is named.
    app.set_config("--config", "",
                   "Read options from FILE: 'key = value' lines, the keys of "
                   "the long options");
    // The default shown in the help is taken from the member as it stands at this call, so it
    // follows the initial value in the struct.
    app.add_option("--root", root, "The catalogue folder")->capture_default_str();
    app.add_option("--bind", bind, "The address to listen on (:: for every IPv6 and IPv4 one)")
        ->capture_default_str();
    app.add_option("--port", port, "The port (0 picks a free one)")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    // No default is captured here, since it depends on the root and is still empty; the help text
    // describes it instead.
    app.add_option("--state", state,
                   "The file that keeps the download counts, shared by every server on the "
                   "folder (default: .downloads in the catalogue folder)");
    app.add_option("--access-log", accessLog,
                   "Append the access log to FILE, opened again on SIGHUP (default: standard "
                   "output)");
    app.add_flag("--quiet", quiet, "Write no access log");
    app.add_option("--threads", limits.threads, "Event loops serving the connections")
        ->capture_default_str()
        ->check(CLI::Range(1u, 256u));
    app.add_option("--max-connections", limits.maxConnections, "Connections at once, in all")
        ->capture_default_str()
        ->check(CLI::Range(1u, 1000000u));
    // Zero is a valid value here, so there is no range check with a lower bound of 1 as for the
    // other connection limit.
    app.add_option("--max-per-address", limits.maxPerAddress,
                   "Connections at once from one client address (0: no limit)")
        ->capture_default_str();
    app.add_option("--header-timeout", limits.headerSeconds,
                   "Seconds a client has to send a whole request line and its headers")
        ->capture_default_str()
        ->check(CLI::Range(1u, 3600u));
    app.add_option("--idle-timeout", limits.idleSeconds,
                   "Seconds a connection may make no progress before it is closed")
        ->capture_default_str()
        ->check(CLI::Range(1u, 3600u));
    app.add_option("--drain-timeout", drainSeconds,
                   "Seconds the requests in flight have to finish after SIGTERM")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version arrive as exceptions too, with code 0. CLI11 has its own codes for
        // errors, such as 105 for a failed check; all of them become the one usage status.
        const int code = app.exit(e, out, err);
        return code == 0 ? kServerExitOk : kServerExitUsage;
    }
    // Done after parsing because the root may come from either source: "/srv/books" gives
    // "/srv/books/.downloads".
    if (state.empty())
        state = root + "/.downloads";
    return std::nullopt;
}

}  // namespace tabellan::server
