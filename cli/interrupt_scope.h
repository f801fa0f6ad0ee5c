#pragma once

#include <csignal>

#include <atomic>

namespace tabellan::cli {

// Ctrl+C while a command goes over the network or writes items: within the
// scope, the first one sets Flag() instead of ending the process at once, so
// that the request in progress is cancelled and nothing partial is left; a
// second one ends the process. The flag is cleared when a scope begins and
// lives as long as the program, so a session may keep pointing at it. One
// scope at a time, on the main thread.
class CInterruptScope {
public:
    // The exit status of a run stopped by Ctrl+C, as shells report it.
    static constexpr int kExitInterrupted = 130;

    CInterruptScope();
    ~CInterruptScope();
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

    static std::atomic<bool>& Flag();

private:
    struct sigaction m_previous {};
};

}  // namespace tabellan::cli
