#!/usr/bin/env bash
# One version for the three programs: each one's --version names the
# project's version, and NEWS and the Debian changelog describe that release.
#
#   versions.sh SOURCE_DIR BIN_DIR VERSION
set -euo pipefail
src="$1"
bin="$2"
version="$3"
status=0
for program in tabellan tabellan-cli tabellan-catalogue; do
    out=$(QT_QPA_PLATFORM=offscreen "$bin/$program" --version 2>/dev/null) || true
    if ! grep -qE "^(tabellan|Tabellan)[a-z-]* $version\$" <<<"$out"; then
        echo "FAILED: $program --version says '$out', not the version $version"
        status=1
    fi
done
if ! grep -q "^Tabellan $version " "$src/NEWS"; then
    echo "FAILED: NEWS has no section 'Tabellan $version'"
    status=1
fi
if [ -f "$src/debian/changelog" ] &&
    ! head -1 "$src/debian/changelog" | grep -q "^tabellan ($version-"; then
    echo "FAILED: debian/changelog starts with '$(head -1 "$src/debian/changelog")', not release $version"
    status=1
fi
[ "$status" -eq 0 ] && echo "versions: all $version"
exit "$status"
