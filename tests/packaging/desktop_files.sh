#!/usr/bin/env bash
# The files desktops and software centres read: the desktop entry passes
# desktop-file-validate, the metainfo passes appstreamcli without an error or
# a warning (without the network: its screenshots are on the home page), and
# every screenshot it names is one of resources/screenshots/.
#
#   desktop_files.sh SOURCE_DIR METAINFO
set -euo pipefail
src="$1"
metainfo="$2"
status=0

if ! out=$(desktop-file-validate "$src/resources/desktop/tabellan.desktop" 2>&1) || [ -n "$out" ]; then
    echo "FAILED: desktop-file-validate tabellan.desktop:"
    echo "$out"
    status=1
fi

out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || true
if grep -qE '^(E|W): ' <<<"$out" || ! grep -q 'Validation was successful' <<<"$out"; then
    echo "FAILED: appstreamcli validate $metainfo:"
    echo "$out"
    status=1
fi

while IFS= read -r name; do
    if [ ! -f "$src/resources/screenshots/$name" ]; then
        echo "FAILED: the metainfo shows screenshots/$name, which resources/screenshots/ lacks"
        status=1
    fi
done < <(grep -o '<image[^>]*>[^<]*' "$metainfo" | sed 's|.*/screenshots/||')

if [ "$status" -eq 0 ]; then
    echo "desktop files: valid"
fi
exit "$status"
