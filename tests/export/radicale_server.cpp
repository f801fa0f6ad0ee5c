/*
 * Runs a Radicale process on a loopback port for tests, with its users, rights, configuration and
 * storage in one temporary folder. Start writes these files, forks the server and polls until it
 * accepts a connection or has ended. m_pid is positive only while there is a child to stop and
 * reap, which lets Stop be called at any time, and the destructor stops the server before it
 * removes the folder.
 */
#include "radicale_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tabellan::test {

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// Binding to port 0 makes the kernel choose a free port, which getsockname reads back. The socket
// is closed again before the return so that a server can bind the port.
int CRadicaleServer::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

CRadicaleServer::~CRadicaleServer() {
    Stop();
    if (!m_dir.empty()) {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
}

bool CRadicaleServer::Start(std::string& error) {
    std::string templ = (fs::temp_directory_path() / "tabellan-radicale-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string. m_dir is set only on
    // success, which is how the destructor knows that there is a folder to remove.
    if (!::mkdtemp(templ.data())) {
        error = "no temporary folder";
        return false;
    }
    m_dir = templ;
    const fs::path root = fs::path(m_dir) / "storage" / "collection-root";
    // The props file turns a plain folder into a collection, and its tag decides whether that is
    // an address book or a calendar.
    WriteText(root / "alice" / "contacts" / ".Radicale.props", R"({"tag": "VADDRESSBOOK"})");
    WriteText(root / "alice" / "calendar" / ".Radicale.props", R"({"tag": "VCALENDAR"})");
    WriteText(root / "locked" / "contacts" / ".Radicale.props", R"({"tag": "VADDRESSBOOK"})");
    WriteText(fs::path(m_dir) / "users", std::string(kUser) + ":" + kPassword + "\n");
    // {user} stands for the login name, so alice gets write permission below alice/ only, while
    // locked/ is readable for any logged-in user.
    WriteText(fs::path(m_dir) / "rights",
              "[locked]\nuser: .+\ncollection: locked(/.*)?\npermissions: Rr\n"
              "[root]\nuser: .*\ncollection:\npermissions: R\n"
              "[own]\nuser: .+\ncollection: {user}(/.*)?\npermissions: RrWw\n");
    m_port = UnusedPort();
    const std::string config = m_dir + "/config";
    // The zero delay switches off Radicale's pause after a failed login, which would slow down
    // tests with a wrong password.
    WriteText(config, "[server]\nhosts = 127.0.0.1:" + std::to_string(m_port) +
                          "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + m_dir +
                          "/users\nhtpasswd_encryption = plain\ndelay = 0\n"
                          "[rights]\ntype = from_file\nfile = " +
                          m_dir + "/rights\n[storage]\nfilesystem_folder = " + m_dir +
                          "/storage\n[web]\ntype = none\n[logging]\nlevel = warning\n");
    m_pid = ::fork();
    if (m_pid == 0) {
        const std::string log = m_dir + "/log";
        // Both streams end up in one log, the second opened for appending so that it does not
        // truncate the first. Start quotes this log when the server ends early.
        if (!std::freopen(log.c_str(), "w", stderr) || !std::freopen(log.c_str(), "a", stdout))
            _exit(127);
        ::execl("/usr/bin/python3", "python3", "-m", "radicale", "--config", config.c_str(),
                static_cast<char*>(nullptr));
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // process.
        _exit(127);
    }
    if (m_pid < 0) {
        error = "fork failed";
        return false;
    }
    // Radicale answers within a fraction of a second; wait until it accepts
    // a connection, or until it has ended, for at most 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Accepts(m_port))
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // waitpid has already reaped the child, so its id must be forgotten before Stop could
            // signal it.
            m_pid = -1;
            std::ifstream log(m_dir + "/log");
            error = "radicale ended: " + std::string(std::istreambuf_iterator<char>(log), {});
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "radicale did not start listening on port " + std::to_string(m_port);
    Stop();
    return false;
}

void CRadicaleServer::Stop() {
    // The guard matters beyond saving work: kill with -1 would signal every process the user may
    // signal.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // Waiting reaps the child and makes sure that it no longer writes to the folder when the
    // destructor removes it.
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

std::string CRadicaleServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

// The path starts with a slash and follows the layout that Start created below the storage folder.
std::string CRadicaleServer::StoredFolder(const std::string& path) const {
    return m_dir + "/storage/collection-root" + path;
}

}  // namespace tabellan::test
