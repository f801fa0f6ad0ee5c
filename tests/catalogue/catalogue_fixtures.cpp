/*
 * Gives catalogue tests temporary folders, zip files and live HTTP servers on loopback. Both
 * servers take the same path: the constructor binds to a port the system picks, starts a thread
 * for the serving loop and waits for it to run; the destructor stops the loop and joins the
 * thread. Request targets are appended while requests are served and copied out for the test, both
 * under the object's mutex.
 */
#include "catalogue_fixtures.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tabellan::test {

namespace {

// Servers have no ready signal: poll until the listening loop runs.
template <typename IsRunning>
void WaitUntilRunning(IsRunning isRunning) {
    // Gives up after 5000 sleeps of at least 1 ms, so a server that never starts cannot block the
    // test here.
    for (int i = 0; i < 5000 && !isRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

CScratchFolder::CScratchFolder() {
    // A writable array, because mkdtemp replaces the X characters in place.
    char templ[] = "/tmp/tabellan-catalogue-XXXXXX";
    if (!::mkdtemp(templ))
        throw std::runtime_error("mkdtemp failed");
    m_path = templ;
}

CScratchFolder::~CScratchFolder() {
    std::error_code ec;
    // Takes the error code overload so that a failed removal does not throw out of a destructor.
    fs::remove_all(m_path, ec);
}

void CScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes can be read back as
    // soon as Write returns.
    std::ofstream(File(name), std::ios::binary) << bytes;
}

std::string CScratchFolder::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool CScratchFolder::Exists(const std::string& name) const {
    std::error_code ec;
    // Does not follow links: a link whose target is gone still counts as existing.
    return fs::exists(fs::symlink_status(File(name), ec));
}

std::vector<std::string> CScratchFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& members) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("zip_open failed");
    // With a last argument of 0, zip_source_buffer copies nothing and libzip reads the bytes at
    // zip_close, so they must live until then. The reserve matters too: growing the vector would
    // move short strings, whose bytes sit inside the string object, and leave earlier sources
    // dangling.
    std::vector<std::string> keep;
    keep.reserve(members.size());
    for (const auto& [name, bytes] : members) {
        keep.push_back(bytes);
        zip_source_t* source =
            zip_source_buffer(archive, keep.back().data(), keep.back().size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
}

CRunningCatalogue::CRunningCatalogue(const std::string& root, const std::string& stateFile) {
    if (CStatus loaded = m_index.Load(root, nullptr); !loaded.IsOk())
        throw std::runtime_error(loaded.Message());
    m_counter = std::make_unique<server::CDownloadCounter>(stateFile);
    m_counter->Load().IgnoreError();  // counts in memory when the file cannot be used
    m_server = std::make_unique<server::CCatalogueServer>(m_index, *m_counter);
    // Set before the serving thread starts, so that the first request is recorded too.
    m_server->SetRequestObserver([this](const std::string& target) {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(target);
    });
    // Port 0 lets the system choose; m_port receives the choice, which Url() needs.
    if (CStatus bound = m_server->Bind("127.0.0.1", 0, m_port); !bound.IsOk())
        throw std::runtime_error(bound.Message());
    m_thread = std::thread([this] { m_server->Serve(); });
    WaitUntilRunning([this] { return m_server->IsRunning(); });
}

CRunningCatalogue::~CRunningCatalogue() {
    m_server->Stop();
    // After the join no observer call can touch m_requests or m_mutex, which are destroyed before
    // m_server.
    m_thread.join();
}

std::vector<std::string> CRunningCatalogue::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void CRunningCatalogue::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

CFixtureServer::CFixtureServer(CHandler handler) : m_http(std::make_unique<httplib::Server>()) {
    m_http->Get(".*",
                [this, handler](const httplib::Request& request, httplib::Response& response) {
                    {
                        // The lock ends before the handler runs, so a slow handler does not block
                        // Requests(), and a request is listed even when its reply fails.
                        std::lock_guard lock(m_mutex);
                        m_requests.push_back(request.target);
                    }
                    handler(request, response);
                });
    m_port = m_http->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    WaitUntilRunning([this] { return m_http->is_running(); });
}

CFixtureServer::~CFixtureServer() {
    m_http->stop();
    m_thread.join();
}

std::vector<std::string> CFixtureServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The port was left at 0, so bind picked a free one; getsockname tells which.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // bound but never listening, now closed: connections are refused
    return ntohs(address.sin_port);
}

}  // namespace tabellan::test
