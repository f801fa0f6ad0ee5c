// The record list on the limit database (32,763 records of 20 fields):
// the time from opening the file to the first painted rows, the time
// to scroll a page and paint it, and a keystroke in the quick search; the document list of folders
// of 1,000 and 10,000 databases, to its first painted rows. Offscreen, at
// scale 1. The program's own start and the memory opening adds are
// bench_window_start's.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "limit_database.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box_double.h"
#include "platform/platform_services.h"
#include "platform/program_fonts.h"
#include "resources/resources.h"
#include "shell/doc_list_wnd.h"
#include "shell/main_frame.h"
#include "shell/my_doc_list_template.h"
#include "shell/record_list_model.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "tbl_database.h"

using namespace tabellan;

namespace {

const std::string& LimitPath() {
    static const std::string path = [] {
        const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string folder = base + "/tabellan-bench-" + std::to_string(getuid());
        mkdir(folder.c_str(), 0700);
        const std::string p = folder + "/Limit.pdb";
        if (!CDatabaseFile::IsDatabaseFile(p) && !bench::MakeLimitDatabase(p)) {
            std::fprintf(stderr, "cannot write %s\n", p.c_str());
            std::exit(1);
        }
        return p;
    }();
    return path;
}

// The program's window at the handheld's size, shown offscreen.
struct CWindow {
    // The template is given the frame's address, so the frame is declared first: members are built
    // in that order and destroyed in reverse, and the frame outlives the template.
    CWindow() : frame(), docs(&frame) {
        frame.resize(240, 320);
        frame.show();
        // Handles the pending show and resize events now, so that the first measured round does
        // not pay for them.
        QCoreApplication::processEvents();
    }
    CMainFrame frame;
    CMyDocListTemplate docs;
};

// Takes in the viewport alone, without the headers and scroll bars around it.
void PaintRows(CTabellanView* view) {
    // grab() paints the visible rows into a picture, as a screen update does.
    benchmark::DoNotOptimize(view->List()->viewport()->grab());
}

// A round times the opening and the first painting. The row check and the closing run with the
// timer stopped.
void BM_OpenToFirstPaint(benchmark::State& state) {
    CWindow window;
    const QString path = QString::fromStdString(LimitPath());
    for (auto _ : state) {
        CTabellanDoc* doc = window.docs.OpenDocumentFile(path);
        if (!doc) {
            state.SkipWithError("the limit database did not open");
            break;
        }
        PaintRows(window.frame.ActiveView());
        state.PauseTiming();
        // Guards the figure: a list that had loaded only part of the records would look fast.
        if (window.frame.ActiveView()->Model()->rowCount() != bench::kLimitRecords) {
            state.SkipWithError("the limit database shows the wrong number of rows");
            break;
        }
        // Leaves the frame without this view, so that each round opens the file from the same
        // starting state.
        window.frame.CloseActiveView();
        state.ResumeTiming();
    }
    state.counters["rows"] = bench::kLimitRecords;
}
// At least two seconds of measuring, to average over more of these long rounds.
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The database is opened once, outside the timing, and the rounds share one window and one scroll
// position.
void BM_ScrollOnePage(benchmark::State& state) {
    CWindow window;
    if (!window.docs.OpenDocumentFile(QString::fromStdString(LimitPath()))) {
        state.SkipWithError("the limit database did not open");
        return;
    }
    CTabellanView* view = window.frame.ActiveView();
    QScrollBar* bar = view->List()->verticalScrollBar();
    // At least 1, because a step of 0 would paint the same rows for ever here and would never end
    // the loop in BM_ScrollThroughAll.
    const int page = qMax(1, bar->pageStep());
    for (auto _ : state) {
        const int next = bar->value() + page;
        // Past the end it starts again at the top: with a page of 10 and a maximum of 95, 90 is
        // followed by 0. Without this, setValue would hold the bar at its maximum and later rounds
        // would repaint unmoved rows.
        bar->setValue(next > bar->maximum() ? 0 : next);
        PaintRows(view);
    }
    state.counters["rows_per_page"] = page;
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMicrosecond);

// Scrolling from the top to the bottom of the list, page by page.
void BM_ScrollThroughAll(benchmark::State& state) {
    CWindow window;
    if (!window.docs.OpenDocumentFile(QString::fromStdString(LimitPath()))) {
        state.SkipWithError("the limit database did not open");
        return;
    }
    CTabellanView* view = window.frame.ActiveView();
    QScrollBar* bar = view->List()->verticalScrollBar();
    const int page = qMax(1, bar->pageStep());
    for (auto _ : state) {
        // A list that fits its window has a maximum of 0 and is still painted once.
        for (int v = 0; v <= bar->maximum(); v += page) {
            bar->setValue(v);
            PaintRows(view);
        }
    }
}
// The count is fixed because a single round is long: at 10 rows a page, 32,763 rows take over
// 3,000 paintings.
BENCHMARK(BM_ScrollThroughAll)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(1);

// One keystroke in the quick search box: the rows narrowed to the records
// whose shown cells hold the text, and the first rows painted. The keys type
// "harbour" letter by letter (the first letters match most records), then
// clear the box.
void BM_QuickSearchKeystroke(benchmark::State& state) {
    CWindow window;
    if (!window.docs.OpenDocumentFile(QString::fromStdString(LimitPath()))) {
        state.SkipWithError("the limit database did not open");
        return;
    }
    CTabellanView* view = window.frame.ActiveView();
    const QString word = QStringLiteral("harbour");
    size_t key = 0;
    for (auto _ : state) {
        const size_t n = key++ % (word.size() + 1);
        view->SearchBox()->setText(word.left(static_cast<qsizetype>(n)));
        PaintRows(view);
    }
    state.counters["rows_left"] = view->Model()->rowCount();
}
BENCHMARK(BM_QuickSearchKeystroke)->Unit(benchmark::kMillisecond);

// A folder of n small databases, made once on tmpfs where there is one.
QString DatabaseFolder(int n) {
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    const std::string root = base + "/tabellan-bench-" + std::to_string(getuid());
    mkdir(root.c_str(), 0700);
    const std::string folder = root + "/docs-" + std::to_string(n);
    const std::string last = folder + "/Db" + std::to_string(n - 1) + ".pdb";
    // The last file is written last, so its presence shows that an earlier run got through the
    // whole loop. A folder left half filled is filled again from Db0.
    if (access(last.c_str(), R_OK) != 0) {
        mkdir(folder.c_str(), 0700);
        const std::string first = folder + "/Db0.pdb";
        // Only the first database is generated, with 20 records. The others are copies of its
        // bytes, which is far quicker for 10,000 files.
        if (!bench::MakeLimitDatabase(first, 20)) {
            std::fprintf(stderr, "cannot write %s\n", first.c_str());
            std::exit(1);
        }
        QFile source(QString::fromStdString(first));
        source.open(QIODevice::ReadOnly);
        const QByteArray bytes = source.readAll();
        for (int i = 1; i < n; ++i) {
            QFile copy(QString::fromStdString(folder + "/Db" + std::to_string(i) + ".pdb"));
            // A short write counts as a failure too, as on a full tmpfs.
            if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write the databases of %s\n", folder.c_str());
                std::exit(1);
            }
        }
    }
    return QString::fromStdString(folder);
}

// The document list of a folder of n databases: from asking for the list to
// its first painted rows.
void BM_DocListFirstPaint(benchmark::State& state) {
    // The number comes from the Arg calls at the registration, 1,000 or 10,000. The folder is
    // built before the loop and stays out of the timing.
    const int n = static_cast<int>(state.range(0));
    const QString folder = DatabaseFolder(n);
    CWindow window;
    // The lambda holds its own copy of the folder. As the only root, it keeps the user's real
    // documents out of the list and makes n the exact count to expect.
    window.docs.SetRootsProvider([folder] { return QStringList{folder}; });
    for (auto _ : state) {
        window.docs.ShowDocumentList();
        CDocListWnd* list = window.frame.DocList();
        benchmark::DoNotOptimize(list->List()->viewport()->grab());
        state.PauseTiming();
        // Checked with the timer stopped. A list still incomplete when painted would make the time
        // meaningless.
        if (list->Count() != n) {
            state.SkipWithError("the document list shows the wrong number of databases");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["databases"] = n;
}
BENCHMARK(BM_DocListFirstPaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    InitResources();
    fonts::Load();
    QApplication::setFont(fonts::UiFont());
    CMessageBoxDouble messages;
    CMemorySettingsStore settings;
    CPlatformServices::Current().SetMessageBox(&messages);
    CPlatformServices::Current().SetSettings(&settings);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CPlatformServices::Current().SetMessageBox(nullptr);
    CPlatformServices::Current().SetSettings(nullptr);
    return 0;
}
