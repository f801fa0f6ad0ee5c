/*
 * Cuts connections whose clock runs out, using a map of running clocks and a queue of deadlines
 * under one mutex. Arm writes to both, while Disarm takes out the map entry alone and leaves the
 * queue entry for Run to drop. The generation number ties the two, so a stale queue entry cannot
 * cut a connection armed again since.
 */
#include "header_deadline.h"

#include <sys/socket.h>

namespace tabellan::server {

CHeaderDeadline::CHeaderDeadline(std::chrono::milliseconds limit)
    : m_limit(limit), m_thread([this] { Run(); }) {}

CHeaderDeadline::~CHeaderDeadline() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CHeaderDeadline::Arm(const void* key, int fd) {
    std::lock_guard lock(m_mutex);
    const auto deadline = CClock::now() + m_limit;
    const uint64_t generation = ++m_generation;
    m_armed[key] = SArmed{deadline, fd, generation};
    // A wake is needed only for an empty queue: otherwise the thread already heads for a deadline
    // no later than this one.
    const bool wasEmpty = m_queue.empty();
    m_queue.push_back(SQueued{deadline, key, generation});
    if (wasEmpty)
        m_wake.notify_all();
}

void CHeaderDeadline::Disarm(const void* key) {
    std::lock_guard lock(m_mutex);
    m_armed.erase(key);  // its queue entry is skipped when it comes up
}

uint64_t CHeaderDeadline::Expired() const {
    std::lock_guard lock(m_mutex);
    return m_expired;
}

void CHeaderDeadline::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_queue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const SQueued next = m_queue.front();
        if (CClock::now() < next.deadline) {
            m_wake.wait_until(lock, next.deadline);
            continue;
        }
        m_queue.pop_front();
        // The mutex stays held through the shutdown, so Disarm cannot return, and the socket be
        // closed and its number reused, in between.
        const auto it = m_armed.find(next.key);
        if (it == m_armed.end() || it->second.generation != next.generation)
            continue;  // disarmed or armed again since
        ::shutdown(it->second.fd, SHUT_RDWR);
        m_armed.erase(it);
        ++m_expired;
    }
}

}  // namespace tabellan::server
