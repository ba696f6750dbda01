#!/usr/bin/env bash
# completion.sh BIN_DIR COMPLETION_DIR: the bash and zsh completions offer exactly the options
# each program's --help lists (the options morvanel takes and ignores for editors aside), and
# the values and the kinds of files the programs take.
set -euo pipefail
bin=$(realpath "$1")
completion=$(realpath "$2")
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
source "$(dirname "$0")/run-installed.sh"

# The commands, each with its help: a program, or tyrsel and a subcommand.
commands=(tyrsel "tyrsel check" "tyrsel lsp" morvanel spellpad formview dfmconv dctbuild dctdump
          dctlevels dctindex)
# Taken and ignored, as editors pass them: not worth offering.
ignored=" -m -B -C -S -P -t -n -H -T -W -w -i --encoding= "

# The options of a command's help, one a line, sorted; a value written with "=" keeps it.
help_options() {
    local program=$1
    shift
    "$bin/$program" "$@" --help |
        grep -oE '(^|[][ ,;|(])--?[A-Za-z][A-Za-z0-9-]*=?' | sed 's/^[][ ,;|(]//' |
        while read -r option; do [[ $ignored == *" $option "* ]] || echo "$option"; done |
        sort -u
}

# What bash completes at the end of the command line $1, one a line, sorted. The words are cut
# as readline cuts them: at blanks, and around "=".
bash_completes() {
    bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$0"
        COMP_LINE=$1
        COMP_POINT=${#COMP_LINE}
        read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
        [[ $COMP_LINE == *[\ =] ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _tyrsel
        printf "%s\n" "${COMPREPLY[@]}"' "$completion/tyrsel.bash" "$1" | sort
}

# The options the zsh completion's specifications name for the words "$@" (the last one being
# completed), one a line, sorted, without "=".
zsh_options() {
    zsh -f -c '
        _arguments() { printf "%s\n" "$@"; }
        _alternative() { :; }
        words=("$@")
        CURRENT=$#
        service=$1
        source "$0"' "$completion/_tyrsel" "$@" |
        sed -n 's/^\(([^)]*)\)\{0,1\}\(--\{0,1\}[A-Za-z][A-Za-z0-9-]*\)=\{0,1\}\[.*/\2/p' | sort -u
}

for command in "${commands[@]}"; do
    read -ra words <<<"$command"
    expected=$(help_options "${words[@]}")
    [ -n "$expected" ] || fail "$command --help lists no option"
    diff <(echo "$expected") <(bash_completes "$command -") >&2 ||
        fail "bash completes other options than $command --help lists (< help, > bash)"
    diff <(tr -d = <<<"$expected" | sort -u) <(zsh_options "${words[@]}" -) >&2 ||
        fail "zsh completes other options than $command --help lists (< help, > zsh)"
done

# Values and files: the words typed (the last one is completed) and what bash offers.
mkdir "$SCRATCH/sub"
touch "$SCRATCH"/{DEMO.DPR,unit1.pas,Notes.txt,ENGLISH.DCT,ENGLISH.NMI,Form.DFM}
cd "$SCRATCH"
cases=(
    "tyrsel |DEMO.DPR check lsp sub"
    "tyrsel check |DEMO.DPR Form.DFM sub unit1.pas"
    "tyrsel check --format |json sarif text"
    "tyrsel check --rules a|addin"
    "tyrsel check --dictionary |ENGLISH.DCT sub"
    "tyrsel lsp --stdio --d|--dictionary"
    "morvanel --suggest=|classic near-misses"
    "morvanel --cou|--count="
    "morvanel -d E|ENGLISH.DCT"
    "dctdump |ENGLISH.DCT ENGLISH.NMI sub"
    "dfmconv |Form.DFM Notes.txt sub"
)
for case in "${cases[@]}"; do
    offered=$(bash_completes "${case%%|*}" | tr '\n' ' ')
    [ "$offered" = "${case#*|} " ] || fail "bash completes '${case%%|*}' with '$offered'"
done
echo "the completions offer what the programs take"
