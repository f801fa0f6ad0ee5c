#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tabellan::test {

// The built tabellan-catalogue as a child process, its standard output and
// standard error read line by line on threads of their own.
class CServerProcess {
public:
    // Starts the program with the arguments; `environment` entries
    // ("NAME=value") are added to this process's environment.
    explicit CServerProcess(const std::vector<std::string>& args,
                            const std::vector<std::string>& environment = {});
    // Ends the program (SIGKILL) if it still runs.
    ~CServerProcess();
    CServerProcess(const CServerProcess&) = delete;
    CServerProcess& operator=(const CServerProcess&) = delete;

    // Waits until the program has said where it serves; false when it ended
    // first. Then Url() and Port() tell where.
    bool WaitUntilServing();
    const std::string& Url() const { return m_url; }
    int Port() const;

    // Sends a signal to the program.
    void Signal(int signal) const;
    // Waits for the program to end; its exit status, 128 + the signal when
    // a signal ended it.
    int Wait();

    // Waits until a line of standard output (err: standard error) holds the
    // text; false when the program's output ended first.
    bool WaitForLine(const std::string& text, bool err = false);
    std::vector<std::string> OutLines() const;
    std::vector<std::string> ErrLines() const;

    // Runs the program to its end: the exit status, all it wrote.
    struct SRun {
        int status = -1;
        std::string out;
        std::string err;
    };
    static SRun Run(const std::vector<std::string>& args);

private:
    void Read(int fd, bool err);
    // Waits until both output streams have ended.
    void JoinReaders();

    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_url;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_out;
    std::vector<std::string> m_err;
    int m_openStreams = 2;
    std::thread m_outThread;
    std::thread m_errThread;
};

}  // namespace tabellan::test
