#pragma once

#include <string>

#include "command.h"
#include "net_options.h"

namespace CLI {
class App;
}

namespace tabellan::cli {

// catalogue search|details|download: the online catalogue from scripts.
//   search [TEXT] [--category C] [--all] [--json] [--quiet]
//   details DOC_ID FILE_ID [--json]
//   download (--file FILE_ID | --member PATH) --name NAME --to DIR [--replace]
// The servers come from --catalogue and --download, else from the
// program's settings file, else http://127.0.0.1:8470; the deadlines and
// the CA file from --connect-timeout, --reply-timeout, --stall-timeout and
// --cacert, else from the settings file, else the defaults. Text from the
// server is printed with control characters escaped; --json prints it as
// JSON strings, numbers as numbers. Ctrl+C cancels a request in progress
// (nothing partial is saved) and exits with 130.
class CCatalogueCommand : public CCommand {
public:
    CCatalogueCommand();
    int Run(CCliContext& context) override;
    // --catalogue and --download may come before the command too.
    bool AddsProgramOptions() const override { return true; }

protected:
    void AddOptions(CLI::App& command) override;

private:
    int RunSearch(CCliContext& context);
    int RunDetails(CCliContext& context);
    int RunDownload(CCliContext& context);
    // The deadlines and the CA file: the options, else the settings file's.
    CNetSettings NetSettings() const;

    CLI::App* m_search = nullptr;
    CLI::App* m_details = nullptr;
    CLI::App* m_download = nullptr;
    std::string m_catalogueUrl;
    std::string m_downloadUrl;
    CNetOptions m_net;
    bool m_quiet = false;
    int m_pageSize = 25;
    std::string m_text;
    std::string m_category;
    bool m_all = false;
    bool m_json = false;
    std::string m_docId;
    std::string m_fileId;
    std::string m_memberPath;
    std::string m_name;
    std::string m_folder;
    bool m_replace = false;
};

}  // namespace tabellan::cli
