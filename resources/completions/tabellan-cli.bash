# bash completion for tabellan-cli: commands, their options, database and
# CSV files, and the field names of the database named on the line.

_tabellan_cli_fields() {
    # The field names of database $1, one a line, read from `info --json`
    # (the names are the only keys "name" indented as a column's).
    [ -f "$1" ] || return
    tabellan-cli info "$1" --json </dev/null 2>/dev/null |
        sed -n 's/^      "name": "\(.*\)",$/\1/p' | sed 's/\\"/"/g; s/\\\\/\\/g'
}

_tabellan_cli_types() {
    printf '%s\n' Text Number Sequence Checkbox Date Time List Phone E-Mail 'Web URL'
}

_tabellan_cli_reply() {
    # COMPREPLY from the lines of $1 that start with $2, each quoted for the
    # shell; $3 is appended to each (= or : when a value follows).
    local IFS=$'\n' word prefix="${2//\\/}"
    prefix="${prefix#[\"\']}"
    COMPREPLY=()
    for word in $1; do
        [[ "$word" == "$prefix"* ]] && COMPREPLY+=("$(printf '%q' "$word")$3")
    done
    [ -n "$3" ] && compopt -o nospace 2>/dev/null
}

_tabellan_cli_trim() {
    # Readline replaces only the part of the word after its last = or : (when
    # COMP_WORDBREAKS holds them): drop the part before from the replies.
    local cur="$1" j
    for ((j = ${#cur} - 1; j >= 0; j--)); do
        case "${cur:j:1}" in
            = | :)
                if [[ "$COMP_WORDBREAKS" == *"${cur:j:1}"* ]]; then
                    local prefix="${cur:0:j+1}"
                    COMPREPLY=("${COMPREPLY[@]#"$prefix"}")
                    return
                fi
                ;;
        esac
    done
}

_tabellan_cli() {
    local cur
    _get_comp_words_by_ref -n =: cur
    _tabellan_cli_complete "$@"
    _tabellan_cli_trim "$cur"
}

_tabellan_cli_complete() {
    local cur prev words cword
    _init_completion -n =: || return

    local commands="info dump import check sort filter show-all password find create add set
        delete fields info-text export export-contacts export-calendar catalogue"
    local properties="LastName FirstName MiddleName JobTitle Department CompanyName
        BusinessTelephoneNumber BusinessFaxNumber BusinessAddressStreet BusinessAddressCity
        BusinessAddressState BusinessAddressPostalCode BusinessAddressCountry Email1Address
        MobileTelephoneNumber WebPage OfficeLocation HomeTelephoneNumber HomeAddressStreet
        HomeAddressCity HomeAddressState HomeAddressPostalCode HomeAddressCountry Categories
        OtherAddressStreet OtherAddressCity OtherAddressState OtherAddressPostalCode
        OtherAddressCountry PagerNumber CarTelephoneNumber HomeFaxNumber Business2TelephoneNumber
        Home2TelephoneNumber RadioTelephoneNumber Email2Address Email3Address AssistantName
        AssistantTelephoneNumber Birthday Anniversary Spouse Children Body"

    # The command, the catalogue subcommand and the database on the line.
    local command="" sub="" db="" i w
    for ((i = 1; i < cword; i++)); do
        w="${words[i]}"
        case "$w" in
            --catalogue | --download) ((i++)) ;;
            -*) ;;
            *)
                if [ -z "$command" ]; then
                    command="$w"
                elif [ "$command" = catalogue ] && [ -z "$sub" ]; then
                    sub="$w"
                elif [ -z "$db" ] && [[ "$w" == *.pdb ]]; then
                    db="${w/#\~/$HOME}"
                fi
                ;;
        esac
    done

    if [ -z "$command" ]; then
        case "$prev" in
            --catalogue | --download) return ;;
        esac
        if [[ "$cur" == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version --catalogue --download" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options=""
    case "$command" in
        info) options="--json" ;;
        dump) options="--json --csv --tsv --all" ;;
        import) options="--sqlite --table -o --output --field --delimiter --encoding --force" ;;
        sort) options="--by" ;;
        filter) options="--where --any --on-filtered" ;;
        find) options="--field --from --json" ;;
        create) options="--field" ;;
        add) options="--set" ;;
        set) options="--record --where --any --set" ;;
        delete) options="--record --where --any" ;;
        check) options="--quiet" ;;
        fields) options="--add --at --rename --remove --type --move --to --quiet" ;;
        info-text) options="--set --lock --unlock" ;;
        export) options="--sqlite --pdf --landscape --portrait --table --force" ;;
        export-contacts)
            options="--map --key --prune --to --user --connect-timeout --reply-timeout --cacert --quiet"
            ;;
        export-calendar)
            options="--date --start --end --notes --subject --yearly --key --prune --to --user"
            options+=" --connect-timeout --reply-timeout --cacert --quiet"
            ;;
        catalogue)
            case "$sub" in
                "") options="--catalogue --download --connect-timeout --reply-timeout --stall-timeout --cacert" ;;
                search) options="--category --page-size --all --json --quiet" ;;
                details) options="--json" ;;
                download) options="--file --member --name --to --replace" ;;
            esac
            ;;
    esac
    options="--help $options"

    # A value after an option.
    case "$command:$prev" in
        import:-o | import:--output | export:--sqlite | import:--sqlite)
            _filedir '@(pdb|db|sqlite|sqlite3)'
            return
            ;;
        export:--pdf)
            _filedir pdf
            return
            ;;
        import:--encoding)
            COMPREPLY=($(compgen -W "UTF-8 WINDOWS-1252 ISO-8859-1 ISO-8859-15 UTF-16" -- "$cur"))
            return
            ;;
        import:--delimiter)
            COMPREPLY=($(compgen -W "tab , ; |" -- "$cur"))
            return
            ;;
        export-contacts:--to | export-calendar:--to | catalogue:--to)
            _filedir -d
            return
            ;;
        sort:--by | find:--field | fields:--remove | fields:--move | \
            export-calendar:--date | export-calendar:--start | export-calendar:--end | \
            export-calendar:--notes | export-calendar:--subject | export-calendar:--key | \
            export-contacts:--key)
            _tabellan_cli_reply "$(_tabellan_cli_fields "$db")" "$cur" ""
            return
            ;;
        add:--set | set:--set | fields:--rename)
            _tabellan_cli_reply "$(_tabellan_cli_fields "$db")" "$cur" "="
            return
            ;;
        fields:--type)
            if [[ "$cur" == *:* ]]; then
                _tabellan_cli_reply "$(_tabellan_cli_types)" "${cur#*:}" ""
                COMPREPLY=("${COMPREPLY[@]/#/${cur%%:*}:}")
            else
                _tabellan_cli_reply "$(_tabellan_cli_fields "$db")" "$cur" ":"
            fi
            return
            ;;
        import:--field | create:--field | fields:--add)
            if [[ "$cur" == *:* ]]; then
                _tabellan_cli_reply "$(_tabellan_cli_types)" "${cur#*:}" ""
                COMPREPLY=("${COMPREPLY[@]/#/${cur%%:*}:}")
            fi
            return
            ;;
        export-contacts:--map)
            if [[ "$cur" == *=* ]]; then
                _tabellan_cli_reply "$(_tabellan_cli_fields "$db")" "${cur#*=}" ""
                COMPREPLY=("${COMPREPLY[@]/#/${cur%%=*}=}")
            else
                COMPREPLY=($(compgen -W "$properties" -- "$cur"))
                compopt -o nospace 2>/dev/null
                COMPREPLY=("${COMPREPLY[@]/%/=}")
            fi
            return
            ;;
        *:--where | *:--record | *:--at | *:--to | *:--from | *:--table | *:--user | \
            *:--category | *:--page-size | *:--file | *:--member | *:--name | *:--catalogue | \
            *:--download | *:--connect-timeout | *:--reply-timeout | *:--stall-timeout | \
            info-text:--set)
            return
            ;;
    esac

    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [ "$command" = catalogue ] && [ -z "$sub" ]; then
        COMPREPLY=($(compgen -W "search details download" -- "$cur"))
    elif [ "$command" = import ]; then
        _filedir '@(csv|tsv|txt)'
    elif [ "$command" != catalogue ] && [ "$command" != create ]; then
        _filedir pdb
    fi
} &&
    complete -F _tabellan_cli tabellan-cli
