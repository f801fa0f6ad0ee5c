#!/usr/bin/env bash
# The shell completions of tabellan-cli, in bash, zsh and fish: each offers
# for every command exactly the long options of that command's --help, and
# bash and fish complete commands, files and the field names of the database
# on the line (zsh is checked for its options and its syntax).
#
#   completions.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
comp="$src/resources/completions"
export PATH="$build/bin:$PATH"

work="$(mktemp -d "${TMPDIR:-/tmp}/tabellan-completions.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cp "$build/samples/Books.pdb" "$build/samples/Contacts.pdb" "$work/"
cd "$work"

passed=0
failed=0
expect() {  # expect WHAT GOT WANTED
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAILED: %s\n  got:  %s\n  want: %s\n' "$1" "$2" "$3"
    fi
}
words() { tr ' ' '\n' | grep -v '^$' | sort -u | tr '\n' ' '; }

# The commands and, for each, the long options of its --help.
commands=()
while read -r name _; do
    commands+=("$name")
done < <(tabellan-cli --help | sed -n '/^Subcommands:/,/^$/p' | sed '1d;/^$/d')
commands+=("catalogue search" "catalogue details" "catalogue download")
help_options() {
    # shellcheck disable=SC2086
    tabellan-cli $1 --help | grep -oE '^ +(-[a-z],)?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z0-9-]+' | words
}

# --- bash, through bash-completion's own functions.
bash_complete() {
    bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        line="$2"
        # The words as readline makes them: split at blanks that are not
        # escaped, and at = and : (COMP_WORDBREAKS), which stand alone.
        COMP_WORDS=() w="" esc=0
        for ((i = 0; i < ${#line}; i++)); do
            ch="${line:i:1}"
            if ((esc)); then w+="$ch"; esc=0; continue; fi
            case "$ch" in
                "\\") w+="$ch"; esc=1 ;;
                " ") [ -n "$w" ] && COMP_WORDS+=("$w"); w="" ;;
                "=" | ":") [ -n "$w" ] && COMP_WORDS+=("$w"); COMP_WORDS+=("$ch"); w="" ;;
                *) w+="$ch" ;;
            esac
        done
        COMP_WORDS+=("$w")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$line" COMP_POINT=${#line}
        _tabellan_cli tabellan-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$comp/tabellan-cli.bash" "$1" | sort | tr '\n' '|'
}
for c in "" "${commands[@]}"; do
    expect "bash: tabellan-cli $c --" "$(bash_complete "tabellan-cli $c --" | tr '|' ' ' | words)" \
        "$(help_options "$c")"
done
while IFS='#' read -r line want; do
    expect "bash: $line" "$(bash_complete "$line")" "$want"
done <<'CASES'
tabellan-cli show#show-all|
tabellan-cli info Bo#Books.pdb|
tabellan-cli sort Books.pdb --by Pu#Published|
tabellan-cli add Contacts.pdb --set We#Web\ Site=|
tabellan-cli fields Contacts.pdb --type Birthday:T#Text|Time|
tabellan-cli export-contacts Contacts.pdb --map Email1Address=E-#E-Mail|
tabellan-cli export-contacts Contacts.pdb --map Email1#Email1Address=|
tabellan-cli catalogue #details|download|search|
CASES

# --- zsh: the options each command's _arguments is given.
zsh -n "$comp/_tabellan-cli" && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: zsh -n"; }
zsh_options() {
    # shellcheck disable=SC2086
    zsh -f -c '
        _arguments() { local a; for a in "$@"; do print -r -- "$a"; done }
        _describe() { : }
        compadd() { : }
        words=(tabellan-cli ${=1} "") CURRENT=$#words
        source "$2"' _ "$1" "$comp/_tabellan-cli" |
        sed -E 's/^\*//; s/^\([^)]*\)//; s/^\*//' | grep -oE '^--[a-z][a-z0-9-]*' | words
}
for c in "" "${commands[@]}"; do
    expect "zsh: tabellan-cli $c --" "$(zsh_options "$c")" "$(help_options "$c")"
done

# --- fish, through fish's own completion.
fish -n "$comp/tabellan-cli.fish" && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: fish -n"; }
fish_complete() {
    fish -N -c 'source $argv[1]; complete -C"$argv[2]"' "$comp/tabellan-cli.fish" "$1" | cut -f1 | sort | tr '\n' '|'
}
for c in "" "${commands[@]}"; do
    expect "fish: tabellan-cli $c --" "$(fish_complete "tabellan-cli $c --" | tr '|' ' ' | words)" \
        "$(help_options "$c")"
done
while IFS='#' read -r line want; do
    expect "fish: $line" "$(fish_complete "$line")" "$want"
done <<'CASES'
tabellan-cli show#show-all|
tabellan-cli info Bo#Books.pdb|
tabellan-cli sort Books.pdb --by Pu#Published|
tabellan-cli add Contacts.pdb --set We#Web Site=|
tabellan-cli export-contacts Contacts.pdb --map Email1#Email1Address=|
tabellan-cli catalogue #details|download|search|
CASES

echo "completions: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
