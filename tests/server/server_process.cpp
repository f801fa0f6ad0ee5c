/*
 * Runs the server program as a child whose standard output and standard error come back through
 * two pipes. A reader thread per pipe splits the bytes into lines and adds them to shared lists
 * under m_mutex, and waiting calls sleep on m_changed until a line arrives or both streams end.
 * The URL and port are known only after WaitUntilServing has found them in the output. The exit
 * status is collected once and kept; until then m_status is negative, which tells the other
 * methods that the pid is still the child's.
 */
#include "server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tabellan::test {

CServerProcess::CServerProcess(const std::vector<std::string>& args,
                               const std::vector<std::string>& environment) {
    int out[2];
    int err[2];
    // Close-on-exec keeps these descriptors out of other programs started meanwhile; a write end
    // held there would keep a reader from seeing the end. The copies dup2 makes on 1 and 2 do not
    // carry the flag.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> all = {TABELLAN_CATALOGUE_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so nothing may be added to it from here on.
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // putenv keeps the pointer, not a copy, so the strings have to last until execv. Set after
        // the fork, they leave the test's own environment alone.
        for (const std::string& entry : environment)
            ::putenv(const_cast<char*>(entry.c_str()));
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    m_outThread = std::thread([this, fd = out[0]] { Read(fd, false); });
    m_errThread = std::thread([this, fd = err[0]] { Read(fd, true); });
}

CServerProcess::~CServerProcess() {
    // Killing the child also lets the readers reach the end of their pipes; they must be joined
    // before the members they use are destroyed.
    if (m_status < 0 && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        Wait();
    }
    JoinReaders();
}

void CServerProcess::JoinReaders() {
    if (m_outThread.joinable())
        m_outThread.join();
    if (m_errThread.joinable())
        m_errThread.join();
}

void CServerProcess::Read(int fd, bool err) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<size_t>(n));
        size_t end;
        // The rest of a line waits in pending for the next read: "ab\ncd" gives the line "ab" and
        // keeps "cd".
        while ((end = pending.find('\n')) != std::string::npos) {
            std::lock_guard lock(m_mutex);
            (err ? m_err : m_out).push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            m_changed.notify_all();
        }
    }
    ::close(fd);
    std::lock_guard lock(m_mutex);
    if (!pending.empty())
        (err ? m_err : m_out).push_back(pending);
    // Lowered under the lock, so that WaitForLine cannot miss the change between its check and its
    // sleep.
    --m_openStreams;
    m_changed.notify_all();
}

bool CServerProcess::WaitUntilServing() {
    if (!WaitForLine(" on http://"))
        return false;
    std::lock_guard lock(m_mutex);
    for (const std::string& line : m_out) {
        const size_t at = line.find(" on http://");
        if (at != std::string::npos) {
            // Skips the four characters of " on " and takes the rest of the line, so the program
            // must print nothing after the URL.
            m_url = line.substr(at + 4);
            return true;
        }
    }
    return false;
}

int CServerProcess::Port() const {
    const size_t colon = m_url.rfind(':');
    return colon == std::string::npos ? -1 : std::atoi(m_url.c_str() + colon + 1);
}

void CServerProcess::Signal(int signal) const {
    if (m_pid > 0 && m_status < 0)
        ::kill(m_pid, signal);
}

int CServerProcess::Wait() {
    if (m_status >= 0)
        return m_status;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0) {
    }
    // Never negative: an exit gives 0 to 255, and SIGKILL, signal 9, gives 137.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status;
}

bool CServerProcess::WaitForLine(const std::string& text, bool err) {
    std::unique_lock lock(m_mutex);
    // Counts from the first line ever read, so text printed before the call matches at once.
    size_t seen = 0;
    for (;;) {
        const auto& lines = err ? m_err : m_out;
        for (; seen < lines.size(); ++seen) {
            if (lines[seen].find(text) != std::string::npos)
                return true;
        }
        if (m_openStreams == 0)
            return false;
        m_changed.wait(lock);
    }
}

std::vector<std::string> CServerProcess::OutLines() const {
    std::lock_guard lock(m_mutex);
    return m_out;
}

std::vector<std::string> CServerProcess::ErrLines() const {
    std::lock_guard lock(m_mutex);
    return m_err;
}

CServerProcess::SRun CServerProcess::Run(const std::vector<std::string>& args) {
    CServerProcess process(args);
    SRun run;
    run.status = process.Wait();
    // Output may still be in the pipes when the program has ended. After the join no thread adds
    // lines, so the lists are read without the lock.
    process.JoinReaders();
    for (const std::string& line : process.m_out)
        run.out += line + "\n";
    for (const std::string& line : process.m_err)
        run.err += line + "\n";
    return run;
}

}  // namespace tabellan::test
