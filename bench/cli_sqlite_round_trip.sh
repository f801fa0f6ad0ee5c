#!/usr/bin/env bash
# tabellan-cli export --sqlite and import --sqlite on the limit database
# (32,763 records of 20 fields, every field type, a third of them filtered
# out), end to end: start, load, convert, durable write. Checks that the
# round trip gives back the same records and fields.
#
# Usage: bench/cli_sqlite_round_trip.sh BUILD_DIR [RUNS]
set -euo pipefail

build="${1:-build}"
runs="${2:-10}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cli="$(cd "$build" 2>/dev/null && pwd)/bin/tabellan-cli"

if [ ! -x "$cli" ]; then
    echo "cli_sqlite_round_trip: skipped, $build/bin/tabellan-cli is not built"
    exit 0
fi
if ! command -v python3 >/dev/null; then
    echo "cli_sqlite_round_trip: skipped, python3 is not installed"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tabellan-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

mapfile -t fields < <(python3 "$here/cli/make_limit_csv.py" "$work/limit.csv")
field_args=()
for f in "${fields[@]}"; do
    field_args+=(--field "$f")
done
"$cli" import "$work/limit.csv" -o "$work/Limit.pdb" "${field_args[@]}"
"$cli" filter "$work/Limit.pdb" --where "Paid is false" --where "Done is false" --any

export_cmd="$cli export $work/Limit.pdb --sqlite $work/limit.db --force"
import_cmd="$cli import --sqlite $work/limit.db --table Limit -o $work/Back.pdb --force"
$export_cmd
$import_cmd
"$cli" dump "$work/Limit.pdb" --json >"$work/a.json"
"$cli" dump "$work/Back.pdb" --json >"$work/b.json"
if ! python3 -c '
import json, sys
a, b = (json.load(open(f)) for f in sys.argv[1:])
keys = ("columns", "records", "filteredOut")
sys.exit(0 if all(a[k] == b[k] for k in keys) else 1)' "$work/a.json" "$work/b.json"; then
    echo "cli_sqlite_round_trip: the round trip changed the database" >&2
    exit 1
fi

if command -v hyperfine >/dev/null; then
    hyperfine -N --style basic --warmup 1 --runs "$runs" -n "export --sqlite" "$export_cmd" \
        -n "import --sqlite" "$import_cmd" -n "round trip" \
        "bash -c '$export_cmd && $import_cmd'"
else
    start=$(date +%s%N)
    for ((r = 0; r < runs; r++)); do
        $export_cmd
        $import_cmd
    done
    end=$(date +%s%N)
    echo "round trip: $(((end - start) / runs / 1000000)) ms a run (mean of $runs)"
fi
