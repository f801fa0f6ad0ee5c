#pragma once

#include <string>

namespace tabellan::server {

// Tells systemd how the service stands ("READY=1", "RELOADING=1",
// "STOPPING=1"), through the socket that $NOTIFY_SOCKET names, for a unit
// of Type=notify. Without $NOTIFY_SOCKET every call does nothing.
class CServiceNotifier {
public:
    CServiceNotifier();
    ~CServiceNotifier();
    CServiceNotifier(const CServiceNotifier&) = delete;
    CServiceNotifier& operator=(const CServiceNotifier&) = delete;

    void Notify(const std::string& state);

private:
    std::string m_address;
    int m_fd = -1;
};

}  // namespace tabellan::server
