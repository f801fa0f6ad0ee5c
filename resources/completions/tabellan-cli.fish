# fish completion for tabellan-cli: commands, their options, database and CSV
# files, and the field names of the database named on the line.

set -l __tabellan_cli_commands info dump import check sort filter show-all password find create \
    add set delete fields info-text export export-contacts export-calendar catalogue

# True when the line's command is one of the arguments.
function __tabellan_cli_command
    set -l words (commandline -opc)
    set -e words[1]
    set -l skip 0
    for w in $words
        if test $skip = 1
            set skip 0
            continue
        end
        switch $w
            case --catalogue --download
                set skip 1
            case '-*'
            case '*'
                contains -- $w $argv
                return
        end
    end
    return 1
end

# True when the line has no command yet.
function __tabellan_cli_no_command
    not __tabellan_cli_command info dump import check sort filter show-all password find create \
        add set delete fields info-text export export-contacts export-calendar catalogue
end

# True when the line is `catalogue` followed by subcommand $argv[1] (or, with
# no argument, by none yet).
function __tabellan_cli_catalogue
    set -l words (commandline -opc)
    set -l i (contains -i -- catalogue $words); or return 1
    set -l rest $words[(math $i + 1)..-1]
    set -l sub
    set -l skip 0
    for w in $rest
        if test $skip = 1
            set skip 0
            continue
        end
        switch $w
            case --catalogue --download
                set skip 1
            case '-*'
            case '*'
                set sub $w
                break
        end
    end
    if test (count $argv) -eq 0
        test -z "$sub"
    else
        test "$sub" = $argv[1]
    end
end

# The field names of the first .pdb file on the line, read from `info --json`.
function __tabellan_cli_fields
    for w in (commandline -opc)
        if string match -q -- '*.pdb' $w; and test -f $w
            tabellan-cli info $w --json </dev/null 2>/dev/null |
                string replace -rf '^      "name": "(.*)",$' '$1' | string replace -a '\\"' '"'
            return
        end
    end
end

# The field names with $argv[1] after each (= or :).
function __tabellan_cli_fields_then
    for f in (__tabellan_cli_fields)
        echo "$f$argv[1]"
    end
end

set -l types Text Number Sequence Checkbox Date Time List Phone E-Mail 'Web URL'
set -l properties LastName FirstName MiddleName JobTitle Department CompanyName \
    BusinessTelephoneNumber BusinessFaxNumber BusinessAddressStreet BusinessAddressCity \
    BusinessAddressState BusinessAddressPostalCode BusinessAddressCountry Email1Address \
    MobileTelephoneNumber WebPage OfficeLocation HomeTelephoneNumber HomeAddressStreet \
    HomeAddressCity HomeAddressState HomeAddressPostalCode HomeAddressCountry Categories \
    OtherAddressStreet OtherAddressCity OtherAddressState OtherAddressPostalCode \
    OtherAddressCountry PagerNumber CarTelephoneNumber HomeFaxNumber Business2TelephoneNumber \
    Home2TelephoneNumber RadioTelephoneNumber Email2Address Email3Address AssistantName \
    AssistantTelephoneNumber Birthday Anniversary Spouse Children Body

set -l c complete -c tabellan-cli
$c -f

# The program's own options and the commands.
$c -n __tabellan_cli_no_command -s h -l help -d 'Print the commands and exit'
$c -n __tabellan_cli_no_command -l version -d 'Print the version and exit'
$c -n '__tabellan_cli_no_command; or __tabellan_cli_catalogue' -l catalogue -x -d 'The catalogue server'
$c -n '__tabellan_cli_no_command; or __tabellan_cli_catalogue' -l download -x -d 'The download server'
$c -n '__tabellan_cli_catalogue' -l connect-timeout -x -d 'Seconds to wait for a connection'
$c -n '__tabellan_cli_catalogue' -l reply-timeout -x -d 'Seconds a reply may take in all'
$c -n '__tabellan_cli_catalogue' -l stall-timeout -x -d 'Seconds a download may go without data'
$c -n '__tabellan_cli_catalogue' -l cacert -r -F -d 'The certificates trusted for https'
$c -n __tabellan_cli_no_command -a info -d 'Show the fields, record counts, filter, sort keys and locks'
$c -n __tabellan_cli_no_command -a dump -d 'Print the records'
$c -n __tabellan_cli_no_command -a import -d 'Make a database from a CSV file or an SQLite table'
$c -n __tabellan_cli_no_command -a check -d 'Exit 0 when the file is a database Tabellan can open'
$c -n __tabellan_cli_no_command -a sort -d 'Store up to three sort keys and sort'
$c -n __tabellan_cli_no_command -a filter -d 'Store up to three filter conditions and filter'
$c -n __tabellan_cli_no_command -a show-all -d 'Bring every filtered-out record back'
$c -n __tabellan_cli_no_command -a password -d 'Set, change or remove the password'
$c -n __tabellan_cli_no_command -a find -d 'List the records that Find stops at'
$c -n __tabellan_cli_no_command -a create -d 'Make a new, empty database'
$c -n __tabellan_cli_no_command -a add -d 'Add a record'
$c -n __tabellan_cli_no_command -a set -d 'Change values of chosen records'
$c -n __tabellan_cli_no_command -a delete -d 'Delete chosen records'
$c -n __tabellan_cli_no_command -a fields -d 'Add, rename, remove, retype or move fields'
$c -n __tabellan_cli_no_command -a info-text -d 'Show or change the info text, lock or unlock it'
$c -n __tabellan_cli_no_command -a export -d 'Write the records and fields into an SQLite database'
$c -n __tabellan_cli_no_command -a export-contacts -d 'Make a contact of each visible record'
$c -n __tabellan_cli_no_command -a export-calendar -d 'Make an appointment of each visible record'
$c -n __tabellan_cli_no_command -a catalogue -d 'Search the online catalogue, show an entry, download files'

# Every command: --help, and its database file.
$c -n 'not __tabellan_cli_no_command' -s h -l help -d 'Print the options and exit'
$c -n '__tabellan_cli_command info dump check sort filter show-all password find add set delete fields info-text export export-contacts export-calendar' \
    -k -a '(__fish_complete_suffix .pdb)'

$c -n '__tabellan_cli_command info' -l json -d 'The same facts as one JSON object'
$c -n '__tabellan_cli_command check fields export-contacts export-calendar' -s q -l quiet -d 'Print no counts and no warnings'

$c -n '__tabellan_cli_command dump' -l json -d 'The whole database as one JSON object'
$c -n '__tabellan_cli_command dump' -l csv -d 'Comma-separated values'
$c -n '__tabellan_cli_command dump' -l tsv -d 'Tab-separated values'
$c -n '__tabellan_cli_command dump' -l all -d 'The filtered-out records too'

$c -n '__tabellan_cli_command import' -k -a '(__fish_complete_suffix .csv)'
$c -n '__tabellan_cli_command import' -l sqlite -r -F -d 'Read a table of this SQLite database'
$c -n '__tabellan_cli_command import' -l table -x -d 'The table to read'
$c -n '__tabellan_cli_command import' -s o -l output -r -F -d 'The database file to make'
$c -n '__tabellan_cli_command import' -l field -x -d 'The type of a field, NAME:TYPE'
$c -n '__tabellan_cli_command import' -l delimiter -x -a "tab , ';' '|'" -d 'The character between values'
$c -n '__tabellan_cli_command import' -l encoding -x -a 'UTF-8 WINDOWS-1252 ISO-8859-1 ISO-8859-15' -d 'The encoding of the CSV file'
$c -n '__tabellan_cli_command import' -l force -d 'Replace the file when it exists'

$c -n '__tabellan_cli_command sort' -l by -x -a '(__tabellan_cli_fields)' -d 'A sort key, FIELD or FIELD:desc'

$c -n '__tabellan_cli_command filter' -l where -x -d 'A condition "FIELD OP VALUE"'
$c -n '__tabellan_cli_command filter' -l any -d 'Keep the records that meet any condition'
$c -n '__tabellan_cli_command filter' -l on-filtered -d 'Test only the records visible now'

$c -n '__tabellan_cli_command find' -l field -x -a '(__tabellan_cli_fields)' -d 'Look in this field only'
$c -n '__tabellan_cli_command find' -l from -x -d 'Start at this record'
$c -n '__tabellan_cli_command find' -l json -d 'One JSON array of the records found'

$c -n '__tabellan_cli_command create' -l field -x -d 'A field, NAME:TYPE[:OPTIONS]'

$c -n '__tabellan_cli_command add' -l set -x -a '(__tabellan_cli_fields_then =)' -d 'The value of a field, NAME=VALUE'

$c -n '__tabellan_cli_command set' -l record -x -d 'A record by its position'
$c -n '__tabellan_cli_command set' -l where -x -d 'A condition "FIELD OP VALUE"'
$c -n '__tabellan_cli_command set' -l any -d 'The records that meet any condition'
$c -n '__tabellan_cli_command set' -l set -x -a '(__tabellan_cli_fields_then =)' -d 'The new value of a field, NAME=VALUE'

$c -n '__tabellan_cli_command delete' -l record -x -d 'A record by its position'
$c -n '__tabellan_cli_command delete' -l where -x -d 'A condition "FIELD OP VALUE"'
$c -n '__tabellan_cli_command delete' -l any -d 'The records that meet any condition'

$c -n '__tabellan_cli_command fields' -l add -x -d 'Add a field, NAME:TYPE[:OPTIONS]'
$c -n '__tabellan_cli_command fields' -l at -x -d "The new field's position"
$c -n '__tabellan_cli_command fields' -l rename -x -a '(__tabellan_cli_fields_then =)' -d 'Give a field a new name, OLD=NEW'
$c -n '__tabellan_cli_command fields' -l remove -x -a '(__tabellan_cli_fields)' -d 'Remove a field and its values'
$c -n '__tabellan_cli_command fields' -l type -x -a '(__tabellan_cli_fields_then :)' -d 'Give a field another type, NAME:TYPE'
$c -n '__tabellan_cli_command fields' -l move -x -a '(__tabellan_cli_fields)' -d 'Move a field'
$c -n '__tabellan_cli_command fields' -l to -x -d "The moved field's position"

$c -n '__tabellan_cli_command info-text' -l set -x -d 'Make TEXT the info text'
$c -n '__tabellan_cli_command info-text' -l lock -d 'Lock the info text with a password'
$c -n '__tabellan_cli_command info-text' -l unlock -d 'Unlock the info text'

$c -n '__tabellan_cli_command export' -l sqlite -r -F -d 'The SQLite database to write'
$c -n '__tabellan_cli_command export' -l pdf -r -F -d 'The PDF to write: the list as the window prints it'
$c -n '__tabellan_cli_command export' -l landscape -d 'PDF pages in landscape'
$c -n '__tabellan_cli_command export' -l portrait -d 'PDF pages in portrait'
$c -n '__tabellan_cli_command export' -l table -x -d 'The table to make'
$c -n '__tabellan_cli_command export' -l force -d 'Replace tables of the same names'

$c -n '__tabellan_cli_command export-contacts' -l map -x -a "(string join \n -- $properties | string replace -r '\$' =)" -d 'A contact property and the field that fills it'
$c -n '__tabellan_cli_command export-contacts' -l key -x -a '(__tabellan_cli_fields)' -d 'A field that identifies a record'
$c -n '__tabellan_cli_command export-contacts' -l prune -d 'Remove the contacts whose record is gone'
$c -n '__tabellan_cli_command export-contacts' -l to -x -a '(__fish_complete_directories)' -d 'A vdir folder or a CardDAV address book'
$c -n '__tabellan_cli_command export-contacts' -l user -x -a '(__fish_complete_users)' -d 'The user name on the server'
$c -n '__tabellan_cli_command export-contacts' -l connect-timeout -x -d 'Seconds to wait for a connection'
$c -n '__tabellan_cli_command export-contacts' -l reply-timeout -x -d 'Seconds a reply may take in all'
$c -n '__tabellan_cli_command export-contacts' -l cacert -r -F -d 'The certificates trusted for https'

$c -n '__tabellan_cli_command export-calendar' -l date -x -a '(__tabellan_cli_fields)' -d 'The field that gives the day'
$c -n '__tabellan_cli_command export-calendar' -l start -x -a '(__tabellan_cli_fields)' -d 'The field that gives the start time'
$c -n '__tabellan_cli_command export-calendar' -l end -x -a '(__tabellan_cli_fields)' -d 'The field that gives the end time'
$c -n '__tabellan_cli_command export-calendar' -l notes -x -a '(__tabellan_cli_fields)' -d 'A field whose name and text go into the notes'
$c -n '__tabellan_cli_command export-calendar' -l subject -x -a '(__tabellan_cli_fields)' -d 'The field whose text is the subject'
$c -n '__tabellan_cli_command export-calendar' -l yearly -d 'Repeat each appointment every year'
$c -n '__tabellan_cli_command export-calendar' -l key -x -a '(__tabellan_cli_fields)' -d 'A field that identifies a record'
$c -n '__tabellan_cli_command export-calendar' -l prune -d 'Remove the appointments whose record is gone'
$c -n '__tabellan_cli_command export-calendar' -l to -x -a '(__fish_complete_directories)' -d 'A vdir folder or a CalDAV calendar'
$c -n '__tabellan_cli_command export-calendar' -l user -x -a '(__fish_complete_users)' -d 'The user name on the server'
$c -n '__tabellan_cli_command export-calendar' -l connect-timeout -x -d 'Seconds to wait for a connection'
$c -n '__tabellan_cli_command export-calendar' -l reply-timeout -x -d 'Seconds a reply may take in all'
$c -n '__tabellan_cli_command export-calendar' -l cacert -r -F -d 'The certificates trusted for https'

$c -n '__tabellan_cli_catalogue' -a 'search details download'
$c -n '__tabellan_cli_catalogue search' -l category -x -d 'Only entries of this category'
$c -n '__tabellan_cli_catalogue search' -l page-size -x -d 'Entries per request'
$c -n '__tabellan_cli_catalogue search' -l all -d 'Fetch every page'
$c -n '__tabellan_cli_catalogue search' -l json -d 'Print JSON'
$c -n '__tabellan_cli_catalogue search' -s q -l quiet -d 'Leave out the count line'
$c -n '__tabellan_cli_catalogue details' -l json -d 'Print JSON'
$c -n '__tabellan_cli_catalogue download' -l file -x -d 'File id of a single database'
$c -n '__tabellan_cli_catalogue download' -l member -x -d 'Path of an archive member'
$c -n '__tabellan_cli_catalogue download' -l name -x -d 'The name to save it under'
$c -n '__tabellan_cli_catalogue download' -l to -x -a '(__fish_complete_directories)' -d 'The folder to save into'
$c -n '__tabellan_cli_catalogue download' -l replace -d 'Replace a file of the same name'
