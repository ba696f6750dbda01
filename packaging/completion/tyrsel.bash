# bash completion of Tyrsel's and Morvanel's programs: their options, tyrsel's subcommands, the
# values of options that take a word from a list, and files of the kinds each program reads
# (in any letter case). Installed under each program's name, where bash-completion loads it.

_tyrsel_pascal_files='@(pas|pp|inc|dpr|dpk|lpr|dfm|lfm)'

# Completes the value of option $1 of the program (or subcommand) $2; false when the option
# takes none.
_tyrsel_option_value() {
    case $2:$1 in
        tyrsel:--module) _filedir so ;;
        tyrsel:--script | check:--baseline | check:--write-baseline) _filedir ;;
        check:--rules) COMPREPLY=($(compgen -W 'code addin' -- "$cur")) ;;
        check:--fail-on) COMPREPLY=($(compgen -W 'misspelling unknown' -- "$cur")) ;;
        check:--format) COMPREPLY=($(compgen -W 'text json sarif' -- "$cur")) ;;
        check:--color) COMPREPLY=($(compgen -W 'auto always never' -- "$cur")) ;;
        check:--suggestions | check:--glob | check:--jobs | check:--max-file-size) ;;
        dfmconv:--max-file-size | morvanel:--count | dctbuild:--language) ;;
        check:--dictionary | lsp:--dictionary | morvanel:-d) _filedir dct ;;
        check:--user-dictionary | check:--exclusion-list) _filedir ;;
        lsp:--user-dictionary | lsp:--exclusion-list | morvanel:-p | dfmconv:-o) _filedir ;;
        morvanel:--suggest) COMPREPLY=($(compgen -W 'near-misses classic' -- "$cur")) ;;
        *) return 1 ;;
    esac
}

# The options of the program (or subcommand) $1, as its --help lists them.
_tyrsel_options() {
    case $1 in
        tyrsel) echo --module --demo --headless --script --help --version ;;
        check) echo --strings --comments --rules --as-addin --fail-on --baseline \
            --write-baseline --format --suggestions --glob --dictionary --user-dictionary \
            --exclusion-list --jobs --max-file-size --color -h --help --version ;;
        lsp) echo --dictionary --user-dictionary --exclusion-list --stdio -h --help --version ;;
        morvanel) echo -a -l -d -p --count= --suggest= -v -vv --version -h --help ;;
        formview) echo --check -h --help --version ;;
        dfmconv) echo -o -f --max-file-size -h --help --version ;;
        dctbuild) echo --language -h --help --version ;;
        *) echo -h --help --version ;;
    esac
}

# Completes the files that the program (or subcommand) $1 takes as arguments.
_tyrsel_arguments() {
    case $1 in
        tyrsel) _filedir dpr ;;
        check) _filedir "$_tyrsel_pascal_files" ;;
        lsp) ;;
        formview) _filedir '@(dfm|lfm|txt)' ;;
        dfmconv) _filedir '@(dfm|txt)' ;;
        dctdump | dctindex) _filedir '@(dct|nmi)' ;;
        dctlevels) _filedir '@(dct|lvl|txt)' ;;
        *) _filedir ;;
    esac
}

_tyrsel() {
    local cur prev words cword split
    _init_completion -s || return
    local program=${words[0]##*/}
    [[ $program == tyrsel && $cword -gt 1 && ${words[1]} == @(check|lsp) ]] && program=${words[1]}
    _tyrsel_option_value "$prev" "$program" && return
    $split && return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_tyrsel_options "$program")" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace 2>/dev/null
        return
    fi
    _tyrsel_arguments "$program"
    if [[ $program == tyrsel && $cword -eq 1 ]]; then
        COMPREPLY+=($(compgen -W 'check lsp' -- "$cur"))
    fi
}
complete -F _tyrsel tyrsel morvanel spellpad formview dfmconv dctbuild dctdump dctlevels dctindex
