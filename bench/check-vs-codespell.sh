#!/usr/bin/env bash
# How fast `tyrsel check --comments` goes through the Free Pascal sources (Debian's fpc-source
# package) beside codespell over the same tree, in one run: each program runs three times, in
# turn, and the medians give the ratio. Prints how many files each read and how many findings
# each had. Installs fpc-source and codespell from Debian's packages when they are missing (CI
# never runs it). Build first; an argument names the tree instead of /usr/share/fpcsrc.
set -euo pipefail
cd "$(dirname "$0")/.."
tyrsel=$PWD/build/bin/tyrsel
[ -x "$tyrsel" ] || { echo "build first: $tyrsel is missing" >&2; exit 1; }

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

# Seconds, with milliseconds, that the command takes; its output goes to $out/NAME.
timed() {
    local name=$1
    shift
    local start end
    start=$(date +%s.%N)
    "$@" >"$out/$name" 2>"$out/$name.err" || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

ours=()
theirs=()
for round in 1 2 3; do
    ours+=("$(timed tyrsel "$tyrsel" check --comments "$tree")")
    theirs+=("$(timed codespell codespell "$tree")")
done
grep -q . "$out/tyrsel.err" && { echo "tyrsel check reported errors:" >&2; head "$out/tyrsel.err" >&2; }

# The files tyrsel check reads: the Pascal sources below the tree, outside hidden folders.
ourFiles=$(find "$tree" -name '.*' -prune -o -type f \( -iname '*.pas' -o -iname '*.pp' \
    -o -iname '*.dpr' -o -iname '*.dpk' -o -iname '*.lpr' -o -iname '*.inc' \) -print | wc -l)
# codespell reads every file outside hidden folders (and passes over binary ones).
theirFiles=$(find "$tree" -name '.*' -prune -o -type f -print | wc -l)
ourTime=$(median "${ours[@]}")
theirTime=$(median "${theirs[@]}")

printf 'tree: %s, %s cores\n' "$tree" "$(nproc)"
printf '%-26s %8s files %9s findings  %7.2f s  (runs: %s)\n' "tyrsel check --comments" \
    "$ourFiles" "$(wc -l <"$out/tyrsel")" "$ourTime" "${ours[*]}"
printf '%-26s %8s files %9s findings  %7.2f s  (runs: %s)\n' "codespell" \
    "$theirFiles" "$(wc -l <"$out/codespell")" "$theirTime" "${theirs[*]}"
printf 'tyrsel check is %.1f times as fast (target: at least 5)\n' \
    "$(echo "$theirTime / $ourTime" | bc -l)"
