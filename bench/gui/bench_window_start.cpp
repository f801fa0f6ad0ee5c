// The program's window on the limit database, each run a new process that
// runs the program as `tabellan` does (ProgramMain, splash and settings
// included), offscreen:
//   BM_WindowStart            `tabellan --documents DIR Limit.pdb`: from main()
//                             to the first painted rows of the record list
//   BM_WindowStartNoDatabase  `tabellan --documents SMALL`: from main() to the
//                             first painted rows of the document list of a
//                             folder of one small database (the baseline)
//   BM_WindowMemory           started on that document list, then the
//                             limit database opened as a tap on it does: the
//                             resident memory that opening added, against
//                             the file's size
// The same program is parent and child: with TABELLAN_BENCH_WINDOW set it is
// the child and runs ProgramMain with a probe that watches the first paints.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "database_file.h"
#include "limit_database.h"
#include "shell/doc_list_wnd.h"
#include "shell/record_list_model.h"

extern char** environ;

using namespace tabellan;

namespace {

constexpr const char* kChildVariable = "TABELLAN_BENCH_WINDOW";

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double ResidentMb() {
    return static_cast<double>(bench::ResidentBytes()) / 1e6;
}

// --- The child ---------------------------------------------------------------

// The child's run: when main() began and what it measures ("start",
// "start-list" or "memory"). Qt's pre-routine, which installs the probe,
// takes no argument, so the probe finds the run here.
struct CChildRun {
    double mainMs = 0;
    std::string mode;
};

CChildRun& ChildRun() {
    static CChildRun run;
    return run;
}

bool IsViewportOf(QObject* watched, QAbstractItemView*& view) {
    auto* widget = qobject_cast<QWidget*>(watched);
    view = widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
    return view && view->viewport() == widget;
}

// The document list whose list `view` is, when it shows a database.
CDocListWnd* DocumentListOf(QAbstractItemView* view) {
    for (QWidget* w = view; w; w = w->parentWidget()) {
        if (auto* list = qobject_cast<CDocListWnd*>(w))
            return list->List() == view && list->Count() > 0 ? list : nullptr;
    }
    return nullptr;
}

void Report(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

// Watches every paint of an item view's viewport. A paint it waits for is
// delivered here first, so that the time taken is when the painting ended.
class CPaintProbe : public QObject {
public:
    CPaintProbe(const CChildRun& run, QObject* parent) : QObject(parent), m_run(run) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QAbstractItemView* view = nullptr;
        if (m_done || event->type() != QEvent::Paint || !IsViewportOf(watched, view))
            return false;
        const bool rows = qobject_cast<QTableView*>(view) &&
                          qobject_cast<CRecordListModel*>(view->model()) &&
                          view->model()->rowCount() > 0;
        CDocListWnd* const docList = DocumentListOf(view);
        const std::string& mode = m_run.mode;
        const bool waited = mode == "start-list" ? docList != nullptr
                            : mode == "memory"   ? (m_opened ? rows : docList != nullptr)
                                                 : rows;
        if (!waited)
            return false;
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        const double end = NowMs();
        if (mode == "memory" && !m_opened) {
            m_opened = true;
            qApp->installEventFilter(this);
            m_residentBefore = ResidentMb();
            // As a tap on a database of the list asks for it.
            QTimer::singleShot(0, docList, [this, docList] {
                m_openMs = NowMs();
                emit docList->openRequested(qEnvironmentVariable("TABELLAN_BENCH_WINDOW_FILE"));
            });
            return true;
        }
        m_done = true;
        std::ostringstream out;
        out << "main_ms=" << end - m_run.mainMs << " end_clock_ms=" << end
            << " rss_mb=" << ResidentMb();
        if (mode == "memory")
            out << " rss_before_mb=" << m_residentBefore << " open_ms=" << end - m_openMs;
        Report(out.str());
        return true;
    }

private:
    const CChildRun& m_run;
    bool m_opened = false;
    bool m_done = false;
    double m_residentBefore = 0;  // before the database is opened
    double m_openMs = 0;          // when it was asked for
};

void InstallProbe() {
    qApp->installEventFilter(new CPaintProbe(ChildRun(), qApp));
    // A window that never paints what is waited for ends the run as failed.
    QTimer::singleShot(30000, qApp, [] {
        std::fputs("error=timeout\n", stdout);
        QCoreApplication::exit(1);
    });
}

// --- The parent --------------------------------------------------------------

struct CFolders {
    std::string root;       // private, on tmpfs where there is one
    std::string limit;      // the limit database
    std::string documents;  // its folder
    std::string small;      // a folder of one small database
};

const CFolders& Folders() {
    static const CFolders folders = [] {
        CFolders f;
        const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        f.root = base + "/tabellan-bench-" + std::to_string(getuid());
        mkdir(f.root.c_str(), 0700);
        f.documents = f.root + "/window";
        f.small = f.root + "/window-small";
        mkdir(f.documents.c_str(), 0700);
        mkdir(f.small.c_str(), 0700);
        f.limit = f.documents + "/Limit.pdb";
        const std::string small = f.small + "/Small.pdb";
        for (const auto& [path, records] :
             {std::pair{f.limit, bench::kLimitRecords}, std::pair{small, 20}}) {
            if (!CDatabaseFile::IsDatabaseFile(path) && !bench::MakeLimitDatabase(path, records)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                std::exit(1);
            }
        }
        return f;
    }();
    return folders;
}

double FileMb(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) / 1e6 : 0;
}

// Runs this program as the child in `mode` with `args`; the child's
// "key=value" report, with "spawn_ms" (from before the start to the end of
// the paint). Empty when it failed.
std::map<std::string, double> RunChild(const std::string& mode,
                                       const std::vector<std::string>& args) {
    const CFolders& f = Folders();
    // A home of its own for each run: fresh settings, its own single-instance
    // socket, nothing of the user's touched.
    std::string home = f.root + "/window-home.XXXXXX";
    if (!mkdtemp(home.data()))
        return {};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("XDG_") || v.starts_with("HOME=") || v.starts_with(kChildVariable))
            continue;
        env.emplace_back(v);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/config");
    env.push_back("XDG_CACHE_HOME=" + home + "/cache");
    env.push_back("XDG_DATA_HOME=" + home + "/data");
    env.push_back(std::string(kChildVariable) + "=" + mode);
    env.push_back("TABELLAN_BENCH_WINDOW_FILE=" + f.limit);
    if (!getenv("QT_QPA_PLATFORM"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");

    std::vector<std::string> argv{"/proc/self/exe"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp, envp;
    for (auto& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    exe[n > 0 ? n : 0] = '\0';
    const double spawned = NowMs();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, exe, &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t got;
    while (spawnError == 0 && (got = read(out[0], buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    if (spawnError == 0)
        waitpid(pid, &status, 0);
    const std::string remove = "rm -rf '" + home + "'";
    if (std::system(remove.c_str()) != 0)
        std::fprintf(stderr, "cannot remove %s\n", home.c_str());
    std::map<std::string, double> report;
    if (spawnError != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return report;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos && word.compare(0, eq, "error") != 0)
            report[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
        else
            return {};
    }
    if (report.count("end_clock_ms"))
        report["spawn_ms"] = report["end_clock_ms"] - spawned;
    return report;
}

void RunStarts(benchmark::State& state, const std::string& mode,
               const std::vector<std::string>& args) {
    double spawn = 0, resident = 0;
    int runs = 0;
    for (auto _ : state) {
        auto report = RunChild(mode, args);
        if (!report.count("main_ms")) {
            state.SkipWithError("the window did not start");
            break;
        }
        state.SetIterationTime(report["main_ms"] / 1000);
        spawn += report["spawn_ms"];
        resident += report["rss_mb"];
        ++runs;
    }
    if (runs) {
        state.counters["from_exec_ms"] = spawn / runs;
        state.counters["RSS_MB"] = resident / runs;
    }
}

void BM_WindowStart(benchmark::State& state) {
    const CFolders& f = Folders();
    RunStarts(state, "start", {"--documents", f.documents, f.limit});
    state.counters["file_MB"] = FileMb(f.limit);
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

void BM_WindowStartNoDatabase(benchmark::State& state) {
    RunStarts(state, "start-list", {"--documents", Folders().small});
}
BENCHMARK(BM_WindowStartNoDatabase)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

void BM_WindowMemory(benchmark::State& state) {
    const CFolders& f = Folders();
    double added = 0;
    int runs = 0;
    for (auto _ : state) {
        auto report = RunChild("memory", {"--documents", f.small});
        if (!report.count("rss_before_mb")) {
            state.SkipWithError("the window did not open the limit database");
            break;
        }
        state.SetIterationTime(report["open_ms"] / 1000);
        added += report["rss_mb"] - report["rss_before_mb"];
        ++runs;
    }
    if (runs)
        state.counters["RSS_MB_added"] = added / runs;
    state.counters["file_MB"] = FileMb(f.limit);
}
BENCHMARK(BM_WindowMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (const char* mode = std::getenv(kChildVariable)) {
        ChildRun().mainMs = NowMs();
        ChildRun().mode = mode;
        qAddPreRoutine(InstallProbe);
        return ProgramMain(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
