#!/usr/bin/env bash
# How fast tyrsel goes through the Free Pascal sources (Debian's fpc-source package) beside its
# peers, in one run, each program three times in turn, the medians compared:
# - `tyrsel check --comments` (the code-aware rules) and `tyrsel check --as-addin --comments`
#   beside codespell over the same tree, all on one core (taskset -c $CORE, default 0) and then
#   on every core;
# - `morvanel -l` over the words of the tree's comments beside `tr -cs A-Za-z '\n'` over the
#   same text, on that one core.
# Prints wall seconds and CPU seconds (user and system) of each, the findings each had and the
# ratios. Others share the machine: the CPU seconds of a run on one core are what tell. Installs
# fpc-source and codespell from Debian's packages when they are missing (CI never runs it).
# Build first; an argument names the tree instead of /usr/share/fpcsrc; TYRSEL names another
# build's tyrsel (its folder gives morvanel too).
set -euo pipefail
cd "$(dirname "$0")/.."
tyrsel=${TYRSEL:-$PWD/build/bin/tyrsel}
morvanel=$(dirname "$tyrsel")/morvanel
[ -x "$tyrsel" ] || { echo "build first: $tyrsel is missing" >&2; exit 1; }
core=${CORE:-0}

packages=()
[ -n "${1:-}" ] || dpkg -s fpc-source >/dev/null 2>&1 || packages+=(fpc-source)
command -v codespell >/dev/null || packages+=(codespell)
if [ ${#packages[@]} -gt 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${packages[@]}"
fi
tree=${1:-/usr/share/fpcsrc}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The words of every comment of the tree's Pascal sources ({ }, (* *) and // comments), one
# comment a line.
find "$tree" -name '.*' -prune -o -type f \( -iname '*.pas' -o -iname '*.pp' -o -iname '*.inc' \) \
    -print0 | xargs -0 perl -0777 -ne \
    'while (/\{(.*?)\}|\(\*(.*?)\*\)|\/\/([^\n]*)/gs) { my $c = $+; $c =~ tr/\n/ /; print "$c\n" }' \
    >"$out/comments.txt"

# "wall cpu" seconds of the command, its output in $out/NAME, its input ${inputs[NAME]}.
timed() {
    local name=$1
    shift
    /usr/bin/time -f '%e %U %S' -o "$out/$name.time" "$@" <"${inputs[$name]:-/dev/null}" \
        >"$out/$name" 2>"$out/$name.err" || true
    # The last line: a command that fails has a line about its exit status first.
    tail -1 "$out/$name.time" | awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }'
}

# The median of the wall seconds and of the CPU seconds of three runs, each line "wall cpu".
median() {
    local walls cpus
    walls=$(printf '%s\n' "$@" | awk '{ print $1 }' | sort -n | sed -n 2p)
    cpus=$(printf '%s\n' "$@" | awk '{ print $2 }' | sort -n | sed -n 2p)
    echo "$walls $cpus"
}

# Runs each named command three times in turn; RESULT_NAME holds the median "wall cpu".
declare -A result
race() {
    local names=("$@") round name
    declare -A runs
    for round in 1 2 3; do
        for name in "${names[@]}"; do
            runs[$name]+="$(timed "$name" ${commands[$name]})"$'\n'
        done
    done
    for name in "${names[@]}"; do
        mapfile -t lines < <(printf '%s' "${runs[$name]}")
        result[$name]=$(median "${lines[@]}")
    done
}

declare -A commands=(
    [one-check]="taskset -c $core $tyrsel check --comments $tree"
    [one-addin]="taskset -c $core $tyrsel check --as-addin --comments $tree"
    [one-codespell]="taskset -c $core codespell $tree"
    [all-check]="$tyrsel check --comments $tree"
    [all-addin]="$tyrsel check --as-addin --comments $tree"
    [all-codespell]="codespell $tree"
    [morvanel]="taskset -c $core $morvanel -l"
    [tr]="taskset -c $core tr -cs A-Za-z \n"
)
# What the commands read; the others read nothing.
declare -A inputs=([morvanel]=$out/comments.txt [tr]=$out/comments.txt)
race one-check one-addin one-codespell
race all-check all-addin all-codespell
race morvanel tr

for name in one-check one-addin all-check all-addin; do
    grep -q . "$out/$name.err" && { echo "$name reported errors:" >&2; head -3 "$out/$name.err" >&2; }
done

wall() { echo "${result[$1]}" | awk '{ print $1 }'; }
cpu() { echo "${result[$1]}" | awk '{ print $2 }'; }
ratio() { echo "$1 $2" | awk '{ printf "%.2f", ($2 > 0) ? $1 / $2 : 0 }'; }
row() {
    printf '%-34s %9s findings %8.2f s wall %8.2f s CPU\n' "$1" "$(wc -l <"$out/$2")" \
        "$(wall "$2")" "$(cpu "$2")"
}

printf 'tree: %s, %s cores, one core is %s; medians of three runs\n' "$tree" "$(nproc)" "$core"
echo "one core:"
row "  tyrsel check --comments" one-check
row "  tyrsel check --as-addin --comments" one-addin
row "  codespell" one-codespell
printf '  codespell / tyrsel check: %s (wall), %s (CPU); target at least 3\n' \
    "$(ratio "$(wall one-codespell)" "$(wall one-check)")" \
    "$(ratio "$(cpu one-codespell)" "$(cpu one-check)")"
echo "every core:"
row "  tyrsel check --comments" all-check
row "  tyrsel check --as-addin --comments" all-addin
row "  codespell" all-codespell
printf '  codespell / tyrsel check: %s (wall); target at least 15\n' \
    "$(ratio "$(wall all-codespell)" "$(wall all-check)")"
printf 'comment words: %s lines, %s words\n' "$(wc -l <"$out/comments.txt")" "$(wc -l <"$out/tr")"
row "  morvanel -l" morvanel
row "  tr -cs A-Za-z '\\n'" tr
printf '  morvanel -l / tr: %s (wall), %s (CPU); target at most 2.5\n' \
    "$(ratio "$(wall morvanel)" "$(wall tr)")" "$(ratio "$(cpu morvanel)" "$(cpu tr)")"
