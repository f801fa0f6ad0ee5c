#!/usr/bin/env bash
# The desktop's file type of Tabellan databases: with the MIME package
# installed (in a data folder of the test's own, beside the system's types),
# a database is typed by its content, with or without the .pdb name, and other
# files named .pdb keep the type they have without it.
#
#   mime_type.sh MIME_XML SAMPLE_DATABASE
set -euo pipefail
xml="$1"
sample="$2"
for tool in update-mime-database gio; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (scripts/install-deps test installs it)" >&2
        exit 1
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tabellan-mime.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages" "$work/files"
cp "$xml" "$work/data/mime/packages/"
export XDG_DATA_HOME="$work/data"
update-mime-database "$XDG_DATA_HOME/mime" >/dev/null

files="$work/files"
cp "$sample" "$files/Books.pdb"
cp "$sample" "$files/Books"
printf 'HEADER    PLANT PROTEIN\nATOM      1  N   MET A   1      27.340  24.430   2.614  1.00  9.67\n' \
    >"$files/protein.pdb"
head -c 4096 /dev/urandom >"$files/random.pdb"
# A Palm database of another kind: the same file with other type and creator.
cp "$sample" "$files/other.pdb"
printf 'DATApdbx' | dd of="$files/other.pdb" bs=1 seek=60 conv=notrunc status=none

type_of() {
    gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p'
}

ours=application/x-tabellan-database
passed=0
failed=0
check() {  # check FILE is|isnot
    local got
    got="$(type_of "$files/$1")"
    if { [ "$2" = is ] && [ "$got" = "$ours" ]; } || { [ "$2" = isnot ] && [ "$got" != "$ours" ]; }; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1 is typed $got (expected it $2 $ours)"
    fi
}
check Books.pdb is
check Books is
check protein.pdb isnot
check random.pdb isnot
check other.pdb isnot
echo "mime: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
