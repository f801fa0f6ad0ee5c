// Undo and redo of one step on a database at the format's limit, each with
// the save that writes the step's state to the file.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "limit_database.h"
#include "tbl_database.h"
#include "undo_history.h"

using namespace tabellan;

namespace {

// A folder on tmpfs where there is one, so that the figures are the
// engine's rather than the disk's.
std::string Folder() {
    static const std::string folder = [] {
        const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string f = base + "/tabellan-bench-undo-" + std::to_string(getuid());
        mkdir(f.c_str(), 0700);
        return f;
    }();
    return folder;
}

// A fresh limit database, saved, with a history holding one step made by
// `change`.
struct CUndoFixture {
    CTBLDatabase db;
    CUndoHistory history;

    explicit CUndoFixture(const std::function<void(CTBLDatabase&)>& change) {
        const std::string path = Folder() + "/Undo.pdb";
        std::remove(path.c_str());
        if (!bench::MakeLimitDatabase(path) || !db.File().Load(path).IsOk()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            std::exit(1);
        }
        history.Reset(db);
        change(db);
        if (!db.File().Save().IsOk()) {
            std::fprintf(stderr, "cannot save %s\n", path.c_str());
            std::exit(1);
        }
        history.Record(db, "Change");
    }
};

void RunUndo(benchmark::State& state, const std::function<void(CTBLDatabase&)>& change) {
    CUndoFixture f(change);
    for (auto _ : state) {
        if (!f.history.Undo(f.db).IsOk())
            state.SkipWithError("undo failed");
        state.PauseTiming();
        if (!f.history.Redo(f.db).IsOk())
            state.SkipWithError("redo failed");
        state.ResumeTiming();
    }
    state.counters["keptMB"] = static_cast<double>(f.history.KeptBytes()) / 1e6;
}

void BM_UndoEditRecord(benchmark::State& state) {
    RunUndo(state, [](CTBLDatabase& db) {
        db.Cursor().GoToRecord(db.Records().GetRecordCount() / 2);
        std::vector<std::u16string> texts(static_cast<size_t>(db.Columns().GetColumnCount()), u"1");
        db.Changes().ReplaceRecord(db.Changes().BuildRecord(texts)).IgnoreError();
    });
}
BENCHMARK(BM_UndoEditRecord)->Unit(benchmark::kMillisecond);

void BM_UndoSortThreeKeys(benchmark::State& state) {
    RunUndo(state, [](CTBLDatabase& db) {
        db.Sort().SetSortKeys({{u"Colour", false}, {u"Due", true}, {u"Name", false}});
        db.Sort().SortRecords();
    });
}
BENCHMARK(BM_UndoSortThreeKeys)->Unit(benchmark::kMillisecond);

void BM_UndoFilter(benchmark::State& state) {
    RunUndo(state, [](CTBLDatabase& db) {
        db.Filter().SetFilterConditions({{u"Amount", kOpGreater, u"20000", false}});
        db.Filter().ApplyFilter();
    });
}
BENCHMARK(BM_UndoFilter)->Unit(benchmark::kMillisecond);

void BM_UndoChangeSchemaTextToDate(benchmark::State& state) {
    RunUndo(state, [](CTBLDatabase& db) {
        std::vector<CSchemaColumn> columns;
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
            columns.push_back({i, *db.Columns().GetColumn(i)});
        columns[0].column.SetType(kFieldDate);
        db.Schema().ChangeSchema(columns).IgnoreError();
    });
}
BENCHMARK(BM_UndoChangeSchemaTextToDate)->Unit(benchmark::kMillisecond);

// What every saved change adds to keep the history: the step and the new base.
void BM_RecordEditStep(benchmark::State& state) {
    CUndoFixture f([](CTBLDatabase&) {});
    for (auto _ : state) {
        state.PauseTiming();
        f.db.Cursor().GoToRecord(100);
        std::vector<std::u16string> texts(static_cast<size_t>(f.db.Columns().GetColumnCount()),
                                          u"2");
        f.db.Changes().ReplaceRecord(f.db.Changes().BuildRecord(texts)).IgnoreError();
        state.ResumeTiming();
        f.history.Record(f.db, "Edit Record");
    }
}
BENCHMARK(BM_RecordEditStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
