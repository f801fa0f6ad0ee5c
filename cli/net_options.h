#pragma once

#include <string>

#include "net/net_settings.h"

namespace CLI {
class App;
}

namespace tabellan::cli {

// The options of a command that goes over the network, each put over the
// program's settings file: --connect-timeout, --reply-timeout (its help
// says what a reply is for the command), --stall-timeout (downloads only)
// and --cacert.
class CNetOptions {
public:
    // Adds the options to `command`; with `stall`, --stall-timeout too.
    void AddTo(CLI::App& command, const std::string& replyHelp, bool stall);
    // The settings file's deadlines and CA file under `prefix` ("Export",
    // "Catalogue"), with the options given put over them.
    CNetSettings Settings(const std::string& prefix) const;

private:
    int m_connectSeconds = 0;
    int m_replySeconds = 0;
    int m_stallSeconds = 0;
    std::string m_caFile;
};

}  // namespace tabellan::cli
