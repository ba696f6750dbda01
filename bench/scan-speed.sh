#!/usr/bin/env bash
# How fast `tyrsel check --comments` reads the Free Pascal sources beside codespell over the same
# tree, on one core (taskset -c 0, one worker) and on all of them, in one run. Each program runs
# ROUNDS times (default 5) in turn: the machine may be shared, so the medians count, of the wall
# time and of the user plus system time. Also the code-aware rules' driver's split between
# reading the identifiers and scanning. Build first (bench/real-code/corpus.sh and peers.sh install
# the tree and codespell); an argument names another tree, BIN another build's bin folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BIN:-$PWD/build/bin}
[ -x "$bin/tyrsel" ] || { echo "build first: $bin/tyrsel is missing" >&2; exit 1; }
command -v codespell >/dev/null || { echo "codespell is missing: bench/real-code/peers.sh" >&2; exit 1; }
tree=${1:-/usr/share/fpcsrc/3.2.2}
[ -d "$tree" ] || { echo "no tree at $tree: bench/real-code/corpus.sh" >&2; exit 1; }
rounds=${ROUNDS:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# "wall user+system" seconds of the command; its output is dropped.
timed() {
    /usr/bin/time -f '%e %U %S' -o "$out/time" "$@" >/dev/null 2>&1 || true
    # The last line: time puts a line before it for a command that fails (findings do).
    tail -1 "$out/time" | awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A runs
names=("tyrsel, one core" "tyrsel, all cores" "codespell, one core")
for round in $(seq "$rounds"); do
    runs[0]+="$(timed taskset -c 0 "$bin/tyrsel" check --comments --jobs 1 "$tree")"$'\n'
    runs[1]+="$(timed "$bin/tyrsel" check --comments "$tree")"$'\n'
    runs[2]+="$(timed taskset -c 0 codespell "$tree")"$'\n'
done

printf 'tree: %s, %s cores, load %s, %s rounds (medians)\n' "$tree" "$(nproc)" \
    "$(cut -d' ' -f1 /proc/loadavg)" "$rounds"
printf '%-22s %8s %12s\n' "" "wall s" "user+sys s"
for i in 0 1 2; do
    wall=$(printf '%s' "${runs[$i]}" | awk 'NF { print $1 }' | median)
    cpu=$(printf '%s' "${runs[$i]}" | awk 'NF { print $2 }' | median)
    printf '%-22s %8s %12s\n' "${names[$i]}" "$wall" "$cpu"
    walls[$i]=$wall
done
printf 'codespell / tyrsel: %.1fx on one core (target 3), %.1fx on all cores (target 15)\n' \
    "$(echo "${walls[2]} / ${walls[0]}" | bc -l)" "$(echo "${walls[2]} / ${walls[1]}" | bc -l)"

# Where the time of the code-aware rules goes, on one core.
find "$tree" -name '.*' -prune -o -type f \( -iname '*.pas' -o -iname '*.pp' -o -iname '*.dpr' \
    -o -iname '*.dpk' -o -iname '*.lpr' -o -iname '*.inc' \) -print >"$out/files"
taskset -c 0 "$bin/CodeRules" check --comments --file-list "$out/files" 2>&1 >/dev/null | tail -1
