// tabellan-catalogue under load, as a client meets it: the real server
// started on a free port, real sockets.
//
// BM_ServerMemberDownloads: 200 clients at once download a 60 MB member of
//   a small zip archive; the server's peak resident memory (VmHWM) is the
//   counter RSS_peak_MB (goal: under 64 MB, whatever the downloads' size).
// BM_ServerSearchAmongSlowConnections: 1,000 connections from 50 client
//   addresses trickle header lines in, never finishing a request, while
//   ordinary searches are made one after another; each search's time, with
//   the slowest as the counter slowest_ms (goal: under 200 ms).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using CClock = std::chrono::steady_clock;

constexpr size_t kMemberBytes = 60 * 1024 * 1024;
constexpr int kDownloads = 200;
constexpr int kSlowConnections = 1000;
constexpr int kSlowAddresses = 50;
constexpr int kSearches = 100;

void RaiseDescriptorLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

// A private folder, removed with everything in it.
struct SFolder {
    std::string path;
    SFolder() {
        char templ[] = "/tmp/tabellan-bench-server-XXXXXX";
        if (!::mkdtemp(templ))
            throw std::runtime_error("mkdtemp failed");
        path = templ;
    }
    ~SFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The server as a child process, serving the folder on a free port.
class CServer {
public:
    CServer(const std::string& root, std::vector<std::string> extra) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        std::vector<std::string> args = {
            TABELLAN_CATALOGUE_PATH, "--root", root, "--port", "0", "--quiet", "--state",
            root + "/.downloads"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(out[0]);
        const size_t colon = line.rfind(':');
        if (line.find(" on http://") == std::string::npos || colon == std::string::npos)
            throw std::runtime_error("the server did not start: " + line);
        m_port = std::atoi(line.c_str() + colon + 1);
    }
    ~CServer() {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    int Port() const { return m_port; }
    // A line of /proc/PID/status, in MB ("VmHWM", "VmRSS").
    double StatusMb(const std::string& key) const {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(key + ":", 0) == 0)
                return std::atof(line.c_str() + key.size() + 1) / 1024.0;  // kB
        }
        return 0;
    }

private:
    pid_t m_pid = -1;
    int m_port = -1;
};

int Connect(int port, const char* from = nullptr) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const std::string& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

// GETs the target on a fresh connection and reads the reply to its end;
// the number of bytes after the headers, or -1.
long long Fetch(int port, const std::string& target) {
    const int fd = Connect(port);
    if (fd < 0)
        return -1;
    SendAll(fd, "GET " + target + " HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n");
    std::vector<char> buffer(64 * 1024);
    std::string head;
    long long body = 0;
    bool inBody = false;
    for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;) {
        if (inBody) {
            body += n;
            continue;
        }
        head.append(buffer.data(), static_cast<size_t>(n));
        const size_t end = head.find("\r\n\r\n");
        if (end != std::string::npos) {
            inBody = true;
            body = static_cast<long long>(head.size() - end - 4);
        }
    }
    ::close(fd);
    return inBody && head.compare(9, 3, "200") == 0 ? body : -1;
}

std::string FirstFileId(int port, const std::string& title) {
    const int fd = Connect(port);
    SendAll(fd, "GET /wireless/?screen=tbl_search&start=1&size=1&title=" + title +
                    " HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n");
    std::string reply;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    // "...\r\n\r\nFIRST:LAST:TOTAL:name^!doc^!file^!kind^!size^!"
    size_t at = reply.find("^!");
    at = reply.find("^!", at + 2) + 2;
    return reply.substr(at, reply.find("^!", at) - at);
}

void BM_ServerMemberDownloads(benchmark::State& state) {
    RaiseDescriptorLimit();
    SFolder root;
    {
        // 60 MB of zeros deflate to about 60 KB.
        std::vector<char> zeros(kMemberBytes, 0);
        int code = 0;
        zip_t* archive = zip_open((root.path + "/Big.zip").c_str(), ZIP_CREATE, &code);
        zip_source_t* source = zip_source_buffer(archive, zeros.data(), zeros.size(), 0);
        zip_file_add(archive, "Big.pdb", source, 0);
        zip_close(archive);
    }
    CServer server(root.path, {"--max-per-address", "0"});
    const std::string target = "/archive/" + FirstFileId(server.Port(), "big") + "/Big.pdb";
    const double before = server.StatusMb("VmRSS");
    for (auto _ : state) {
        std::atomic<int> whole{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < kDownloads; ++i) {
            clients.emplace_back([&] {
                whole += Fetch(server.Port(), target) == static_cast<long long>(kMemberBytes);
            });
        }
        for (auto& client : clients)
            client.join();
        if (whole != kDownloads)
            state.SkipWithError("some downloads did not arrive whole");
    }
    state.counters["RSS_peak_MB"] = server.StatusMb("VmHWM");
    state.counters["RSS_idle_MB"] = before;
    state.counters["downloads"] = kDownloads;
}
BENCHMARK(BM_ServerMemberDownloads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(1);

void BM_ServerSearchAmongSlowConnections(benchmark::State& state) {
    RaiseDescriptorLimit();
    SFolder root;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = root.path + "/Recipe " + std::to_string(i);
        std::ofstream(name + ".pdb") << "database " << i;
        std::ofstream(name + ".meta") << "Category: " << (i % 2 ? "Food" : "Travel") << "\n";
    }
    // The slow connections are kept past the default deadline: this
    // measures what they cost while they are there.
    CServer server(root.path, {"--header-timeout", "600", "--max-connections", "4096"});
    std::vector<int> slow;
    for (int i = 0; i < kSlowConnections; ++i) {
        const std::string from = "127.0.0." + std::to_string(2 + i % kSlowAddresses);
        const int fd = Connect(server.Port(), from.c_str());
        if (fd < 0 || !SendAll(fd, "GET /wireless/?screen=tbl_search HTTP/1.1\r\n")) {
            state.SkipWithError("a slow connection was refused");
            return;
        }
        slow.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (int line = 0; !done; ++line) {
            for (int fd : slow)
                SendAll(fd, "X-Slow-" + std::to_string(line) + ": 1\r\n");
            for (int i = 0; i < 10 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = CClock::now();
        const long long got =
            Fetch(server.Port(), "/wireless/?screen=tbl_search&start=1&size=25&title=recipe+9");
        const double seconds = std::chrono::duration<double>(CClock::now() - start).count();
        if (got <= 0)
            state.SkipWithError("a search failed");
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    done = true;
    trickle.join();
    // Every slow connection is still open: none was dropped to make room.
    int open = 0;
    for (int fd : slow) {
        pollfd p{fd, POLLIN, 0};
        open += ::poll(&p, 1, 0) == 0;
        ::close(fd);
    }
    std::sort(times.begin(), times.end());
    state.counters["slowest_ms"] = times.empty() ? 0 : times.back();
    state.counters["p99_ms"] = times.empty() ? 0 : times[(times.size() - 1) * 99 / 100];
    state.counters["slow_connections_open"] = open;
}
BENCHMARK(BM_ServerSearchAmongSlowConnections)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kSearches)
    ->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
