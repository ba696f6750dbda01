#!/usr/bin/env bash
# Start-up and exit: the time of whole commands that answer one word or check one clean unit,
# each beside its target and the peers' figures from the same run, then the memory the near-miss
# index costs and whether a clean check maps it at all:
#   morvanel -l, one known word                 at most aspell's time (aspell list)
#   morvanel -a, one misspelled word            at most 1.5 times aspell's (aspell -a)
#   tyrsel check, one clean unit                under 10 ms
#   morvanel -a, a misspelled word against a known one: resident set at most 2 MiB more
#   tyrsel check, one clean unit                opens no .NMI (by strace)
# Times are medians of hyperfine's runs, and beside them the means of their user and system
# time, which a busy machine changes less. No shell runs between: Debian's hyperfine gives a
# command no input file, so each runs through RunWithInput (built beside the programs), whose
# own cost is the first row. Resident sets are GNU time's maximum, the median of five runs.
# Figures, not a test: nothing fails on them. Installs nothing: aspell and hunspell with their
# American dictionaries come from bench/real-code/peers.sh, hyperfine, GNU time and strace from
# Debian (apt-get install hyperfine time strace).
# Usage: bench/startup.sh [BIN]  (default: build/bin beside this script's tree)
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$tree/build/bin}" && pwd)
missing=()
for tool in hyperfine aspell hunspell python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/bin/time ] || missing+=("GNU time")
if command -v aspell >/dev/null && ! aspell dicts 2>/dev/null | grep -qx en_US; then
    missing+=("aspell's en_US dictionary")
fi
[ -f /usr/share/hunspell/en_US.dic ] || missing+=("hunspell's en_US dictionary")
if [ ${#missing[@]} -gt 0 ]; then
    echo "missing: ${missing[*]} (bench/real-code/peers.sh installs aspell and hunspell;" \
        "apt-get install hyperfine time strace python3)" >&2
    exit 1
fi
for program in morvanel tyrsel RunWithInput; do
    [ -x "$bin/$program" ] || { echo "build first: $bin/$program is missing" >&2; exit 1; }
done
[ -f "$bin/ENGLISH.NMI" ] || echo "note: $bin/ENGLISH.NMI is missing; the search builds it" >&2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TYRSEL_WINDIR="$scratch/windows"
cd "$scratch"
echo hello >known.txt
echo helo >misspelled.txt
cat >Clean.pas <<'EOF'
unit Clean;

{ The ledger of the current year: each procedure writes one table of it. }

interface

procedure WriteLedger;

implementation

procedure WriteLedger;
begin
  WriteLn('The ledger for the current year, with its totals');
end;

end.
EOF

# Times commands given as NAME=INPUT PROGRAM [ARGUMENT]...: wall[NAME] is the median seconds of
# five rounds of hyperfine over all of them (so that a change in the load of a shared machine
# falls on every command alike), cpu[NAME] the mean seconds of user and system time, which the
# load changes less.
declare -A wall cpu
measure() {
    local names=() commands=() round i=0 median seconds
    for each in "$@"; do
        names+=("${each%%=*}")
        commands+=("$bin/RunWithInput ${each#*=}")
    done
    for round in 1 2 3 4 5; do
        hyperfine -N --warmup 3 --runs 30 --style none --export-json "times$round.json" \
            "${commands[@]}" >/dev/null 2>hyperfine.txt || { cat hyperfine.txt >&2; exit 1; }
    done
    while read -r median seconds; do
        wall[${names[i]}]=$median
        cpu[${names[i]}]=$seconds
        i=$((i + 1))
    done < <(python3 -c 'import json, statistics
rounds = [json.load(open(f"times{n}.json"))["results"] for n in range(1, 6)]
for i in range(len(rounds[0])):
    median = statistics.median(t for r in rounds for t in r[i]["times"])
    print(median, statistics.mean(r[i]["user"] + r[i]["system"] for r in rounds))')
}

row() { # work, ours, target text, target (seconds, empty for none), aspell, hunspell
    awk -v work="$1" -v ours="$2" -v text="$3" -v target="$4" -v aspell="$5" -v hunspell="$6" '
        function ms(s) { return s == "" ? "-" : sprintf("%.1f ms", s * 1000) }
        BEGIN { printf "%-40s %9s  %-22s %9s %9s  %-6s %s\n", work, ms(ours), text, ms(aspell),
            ms(hunspell), target == "" ? "" : (ours <= target ? "met" : "MISSED"),
            aspell == "" ? "" : sprintf("(%.2f x aspell)", ours / aspell) }'
}

measure true="known.txt /bin/true" \
    list="known.txt $bin/morvanel -l" listAspell="known.txt aspell -d en_US list" \
    listHunspell="known.txt hunspell -d en_US -l"
measure answer="misspelled.txt $bin/morvanel -a" answerAspell="misspelled.txt aspell -d en_US -a" \
    answerHunspell="misspelled.txt hunspell -d en_US -a" known="known.txt $bin/morvanel -a"
measure check="Clean.pas $bin/tyrsel check Clean.pas"

# Whole-command times on a busy machine swing with its load: say what it was.
echo "load average $(cut -d ' ' -f 1-3 /proc/loadavg), $(nproc) cores"
for table in wall cpu; do
    declare -n time=$table
    if [ "$table" = wall ]; then
        printf '%-40s %9s  %-22s %9s %9s\n' "work, start to exit (median)" "ours" "target" \
            "aspell" "hunspell"
    else
        printf '\n%-40s %9s  %-22s %9s %9s\n' "the same, user and system time (mean)" "ours" \
            "target" "aspell" "hunspell"
    fi
    row "(RunWithInput running /bin/true)" "${time[true]}" "" "" "" ""
    row "morvanel -l, one known word" "${time[list]}" "at most aspell's" "${time[listAspell]}" \
        "${time[listAspell]}" "${time[listHunspell]}"
    row "morvanel -a, one misspelled word" "${time[answer]}" "at most 1.5 x aspell's" \
        "$(awk -v a="${time[answerAspell]}" 'BEGIN { print 1.5 * a }')" "${time[answerAspell]}" \
        "${time[answerHunspell]}"
    row "morvanel -a, one known word" "${time[known]}" "" "" "" ""
    row "tyrsel check, one clean unit" "${time[check]}" "under 10 ms" 0.010 "" ""
    unset -n time
done

# The median of five maximum resident sets, in KiB, of a command reading the file $1.
resident() {
    local input=$1
    shift
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%M' -o rss "$@" <"$input" >/dev/null 2>&1 || true
        tail -n 1 rss
    done | sort -n | sed -n 3p
}
known=$(resident known.txt "$bin/morvanel" -a)
misspelled=$(resident misspelled.txt "$bin/morvanel" -a)
echo
awk -v known="$known" -v misspelled="$misspelled" 'BEGIN {
    printf "%-40s %9.2f MiB\n", "morvanel -a, one known word", known / 1024
    printf "%-40s %9.2f MiB\n", "morvanel -a, one misspelled word", misspelled / 1024
    printf "%-40s %9.2f MiB  %-22s %s\n", "the near-miss search, the difference", (misspelled - known) / 1024,
        "at most 2 MiB", misspelled - known <= 2048 ? "met" : "MISSED" }'
aspellSet=$(resident misspelled.txt aspell -d en_US -a)
hunspellSet=$(resident misspelled.txt hunspell -d en_US -a)
awk -v a="$aspellSet" -v h="$hunspellSet" 'BEGIN {
    printf "%-40s %9.2f MiB\n%-40s %9.2f MiB\n", "aspell -a, one misspelled word", a / 1024,
        "hunspell -a, one misspelled word", h / 1024 }'

echo
if command -v strace >/dev/null; then
    indexOpens() {
        strace -f -e trace=openat -o trace "$@" >/dev/null 2>&1 || true
        grep -c '\.NMI"' trace || true
    }
    sed 's/ledger of/ledgr of/' Clean.pas >Misspelled.pas
    printf '%-40s %9s  %s\n' "tyrsel check, one clean unit" "$(indexOpens "$bin/tyrsel" check \
        Clean.pas)" "opens of .NMI (target 0)"
    printf '%-40s %9s  %s\n' "tyrsel check --comments, a misspelling" \
        "$(indexOpens "$bin/tyrsel" check --comments Misspelled.pas)" "opens of .NMI"
else
    echo "(no strace: apt-get install strace shows whether a clean check opens the index)"
fi
