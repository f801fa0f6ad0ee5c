#pragma once

#include <sys/types.h>
#include <string>

namespace tabellan::test {

// A real Radicale server for the tests, on 127.0.0.1 at a free port, with
// its storage in a temporary folder, stopped and removed by the destructor.
// Its collections: /alice/contacts/ (an address book) and /alice/calendar/
// (a calendar), which the user "alice" (password "secret") may write, and
// /locked/contacts/, which she may only read (a PUT there gets 403).
class CRadicaleServer {
public:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "secret";

    CRadicaleServer() = default;
    ~CRadicaleServer();
    CRadicaleServer(const CRadicaleServer&) = delete;
    CRadicaleServer& operator=(const CRadicaleServer&) = delete;

    // Starts the server and waits until it accepts connections. False, with
    // the reason in `error`, when it does not come up.
    bool Start(std::string& error);
    void Stop();

    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    // The folder where Radicale keeps the items of a collection path
    // ("/alice/contacts/").
    std::string StoredFolder(const std::string& path) const;

    // A port on 127.0.0.1 on which nothing listens (a refused connection).
    static int UnusedPort();

private:
    std::string m_dir;
    int m_port = 0;
    pid_t m_pid = -1;
};

}  // namespace tabellan::test
