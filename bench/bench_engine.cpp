// Engine speed and memory on a database at the format's limit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "file_io.h"
#include "limit_database.h"
#include "tbl_database.h"
#include "text_rules.h"

using namespace tabellan;

namespace {

// A fixed folder on tmpfs where there is one, so that the limit database is
// generated once and saving measures the engine rather than the disk.
std::string Folder() {
    // The lambda runs once, on the first call. For user id 1000 with a writable /dev/shm the
    // result is /dev/shm/tabellan-bench-1000. The result of mkdir is not looked at, because the
    // folder normally exists from an earlier run.
    static const std::string folder = [] {
        const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string f = base + "/tabellan-bench-" + std::to_string(getuid());
        mkdir(f.c_str(), 0700);
        return f;
    }();
    return folder;
}

// Reuses the file of an earlier run as long as IsDatabaseFile accepts it, so a change to
// MakeLimitDatabase shows only after the old file is deleted. A failure ends the process, since
// the benchmarks here all start from this file.
const std::string& LimitPath() {
    static const std::string path = [] {
        const std::string p = Folder() + "/Limit.pdb";
        if (!CDatabaseFile::IsDatabaseFile(p) && !bench::MakeLimitDatabase(p)) {
            std::fprintf(stderr, "cannot write %s\n", p.c_str());
            std::exit(1);
        }
        return p;
    }();
    return path;
}

// Reads the bytes without building a database from them, a figure to hold BM_Load against.
// SIZE_MAX as the limit asks for the whole file.
void BM_ReadFileBytes(benchmark::State& state) {
    CFileSource source(LimitPath());
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        source.Read(SIZE_MAX, bytes).IgnoreError();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

// Each iteration loads into a new database object. The object is destroyed while the timing is
// paused, so that freeing the records is not counted as loading.
void BM_Load(benchmark::State& state) {
    const std::string& path = LimitPath();
    for (auto _ : state) {
        auto db = std::make_unique<CTBLDatabase>();
        db->File().Load(path).IgnoreError();
        benchmark::DoNotOptimize(db->Records().GetRecordCount());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    // Resident memory added by one Load, measured in a new process so that
    // memory freed by earlier work does not hide it. Beside it the time of
    // that Load: the loop above loads into memory that earlier loads gave
    // back, a new process into memory fresh from the system (which clears
    // it first).
    char self[4096] = {};
    // readlink writes no terminating zero. The zero-filled array, read into up to one byte short
    // of its size, supplies it. On failure the timings stand and only the counters are left out.
    if (readlink("/proc/self/exe", self, sizeof(self) - 1) <= 0)
        return;
    // Starts this same program in the --load-rss mode of main(). The single quotes are enough for
    // the shell because the path is built from fixed names and a user id.
    const std::string command = std::string(self) + " --load-rss '" + path + "'";
    if (FILE* p = popen(command.c_str(), "r")) {
        long added = 0;
        double ms = 0;
        // The child prints bytes and milliseconds: "41000000 85.250" becomes 41 MB and 85.25 ms.
        // Unless both numbers are read, neither counter is set.
        if (std::fscanf(p, "%ld %lf", &added, &ms) == 2) {
            state.counters["RSS_MB_added"] = static_cast<double>(added) / 1e6;
            state.counters["new_process_ms"] = ms;
        }
        pclose(p);
    }
    struct stat st {};
    stat(path.c_str(), &st);
    state.counters["file_MB"] = static_cast<double>(st.st_size) / 1e6;
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// SaveAs gives the database a file of its own, so the timed Save() calls leave the shared
// Limit.pdb as the other benchmarks expect it.
void BM_Save(benchmark::State& state) {
    CTBLDatabase db;
    db.File().Load(LimitPath()).IgnoreError();
    if (!db.File().SaveAs(Folder() + "/Save.pdb").IsOk()) {
        state.SkipWithError("cannot save the limit database");
        return;
    }
    for (auto _ : state) {
        if (const CStatus s = db.File().Save(); !s.IsOk()) {
            // SkipWithError only marks the run as failed. The loop has to be left explicitly, here
            // and in the other benchmarks.
            state.SkipWithError(s.ToString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The floor under every save: the same bytes written in one call to a
// temporary file, synced, renamed over the target and the folder synced.
bool WriteSyncRename(const std::vector<uint8_t>& bytes, const std::string& target) {
    // In the target's own folder, since rename cannot move a file to another file system.
    const std::string temp = target + ".floor";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may write less than asked: if 6 of 10 bytes are taken, the next call writes the
        // 4 from offset 6. An error or a zero ends the loop, and the short count then makes `ok`
        // false.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    // Synced before the rename. Otherwise a crash could leave the target's name on a file whose
    // contents never reached the disk.
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0)
        return false;
    const size_t slash = target.rfind('/');
    // Keeps the slash, so "/Floor.pdb" gives "/" and not an empty name. A target without a slash
    // lies in the current folder.
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    // The new name is an entry in the folder, so the rename is lasting only once the folder is
    // synced too.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The bytes are read once, before the loop, so the time is that of writing, syncing and renaming
// alone. The gap between this and BM_Save is the engine's share of a save.
void BM_SaveFloor(benchmark::State& state) {
    CFileSource source(LimitPath());
    std::vector<uint8_t> bytes;
    source.Read(SIZE_MAX, bytes).IgnoreError();
    const std::string target = Folder() + "/Floor.pdb";
    for (auto _ : state) {
        if (!WriteSyncRename(bytes, target)) {
            state.SkipWithError("cannot write the floor file");
            break;
        }
    }
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);

// Reloads the file before each sort, with the timing paused, because a second sort would find the
// records already in order.
void BM_SortThreeKeys(benchmark::State& state) {
    CTBLDatabase db;
    for (auto _ : state) {
        state.PauseTiming();
        db.File().Load(LimitPath()).IgnoreError();
        db.Sort().SetSortKeys({{u"Colour", false}, {u"Due", true}, {u"Name", false}});
        state.ResumeTiming();
        db.Sort().SortRecords();
    }
}
BENCHMARK(BM_SortThreeKeys)->Unit(benchmark::kMillisecond);

// Each iteration filters a freshly loaded database, so no run starts from the records an earlier
// filter left.
void BM_FilterThreeConditions(benchmark::State& state) {
    CTBLDatabase db;
    for (auto _ : state) {
        state.PauseTiming();
        db.File().Load(LimitPath()).IgnoreError();
        CFilterCondition a{u"Notes", kOpContains, u"river", false};
        CFilterCondition b{u"Amount", kOpGreater, u"20000", false};
        CFilterCondition c{u"Due", kOpLess, u"40000", false};
        db.Filter().SetFilterConditions({a, b, c});
        state.ResumeTiming();
        db.Filter().ApplyFilter();
    }
    // The count after the last filter, as every iteration applies the same conditions to the same
    // file.
    state.counters["visible"] = db.Records().GetRecordCount();
}
BENCHMARK(BM_FilterThreeConditions)->Unit(benchmark::kMillisecond);

// The needle is put in upper case once, outside the timing. One load serves all iterations, since
// a search leaves no order or filter to undo.
void BM_FindAllFields(benchmark::State& state) {
    CTBLDatabase db;
    db.File().Load(LimitPath()).IgnoreError();
    const std::u16string needle = ToUpper(u"no such text");
    for (auto _ : state)
        benchmark::DoNotOptimize(db.Finder().FindFrom(0, -1, needle));
}
BENCHMARK(BM_FindAllFields)->Unit(benchmark::kMillisecond);

// The change alters both the columns and the file, so every iteration loads the limit database
// again and saves it under another name first. Only ChangeSchema itself is timed.
void BM_ChangeSchemaInsertColumn(benchmark::State& state) {
    CTBLDatabase db;
    for (auto _ : state) {
        state.PauseTiming();
        db.File().Load(LimitPath()).IgnoreError();
        // The database's own file, so that the schema change saves it.
        if (!db.File().SaveAs(Folder() + "/Schema.pdb").IsOk()) {
            state.SkipWithError("cannot save the limit database");
            break;
        }
        // Each entry pairs the index of an existing column with its definition, and -1 stands for
        // a column without a source. With three columns the list is -1, 0, 1, 2: the new column
        // comes first and the others move one place to the right.
        std::vector<CSchemaColumn> columns{{-1, CTBLColumn(u"New")}};
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
            columns.push_back({i, *db.Columns().GetColumn(i)});
        state.ResumeTiming();
        if (const CStatus s = db.Schema().ChangeSchema(columns); !s.IsOk()) {
            state.SkipWithError(s.ToString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ChangeSchemaInsertColumn)->Unit(benchmark::kMillisecond);

// Set up like the column insertion, but no column moves: the cost is that of changing the type of
// one.
void BM_ChangeSchemaTextToDate(benchmark::State& state) {
    CTBLDatabase db;
    for (auto _ : state) {
        state.PauseTiming();
        db.File().Load(LimitPath()).IgnoreError();
        // The database's own file, so that the schema change saves it.
        if (!db.File().SaveAs(Folder() + "/Schema.pdb").IsOk()) {
            state.SkipWithError("cannot save the limit database");
            break;
        }
        std::vector<CSchemaColumn> columns;
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
            columns.push_back({i, *db.Columns().GetColumn(i)});
        // The entry keeps its index 0, so the date column takes its values from the old first
        // column.
        columns[0].column.SetType(kFieldDate);
        state.ResumeTiming();
        if (const CStatus s = db.Schema().ChangeSchema(columns); !s.IsOk()) {
            state.SkipWithError(s.ToString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ChangeSchemaTextToDate)->Unit(benchmark::kMillisecond);

}  // namespace

// Serves three uses: the child that BM_Load starts, the save floor of a single file, and the
// benchmarks themselves. The first two are told by their exact argument count and handled before
// the benchmark library sees the arguments.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--load-rss") {
        // Taken before the database object exists, so that its own memory counts as added.
        const long before = bench::ResidentBytes();
        CTBLDatabase db;
        const auto start = std::chrono::steady_clock::now();
        db.File().Load(argv[2]).IgnoreError();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        // Memory is read while `db` is still alive, and after the time was taken, so reading it
        // does not lengthen the load. The format must match the fscanf in BM_Load.
        std::printf("%ld %.3f\n", bench::ResidentBytes() - before, took.count());
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--save-floor") {
        // For the end-to-end comparison: the save floor of one file, as a
        // process of its own (bench/cli_vs_sqlite.sh).
        CFileSource source(argv[2]);
        std::vector<uint8_t> bytes;
        // Nothing is written when the read fails.
        if (!source.Read(SIZE_MAX, bytes).IsOk() || !WriteSyncRename(bytes, argv[3])) {
            std::fprintf(stderr, "save floor: cannot copy %s to %s\n", argv[2], argv[3]);
            return 1;
        }
        return 0;
    }
    // Takes the library's own flags, such as --benchmark_filter, out of the arguments.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
