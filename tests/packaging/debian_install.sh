#!/usr/bin/env bash
# The Debian packages take what `make install` installs: every path that
# debian/*.install names is installed, and every installed file goes into
# one of the packages (dh_install fails on the first, the second would drop
# a file unseen). The build's own prefix, configuration folder and zsh folder
# stand for Debian's /usr, /etc and vendor-completions.
#
#   debian_install.sh SOURCE_DIR BUILD_DIR PREFIX SYSCONFDIR ZSH_COMPLETIONS_DIR
set -euo pipefail
src="$1"
build="$2"
prefix="${3#/}"
sysconf="${4#/}"
zsh="$5"

stage="$(mktemp -d "${TMPDIR:-/tmp}/tabellan-stage.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" >/dev/null

# A path of debian/*.install as this build installs it.
here() {
    case "$1" in
        etc/*) echo "$sysconf/${1#etc/}" ;;
        usr/share/zsh/vendor-completions/*) echo "$prefix/$zsh/${1##*/}" ;;
        usr/*) echo "$prefix/${1#usr/}" ;;
        *) echo "$1" ;;
    esac
}

status=0
claimed=()
for list in "$src"/debian/*.install; do
    while read -r path _; do
        [ -n "$path" ] || continue
        local_path="$(here "$path")"
        if [ ! -e "$stage/$local_path" ]; then
            echo "FAILED: $(basename "$list") names $path, which make install does not install"
            status=1
        fi
        claimed+=("$local_path")
    done <"$list"
done
while IFS= read -r file; do
    rel="${file#"$stage"/}"
    owned=0
    for c in "${claimed[@]}"; do
        if [ "$rel" = "$c" ] || [[ "$rel" == "$c"/* ]]; then
            owned=1
            break
        fi
    done
    if [ "$owned" -eq 0 ]; then
        echo "FAILED: make install installs $rel, which no debian/*.install takes"
        status=1
    fi
done < <(find "$stage" -type f -o -type l)
[ "$status" -eq 0 ] && echo "debian install lists: every installed file in a package"
exit "$status"
