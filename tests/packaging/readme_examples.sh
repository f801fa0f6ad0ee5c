#!/usr/bin/env bash
# Runs every tabellan-cli example of the README as written, in the README's
# order, in a folder holding copies of the sample databases (what `make run`
# puts in build/demo/Documents), and fails for each one that does not exit 0.
# The catalogue examples go to the demo catalogue, served on a free port and
# named in the settings file of a home folder of the test's own.
#
#   readme_examples.sh README BUILD_DIR
set -euo pipefail
readme="$1"
build="$(cd "$2" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/tabellan-readme.XXXXXX")"
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

docs="$work/Documents"
mkdir -p "$docs" "$work/home"
cp "$build"/samples/*.pdb "$docs"/
ln -s "$build" "$docs/build"  # "build/bin/tabellan-cli" as written
export HOME="$work/home" PATH="$build/bin:$PATH"
unset XDG_CONFIG_HOME XDG_DATA_HOME

"$build/bin/tabellan-catalogue" --root "$build/demo-catalogue" --port 0 \
    --state "$work/downloads" --quiet >"$work/server.log" 2>&1 &
server_pid=$!
url=""
for _ in $(seq 200); do
    url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.log" || true)
    [ -n "$url" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$url" ]; then
    echo "the demo catalogue server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
mkdir -p "$HOME/.config/Vantorel"
printf '[Preferences]\nCatalogueServer=%s\nDownloadServer=%s\n' "$url" "$url" \
    >"$HOME/.config/Vantorel/Tabellan.conf"

# The examples: indented lines that start with the command, joined with the
# lines they continue onto (a trailing backslash). The shell reads each one
# as a user's would, comments, quotes, ~ and redirections included.
mapfile -d '' examples < <(awk '
    function flush() { if (cmd != "") { printf "%s%c", cmd, 0; cmd = "" } }
    cont { cmd = cmd "\n" $0; cont = /\\$/; if (!cont) flush(); next }
    /^    (build\/bin\/)?tabellan-cli / { cmd = $0; cont = /\\$/; if (!cont) flush(); next }
    END { flush() }' "$readme")
if [ ${#examples[@]} -lt 10 ]; then
    echo "found only ${#examples[@]} examples in $readme" >&2
    exit 1
fi

passed=0
failed=0
cd "$docs"
for example in "${examples[@]}"; do
    # Commands that ask for passwords read them one a line from standard
    # input: no old password, and an empty new one (which sets none). A
    # here-string, not a pipe, so a command that reads nothing cannot make
    # the writer die of SIGPIPE.
    if out=$(bash -c "$example" 2>&1 <<<$'\n\n'); then
        passed=$((passed + 1))
    else
        status=$?
        failed=$((failed + 1))
        echo "FAILED (exit $status):"
        sed 's/^/    /' <<<"$example"
        sed 's/^/  | /' <<<"$out"
    fi
done
echo "readme: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
