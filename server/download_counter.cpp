/*
 * Keeps a count per key in a map and mirrors the whole map to a state file. Load fills the map at
 * the start, Add raises one count and rewrites the file through an atomic sink, and Get only looks
 * in the map. One mutex is held through each call, so two file writes never overlap.
 */
#include "download_counter.h"

#include <fstream>

#include "file_io.h"

namespace tabellan::server {

bool CDownloadCounter::Load(std::string& error) {
    std::lock_guard lock(m_mutex);
    m_counts.clear();
    if (m_stateFile.empty())
        return true;
    std::ifstream in(m_stateFile);
    if (!in)
        return true;
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            continue;
        try {
            // The number is parsed before the map is touched, so a line that throws adds no entry:
            // "7<TAB>a.pdb" sets a.pdb to 7, "x<TAB>a.pdb" sets nothing.
            m_counts[line.substr(tab + 1)] = std::stoll(line.substr(0, tab));
        } catch (const std::exception&) {
            error = m_stateFile + ": a damaged line was ignored";
        }
    }
    return error.empty();
}

long long CDownloadCounter::Get(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_counts.find(key);
    return it == m_counts.end() ? 0 : it->second;
}

bool CDownloadCounter::Add(const std::string& key, std::string& error) {
    std::lock_guard lock(m_mutex);
    ++m_counts[key];
    if (m_stateFile.empty())
        return true;
    std::string text;
    // The whole map is written, so a count whose write failed reaches the file with the next write
    // that succeeds.
    for (const auto& [path, count] : m_counts)
        text += std::to_string(count) + "\t" + path + "\n";
    tabellan::CAtomicFileSink sink(m_stateFile, tabellan::CAtomicFileSink::EMode::kReplace);
    tabellan::CStatus status = sink.Open();
    if (status.IsOk())
        status = sink.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (status.IsOk())
        status = sink.Commit();
    if (!status.IsOk()) {
        error = status.Message();
        sink.Abort();
        return false;
    }
    return true;
}

}  // namespace tabellan::server
