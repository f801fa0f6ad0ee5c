#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace tabellan::server {

// Closes the connections whose request line and headers have not all
// arrived within a fixed time, however busily a client trickles them in
// (an idle timeout restarts with every byte; this clock does not). A
// connection is armed when it opens and again when a request on it ends,
// and disarmed when its headers are complete or it closes. On expiry its
// socket is shut down (never closed: the descriptor stays the server
// library's), which the library sees as the client going away. One thread
// of its own; every call is thread-safe.
class CHeaderDeadline {
public:
    using CClock = std::chrono::steady_clock;

    explicit CHeaderDeadline(std::chrono::milliseconds limit);
    ~CHeaderDeadline();
    CHeaderDeadline(const CHeaderDeadline&) = delete;
    CHeaderDeadline& operator=(const CHeaderDeadline&) = delete;

    // Starts (or restarts) the clock of the connection `key` on socket fd.
    void Arm(const void* key, int fd);
    // Stops it. REQUIRES: called before the socket is closed.
    void Disarm(const void* key);
    // How many connections were cut so far.
    uint64_t Expired() const;

private:
    struct SArmed {
        CClock::time_point deadline;
        int fd;
        uint64_t generation;
    };
    struct SQueued {
        CClock::time_point deadline;
        const void* key;
        uint64_t generation;
    };

    void Run();

    const std::chrono::milliseconds m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<const void*, SArmed> m_armed;
    std::deque<SQueued> m_queue;  // in deadline order: every deadline is now + the limit
    uint64_t m_generation = 0;
    uint64_t m_expired = 0;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace tabellan::server
