#!/usr/bin/env python3
"""The closing table of `make bench`: each operation, its median, its goal.

Reads the JSON that scripts/run-bench collected in one folder: one file per
benchmark program (Google Benchmark's --benchmark_out) and cli_vs_sqlite.json
from bench/cli_vs_sqlite.sh. Operations without a result show as not
measured.

Usage: bench/summary.py RESULTS_DIR
"""
import glob
import json
import os
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load_benchmarks(folder):
    """name -> (median ms, counters) over every benchmark program's output."""
    runs = {}
    for path in sorted(glob.glob(os.path.join(folder, "bench_*.json"))):
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        for b in data.get("benchmarks", []):
            # "BM_X/1000/min_time:2.000" is known as "BM_X/1000".
            parts = b.get("run_name", b["name"]).split("/")
            name = "/".join(p for p in parts if ":" not in p)
            if b.get("error_occurred"):
                continue
            ms = b["real_time"] * UNIT_MS.get(b.get("time_unit", "ns"), 1e-6)
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    runs[name] = ("median", ms, b)
            else:
                # A benchmark run once has no aggregate: its single time.
                kind, _, _ = runs.get(name, ("", 0, None))
                if kind != "median":
                    runs.setdefault(name + "#runs", []).append(ms)
                    times = sorted(runs[name + "#runs"])
                    runs[name] = ("single", times[len(times) // 2], b)
    return {k: (v[1], v[2]) for k, v in runs.items() if not k.endswith("#runs")}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    bench = load_benchmarks(folder)
    cli = {}
    cli_path = os.path.join(folder, "cli_vs_sqlite.json")
    if os.path.exists(cli_path):
        with open(cli_path) as f:
            cli = json.load(f)

    rows = []

    def ms(name):
        return bench[name][0] if name in bench else None

    def fmt(value):
        return "not measured" if value is None else "%.1f ms" % value

    def judge(ok):
        return "" if ok is None else ("met" if ok else "MISSED")

    def under(name, label, goal_ms):
        v = ms(name)
        rows.append((label, fmt(v), "under %g ms" % goal_ms, "",
                     judge(None if v is None else v < goal_ms)))

    floor = cli.get("save floor")
    for key, label in (("sort, 3 keys", "tabellan-cli sort (3 keys) vs sqlite3"),
                       ("filter, 3 conditions", "tabellan-cli filter (3 conditions) vs sqlite3")):
        pair = cli.get(key)
        if not pair:
            rows.append((label, "not measured", "at most 0.5 of sqlite3", "", ""))
            continue
        ratio = pair["tabellan"] / pair["sqlite"]
        note = "%.1f / %.1f ms" % (pair["tabellan"], pair["sqlite"])
        if floor is not None:
            note += ", floor %.1f ms" % floor
        rows.append((label, "%.1f ms" % pair["tabellan"], "at most 0.5 of sqlite3",
                     "%.2f (%s)" % (ratio, note), judge(ratio <= 0.5)))
    for key, label, goal in (("import CSV", "tabellan-cli import vs sqlite3 .import", 0.5),
                             ("dump CSV", "tabellan-cli dump --csv vs sqlite3 -csv", 0.33),
                             ("version", "tabellan-cli --version vs sqlite3 --version", 1.0)):
        pair = cli.get(key)
        goal_text = "at most %g of sqlite3" % goal
        if not pair:
            rows.append((label, "not measured", goal_text, "", ""))
            continue
        ratio = pair["tabellan"] / pair["sqlite"]
        rows.append((label, "%.1f ms" % pair["tabellan"], goal_text,
                     "%.2f (%.1f / %.1f ms)" % (ratio, pair["tabellan"], pair["sqlite"]),
                     judge(ratio <= goal)))

    pair = cli.get("sort, 3 keys")
    label = "tabellan-cli sort (3 keys) vs the floor (write, fsync, rename)"
    if pair and floor:
        ratio = pair["tabellan"] / floor
        rows.append((label, "%.1f ms" % pair["tabellan"], "at most 1.3 x the floor",
                     "%.2f (floor %.1f ms)" % (ratio, floor), judge(ratio <= 1.3)))
    else:
        rows.append((label, "not measured", "at most 1.3 x the floor", "", ""))
    ir = cli.get("version instructions")
    label = "tabellan-cli --version, instructions (callgrind)"
    goal_text = "under 2 M, at most sqlite3 --version"
    if ir:
        note = "sqlite3 %.2f M" % (ir["sqlite"] / 1e6)
        if ir.get("info"):
            note += ", info on the limit database %.2f M" % (ir["info"] / 1e6)
        rows.append((label, "%.2f M" % (ir["tabellan"] / 1e6), goal_text, note,
                     judge(ir["tabellan"] < 2e6 and ir["tabellan"] <= ir["sqlite"])))
    else:
        rows.append((label, "not measured", goal_text, "", ""))

    under("BM_SortThreeKeys", "sort by three keys", 10)
    under("BM_FilterThreeConditions", "filter, three conditions", 8)
    under("BM_FindAllFields", "Find over all fields, no hit", 10)
    under("BM_QuickSearchKeystroke", "quick search, one keystroke (rows shown and painted)", 10)
    for name, label in (("BM_ChangeSchemaInsertColumn", "ChangeSchema, insert a column (with save)"),
                        ("BM_ChangeSchemaTextToDate", "ChangeSchema, Text to Date (with save)")):
        under(name, label, 25)
    for name, label in (("BM_UndoEditRecord", "undo of one step: a record edit (with save)"),
                        ("BM_UndoSortThreeKeys", "undo of one step: a sort (with save)"),
                        ("BM_UndoFilter", "undo of one step: a filter (with save)"),
                        ("BM_UndoChangeSchemaTextToDate",
                         "undo of one step: Text to Date (with save)")):
        under(name, label, 50)

    load, read = ms("BM_Load"), ms("BM_ReadFileBytes")
    if load is not None and read:
        rows.append(("Load", fmt(load), "at most 1.5 x reading the bytes",
                     "%.2f x (read %.1f ms)" % (load / read, read), judge(load <= 1.5 * read)))
        counters = bench["BM_Load"][1]
        added, size = counters.get("RSS_MB_added"), counters.get("file_MB")
        if added is not None and size:
            limit = 1.2 * size + 10
            rows.append(("Load, resident memory added", "%.1f MB" % added,
                         "at most 1.2 x file + 10 MB", "limit %.1f MB (file %.1f MB)" % (limit, size),
                         judge(added <= limit)))
        fresh = counters.get("new_process_ms")
        if fresh is not None:
            rows.append(("Load, the first in a new process", fmt(fresh), "(no goal)",
                         "one run; memory fresh from the system", ""))
    else:
        rows.append(("Load", fmt(load), "at most 1.5 x reading the bytes", "", ""))
    save, save_floor = ms("BM_Save"), ms("BM_SaveFloor")
    rows.append(("Save", fmt(save), "(crash-safe; floor beside)",
                 "" if save_floor is None else "floor %.1f ms" % save_floor, ""))
    under("BM_DocListFirstPaint/1000", "document list, 1,000 databases, first rows", 200)
    under("BM_DocListFirstPaint/10000", "document list, 10,000 databases, first rows", 1000)
    v = ms("BM_OpenToFirstPaint")
    rows.append(("open to first painted rows", fmt(v), "(no goal)", "", ""))

    # The window as a new process of the program (bench_window_start): main()
    # to the first painted rows of the limit database, and the memory that
    # opening it adds. Their names carry the timing ("BM_X/manual_time").
    def window(name):
        key = next((k for k in bench if k.split("/")[0] == name), None)
        return bench[key] if key else (None, {})

    start, start_counters = window("BM_WindowStart")
    alone, _ = window("BM_WindowStartNoDatabase")
    note = ""
    if start is not None:
        note = "from exec %.1f ms" % start_counters.get("from_exec_ms", 0)
        if alone is not None:
            note = "document list alone %.1f ms, %s" % (alone, note)
    rows.append(("window start to first painted rows of the limit database", fmt(start),
                 "under 40 ms", note, judge(None if start is None else start < 40)))
    label = "window: resident memory added by opening the limit database"
    _, counters = window("BM_WindowMemory")
    added, size = counters.get("RSS_MB_added"), counters.get("file_MB")
    if added is not None and size:
        rows.append((label, "%.1f MB" % added, "at most 1.3 x the file",
                     "%.2f x (file %.1f MB)" % (added / size, size), judge(added <= 1.3 * size)))
    else:
        rows.append((label, "not measured", "at most 1.3 x the file", "", ""))

    # The catalogue server (bench/server): memory while 200 clients download
    # a 60 MB archive member, and a search among 1,000 slow connections. Their
    # names carry the timing ("BM_X/real_time", "BM_X/manual_time").
    def named(prefix):
        return next((k for k in bench if k == prefix or k.startswith(prefix + "/")), None)

    downloads, searches = named("BM_ServerMemberDownloads"), named(
        "BM_ServerSearchAmongSlowConnections")
    if downloads:
        counters = bench[downloads][1]
        peak = counters.get("RSS_peak_MB")
        rows.append(("server: 200 downloads of a 60 MB member, peak resident memory",
                     "%.1f MB" % peak, "under 64 MB",
                     "idle %.1f MB, all in %.1f s" % (counters.get("RSS_idle_MB", 0),
                                                      ms(downloads) / 1000),
                     judge(peak < 64)))
    else:
        rows.append(("server: 200 downloads of a 60 MB member, peak resident memory",
                     "not measured", "under 64 MB", "", ""))
    if searches:
        counters = bench[searches][1]
        slowest = counters.get("slowest_ms")
        rows.append(("server: a search among 1,000 slow connections, the slowest of 100",
                     "%.1f ms" % slowest, "under 200 ms",
                     "mean %.1f ms, p99 %.1f ms, %d slow connections kept" % (
                         ms(searches), counters.get("p99_ms", 0),
                         counters.get("slow_connections_open", 0)),
                     judge(slowest < 200)))
    else:
        rows.append(("server: a search among 1,000 slow connections, the slowest of 100",
                     "not measured", "under 200 ms", "", ""))

    headers = ("operation", "median", "goal", "ratio / note", "")
    widths = [max(len(r[i]) for r in rows + [headers]) for i in range(5)]
    line = lambda r: "  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip()
    print()
    print("Summary (medians; goals measured on this machine in this run)")
    print(line(headers))
    print(line(tuple("-" * w for w in widths)))
    for r in rows:
        print(line(r))


if __name__ == "__main__":
    main()
