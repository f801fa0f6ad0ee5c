/*
 * Declares the network options of a command and later lays them over the saved preferences. AddTo
 * binds each option to a member, so Settings sees the user's choices only once the command line
 * has been parsed. A member still 0 or empty counts as not given, and the value from
 * CNetSettings::Read then stands.
 */
#include "net_options.h"

#include <CLI/CLI.hpp>

#include "catalogue/catalogue_servers.h"

namespace tabellan::cli {

void CNetOptions::AddTo(CLI::App& command, const std::string& replyHelp, bool stall) {
    // A number outside these limits is refused while parsing, so it never gets as far as Settings.
    const auto seconds = CLI::Range(CNetSettings::kMinSeconds, CNetSettings::kMaxSeconds);
    const auto fallback = [](int value) {
        return " (default: the settings, else " + std::to_string(value) + ")";
    };
    command
        .add_option(
            "--connect-timeout", m_connectSeconds,
            "Seconds to wait for a connection" + fallback(CNetSettings::kDefaultConnectSeconds))
        ->check(seconds)
        ->option_text("SECONDS");
    command
        .add_option("--reply-timeout", m_replySeconds,
                    replyHelp + fallback(CNetSettings::kDefaultReplySeconds))
        ->check(seconds)
        ->option_text("SECONDS");
    // Without stall the command does not know the option, m_stallSeconds stays 0 and Settings
    // leaves the stall deadline alone.
    if (stall) {
        command
            .add_option("--stall-timeout", m_stallSeconds,
                        "Seconds a download may go without data" +
                            fallback(CNetSettings::kDefaultStallSeconds))
            ->check(seconds)
            ->option_text("SECONDS");
    }
    command
        .add_option("--cacert", m_caFile,
                    "PEM file of the certificates trusted for https, instead of the "
                    "system's (default: the settings, SSL_CERT_FILE, CURL_CA_BUNDLE)")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
}

CNetSettings CNetOptions::Settings(const std::string& prefix) const {
    const auto values = CCatalogueServers::ReadPreferences(CCatalogueServers::SettingsFilePath());
    CNetSettings net = CNetSettings::Read(
        [&values](const std::string& key) {
            // A key that the preferences lack reads as an empty string, not as an error.
            const auto it = values.find(key);
            return it == values.end() ? std::string() : it->second;
        },
        prefix);
    // The options are applied last so that they win: with 30 from the preferences and 5 given,
    // connectSeconds ends as 5.
    if (m_connectSeconds > 0)
        net.connectSeconds = m_connectSeconds;
    if (m_replySeconds > 0)
        net.replySeconds = m_replySeconds;
    if (m_stallSeconds > 0)
        net.stallSeconds = m_stallSeconds;
    if (!m_caFile.empty())
        net.caFile = m_caFile;
    return net;
}

}  // namespace tabellan::cli
