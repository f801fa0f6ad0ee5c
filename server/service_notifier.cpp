/*
 * Sends each state as one datagram to the socket named in the environment; without a usable
 * address m_fd stays -1 and Notify returns at once.
 */
#include "service_notifier.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace tabellan::server {

CServiceNotifier::CServiceNotifier() {
    const char* address = std::getenv("NOTIFY_SOCKET");
    if (!address || (address[0] != '/' && address[0] != '@'))
        return;
    m_address = address;
    // An equal length is refused too, which leaves room for the zero byte after a path.
    if (m_address.size() >= sizeof(sockaddr_un::sun_path))
        return;
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
}

CServiceNotifier::~CServiceNotifier() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void CServiceNotifier::Notify(const std::string& state) {
    if (m_fd < 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, m_address.data(), m_address.size());
    if (address.sun_path[0] == '@')
        address.sun_path[0] = '\0';  // an abstract socket
    // The length stops at the name's last byte, because in an abstract name trailing zeros count
    // and would name another socket.
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + m_address.size());
    ::sendto(m_fd, state.data(), state.size(), MSG_NOSIGNAL,
             reinterpret_cast<const sockaddr*>(&address), length);
}

}  // namespace tabellan::server
