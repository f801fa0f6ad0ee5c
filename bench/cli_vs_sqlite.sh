#!/usr/bin/env bash
# tabellan-cli against sqlite3 on the limit database (32,763 records of 20
# fields, every field type), end to end: start, load, work, durable save.
#
#   sort:   tabellan-cli sort with three keys, against sqlite3 rewriting
#           every row in the new order (CREATE TABLE s AS SELECT … ORDER BY …)
#   filter: tabellan-cli filter with three conditions, against sqlite3
#           storing every row's filter state (UPDATE t SET visible = (…))
#   import: tabellan-cli import of the limit CSV into a new database,
#           against sqlite3's .import of the same file into a new table
#   dump:   tabellan-cli dump --csv, against sqlite3 -csv -header of the
#           same columns
#   version: tabellan-cli --version against sqlite3 --version, the fixed
#           cost of starting a process; with valgrind installed also in
#           instructions (callgrind), which the machine's load does not sway
#
# Each timed run starts from the same state on both sides: the unsorted,
# unfiltered database file is copied back, the SQLite table s is dropped and
# every row made visible again before the run (outside the timing). Without
# that reset a repeated UPDATE that changes no row writes nothing.
#
# Beside them the save floor: the same database file written, synced and
# renamed by a process of its own (bench_engine --save-floor), the least any
# durable save of those bytes costs end to end.
#
# Usage: bench/cli_vs_sqlite.sh BUILD_DIR [RUNS]
# Times with hyperfine when it is installed, else with a plain loop; both
# report the median. With BENCH_RESULTS set, the medians also go to
# $BENCH_RESULTS/cli_vs_sqlite.json for scripts/run-bench's summary.
set -euo pipefail

build="${1:-build}"
runs="${2:-10}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cli="$(cd "$build" 2>/dev/null && pwd)/bin/tabellan-cli"
floor_tool="$(cd "$build" 2>/dev/null && pwd)/bin/bench_engine"

if [ ! -x "$cli" ]; then
    echo "cli_vs_sqlite: skipped, $build/bin/tabellan-cli is not built"
    exit 0
fi
for tool in sqlite3 python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "cli_vs_sqlite: skipped, $tool is not installed (scripts/install-deps)"
        exit 0
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tabellan-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The same rows for both: a CSV made once, imported by each tool.
mapfile -t fields < <(python3 "$here/cli/make_limit_csv.py" "$work/limit.csv")
field_args=()
columns=()
for f in "${fields[@]}"; do
    field_args+=(--field "$f")
    case "${f#*:}" in
        Number) sql_type=REAL ;;
        Sequence) sql_type=INTEGER ;;
        *) sql_type=TEXT ;;
    esac
    columns+=("\"${f%%:*}\" $sql_type")
done
"$cli" import "$work/limit.csv" -o "$work/limit.pdb" "${field_args[@]}"
schema="$(IFS=,; echo "${columns[*]}")"
sqlite3 "$work/limit.sqlite" <<SQL
CREATE TABLE t ($schema);
.mode csv
.import --skip 1 $work/limit.csv t
ALTER TABLE t ADD COLUMN visible INTEGER NOT NULL DEFAULT 1;
SQL
records="$(sqlite3 "$work/limit.sqlite" 'SELECT count(*) FROM t')"

db="$work/work.pdb"
sq="$work/limit.sqlite"
# The import on both sides: the CSV into a new file, typed as above.
cat >"$work/import.sql" <<SQL
CREATE TABLE t ($schema);
.mode csv
.import --skip 1 $work/limit.csv t
SQL
quoted_fields="$(printf "'%s' " "${field_args[@]}")"
column_list="$(printf '"%s",' "${fields[@]%%:*}")"
column_list="${column_list%,}"
printf 'SELECT %s FROM t;\n' "$column_list" >"$work/dump.sql"
names=("sort, 3 keys" "filter, 3 conditions" "import CSV" "dump CSV" "version")
cli_cmds=("$cli sort $db --by City --by Due:desc --by Amount"
          "$cli filter $db --where 'Amount greater than 50000' --where 'Done is true' --where 'Notes contains river'"
          "$cli import $work/limit.csv -o $work/imported.pdb $quoted_fields"
          "$cli dump $work/limit.pdb --csv"
          "$cli --version")
cli_prep=("cp $work/limit.pdb $db" "cp $work/limit.pdb $db" "rm -f $work/imported.pdb" "true" "true")
sql_cmds=("sqlite3 $sq 'CREATE TABLE s AS SELECT * FROM t ORDER BY City, Due DESC, Amount'"
          "sqlite3 $sq \"UPDATE t SET visible = (Amount > 50000 AND Done = 'true' AND Notes LIKE '%river%')\""
          "sqlite3 $work/imported.sqlite '.read $work/import.sql'"
          "sqlite3 -csv -header $sq '.read $work/dump.sql'"
          "sqlite3 --version")
sql_prep=("sqlite3 $sq 'DROP TABLE IF EXISTS s'" "sqlite3 $sq 'UPDATE t SET visible = 1'"
          "rm -f $work/imported.sqlite" "true" "true")
pairs=${#names[@]}
floor_cmd="$floor_tool --save-floor $work/limit.pdb $work/floor.pdb"
[ -x "$floor_tool" ] || floor_cmd=""

means=()
if command -v hyperfine >/dev/null; then
    args=()
    for ((i = 0; i < pairs; i++)); do
        args+=(-n "tabellan-cli ${names[$i]}" --prepare "${cli_prep[$i]}" "${cli_cmds[$i]}")
        args+=(-n "sqlite3 ${names[$i]}" --prepare "${sql_prep[$i]}" "${sql_cmds[$i]}")
    done
    [ -n "$floor_cmd" ] && args+=(-n "save floor" --prepare "rm -f $work/floor.pdb" "$floor_cmd")
    hyperfine -N --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" \
        "${args[@]}" >&2
    mapfile -t means < <(python3 -c '
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%.1f" % (r["median"] * 1000))' "$work/times.json")
else
    # Median of the runs, in milliseconds.
    time_runs() {
        local prep="$1" cmd="$2" t=()
        for ((r = 0; r < runs; r++)); do
            eval "$prep" >/dev/null
            local start end
            start=$(date +%s%N)
            eval "$cmd" >/dev/null
            end=$(date +%s%N)
            t+=($(((end - start) / 1000)))
        done
        printf '%s\n' "${t[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f\n", a[int((NR+1)/2)]/1000}'
    }
    for ((i = 0; i < pairs; i++)); do
        means+=("$(time_runs "${cli_prep[$i]}" "${cli_cmds[$i]}")")
        means+=("$(time_runs "${sql_prep[$i]}" "${sql_cmds[$i]}")")
    done
    [ -n "$floor_cmd" ] && means+=("$(time_runs "rm -f $work/floor.pdb" "$floor_cmd")")
fi
floor="${means[$((2 * pairs))]:-}"

echo "limit database: $records records of ${#fields[@]} fields;" \
    "tabellan-cli against sqlite3, end to end (median of $runs runs)"
printf '%-22s %14s %12s %8s %14s\n' "" "tabellan-cli" "sqlite3" "ratio" "save floor"
json="{"
for ((i = 0; i < pairs; i++)); do
    c="${means[$((2 * i))]}"
    s="${means[$((2 * i + 1))]}"
    ratio="$(python3 -c "print('%.2f' % ($c / $s))")"
    shown_floor="${floor:-?}"
    [ "$i" -lt 2 ] || shown_floor="-"
    printf '%-22s %11s ms %9s ms %8s %11s ms\n' "${names[$i]}" "$c" "$s" "$ratio" "$shown_floor"
    json+="\"${names[$i]}\": {\"tabellan\": $c, \"sqlite\": $s}, "
done
json+="\"save floor\": ${floor:-null}, \"runs\": $runs}"
echo "(ratio = tabellan-cli / sqlite3; at most 1.00 means tabellan-cli is as fast or faster;" \
    "save floor = write, fsync and rename of the same file by a process of its own)"

# The fixed cost in instructions: a whole process each, loader included.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*refs: *//p' | tr -d ,
}
if command -v valgrind >/dev/null; then
    cli_ir="$(instructions "$cli" --version)"
    sql_ir="$(instructions sqlite3 --version)"
    info_ir="$(instructions "$cli" info "$work/limit.pdb")"
    if [ -n "$cli_ir" ] && [ -n "$sql_ir" ]; then
        printf '%-22s %11s M  %9s M   (info on the limit database: %s M)\n' "version, instructions" \
            "$(python3 -c "print('%.2f' % ($cli_ir / 1e6))")" \
            "$(python3 -c "print('%.2f' % ($sql_ir / 1e6))")" \
            "$(python3 -c "print('%.2f' % (${info_ir:-0} / 1e6))")"
        json="${json%\}}, \"version instructions\": {\"tabellan\": $cli_ir, \"sqlite\": $sql_ir, \"info\": ${info_ir:-null}}}"
    fi
fi
if [ -n "${BENCH_RESULTS:-}" ]; then
    echo "$json" >"$BENCH_RESULTS/cli_vs_sqlite.json"
fi
