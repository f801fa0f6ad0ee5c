/*
 * Turns request records into text lines and writes them to one shared stream. Write builds its
 * line before taking the mutex, then writes and flushes under it, so lines from several threads do
 * not mix. Reopen swaps the stream under the same mutex, and until it has succeeded once the lines
 * go to standard output.
 */
#include "access_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace tabellan::server {

namespace {

std::string Quoted(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        // Bytes from 0x7F up are escaped as well, so the output is plain ASCII: a quote becomes
        // \x22 and a line feed \x0a.
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

CAccessLog::~CAccessLog() {
    if (m_file)
        std::fclose(m_file);
}

CStatus CAccessLog::Reopen() {
    if (m_path.empty())
        return CStatus::Ok();
    // Opened before the old file is closed, so a failure leaves m_file as it was. The "e" keeps
    // the descriptor from being inherited across exec.
    std::FILE* file = std::fopen(m_path.c_str(), "ae");
    if (!file)
        return {CStatus::ECode::kIoError, m_path + ": " + std::strerror(errno)};
    std::lock_guard lock(m_mutex);
    if (m_file)
        std::fclose(m_file);
    m_file = file;
    return CStatus::Ok();
}

void CAccessLog::Write(const SAccessRecord& record) {
    const std::string line = Format(record) + "\n";
    std::lock_guard lock(m_mutex);
    std::FILE* out = m_file ? m_file : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

std::string CAccessLog::Format(const SAccessRecord& record) {
    const std::time_t t = std::chrono::system_clock::to_time_t(record.start);
    std::tm tm{};
    localtime_r(&t, &tm);
    char when[64];
    std::strftime(when, sizeof when, "%d/%b/%Y:%H:%M:%S %z", &tm);
    std::string request = Quoted(record.method) + " " + Quoted(record.target);
    if (!record.version.empty())
        request += " " + Quoted(record.version);
    char tail[64];
    // The duration counts microseconds: 412 becomes 0.000412.
    std::snprintf(tail, sizeof tail, " %.6f", static_cast<double>(record.duration.count()) / 1e6);
    return (record.client.empty() ? std::string("-") : record.client) + " - - [" + when + "] \"" +
           request + "\" " + (record.status ? std::to_string(record.status) : std::string("-")) +
           " " + (record.bytes ? std::to_string(record.bytes) : std::string("-")) + tail;
}

}  // namespace tabellan::server
