/*
 * Reads passwords one per line, from a terminal with echo turned off or from any other input as
 * plain lines. The constructor settles which of the two applies, once, by asking isatty. While
 * echo is off, file-level variables hold a copy of the terminal settings, because a signal handler
 * cannot reach the guard object on the stack. A negative g_savedFd means that there is nothing to
 * restore.
 */
#include "password_source.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace tabellan::cli {

namespace {

// The terminal settings to put back when a signal ends the program while
// echo is off.
struct termios g_savedTerminal;
int g_savedFd = -1;

// Puts echo back, then raises the same signal with its default action, so the program still ends
// as that signal would end it.
void RestoreTerminalAndRaise(int sig) {
    if (g_savedFd >= 0)
        tcsetattr(g_savedFd, TCSAFLUSH, &g_savedTerminal);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Turns echo off for its lifetime; restores the settings on every exit,
// also on SIGINT, SIGTERM, SIGHUP and SIGQUIT.
class CEchoOff {
public:
    explicit CEchoOff(int fd) : m_fd(fd) {
        if (tcgetattr(fd, &m_saved) != 0)
            return;
        // The settings and the descriptor are in place before the first handler is installed, so a
        // handler finds both ready.
        g_savedTerminal = m_saved;
        g_savedFd = fd;
        struct sigaction action {};
        action.sa_handler = RestoreTerminalAndRaise;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &action, &m_oldActions[i]);
        struct termios quiet = m_saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // ECHONL still shows the newline of the Enter key while the typed characters stay hidden.
        quiet.c_lflag |= ECHONL;
        m_active = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~CEchoOff() {
        // Negative when tcgetattr failed in the constructor: no setting or handler was changed.
        if (g_savedFd < 0)
            return;
        if (m_active)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
        for (size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &m_oldActions[i], nullptr);
        g_savedFd = -1;
    }
    CEchoOff(const CEchoOff&) = delete;
    CEchoOff& operator=(const CEchoOff&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    int m_fd;
    struct termios m_saved {};
    struct sigaction m_oldActions[std::size(kSignals)]{};
    bool m_active = false;
};

}  // namespace

CPasswordSource::CPasswordSource(std::istream& in, int inFd, std::ostream& prompts)
    : m_in(in), m_fd(inFd), m_prompts(prompts), m_terminal(isatty(inFd) == 1) {}

bool CPasswordSource::Read(const std::string& prompt, std::string& password) {
    Wipe(password);
    password.clear();
    if (!m_terminal) {
        if (!std::getline(m_in, password))
            return false;
        if (!password.empty() && password.back() == '\r')
            password.pop_back();
        return true;
    }
    m_prompts << prompt << std::flush;
    CEchoOff echoOff(m_fd);
    const bool ok = static_cast<bool>(std::getline(m_in, password));
    // Input that ended without Enter has echoed no newline, so the prompt line is closed here.
    if (!ok)
        m_prompts << '\n';
    return ok;
}

void CPasswordSource::Wipe(std::string& password) {
    // Writing through volatile keeps the compiler from dropping stores to a string that is not
    // read again.
    volatile char* p = password.data();
    for (size_t i = 0; i < password.size(); ++i)
        p[i] = 0;
}

}  // namespace tabellan::cli
