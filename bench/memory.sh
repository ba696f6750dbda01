#!/usr/bin/env bash
# Peak memory of the runs whose memory is bounded, each beside its bound, as GNU time's maximum
# resident set size (of the largest process of a run: tyrsel check's main process or one of its
# workers):
#   morvanel -a over one line of 100 MB               under 32 MiB, whatever the line's length
#   tyrsel check over the Free Pascal tree            4 times its largest source + 32 MiB
#   tyrsel check over one file of 200 MB              4 times its size + 32 MiB
# The tree is Debian's fpc-source (bench/real-code/corpus.sh installs it); without it that run is
# left out. The inputs are made in a temporary folder, removed at the end. Figures, not a test:
# nothing fails on them.
# Usage: bench/memory.sh [BIN]  (default: build/bin beside this script's tree)
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$tree/build/bin}" && pwd)
[ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 1; }
for program in morvanel tyrsel; do
    [ -x "$bin/$program" ] || { echo "build first: $bin/$program is missing" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TYRSEL_WINDIR="$scratch/windows"
mib=$((1 << 20))

# Runs the command, its output thrown away, and prints its peak resident size in bytes.
peak() {
    /usr/bin/time -f '%M' -o "$scratch/time" "$@" >/dev/null 2>"$scratch/errors" || true
    echo $(($(tail -n 1 "$scratch/time") * 1024))
}

row() { # what, peak, bound (bytes)
    awk -v what="$1" -v peak="$2" -v bound="$3" -v mib="$mib" 'BEGIN {
        printf "%-44s %9.1f MiB %9.1f MiB  %s\n", what, peak / mib, bound / mib,
            peak <= bound ? "within" : "OVER" }'
}

printf '%-44s %13s %13s\n' "run" "peak" "bound"

# One line of words, a misspelling among them, and no line end at all (yes ends by SIGPIPE).
yes 'the quick brwn fox jumps over the lazy dog and its friends' | tr '\n' ' ' |
    head -c $((100 * 1000 * 1000)) >"$scratch/line.txt" || true
row "morvanel -a, one line of 100 MB" "$(peak "$bin/morvanel" -a <"$scratch/line.txt")" \
    $((32 * mib))
rm "$scratch/line.txt"

fpc=$(find /usr/share/fpcsrc -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)
if [ -n "$fpc" ]; then
    largest=$(find "$fpc" -type f \( -iname '*.pas' -o -iname '*.pp' -o -iname '*.dpr' \
        -o -iname '*.dpk' -o -iname '*.lpr' -o -iname '*.inc' \) -printf '%s\n' | sort -n |
        tail -n 1)
    row "tyrsel check, the Free Pascal tree" "$(peak "$bin/tyrsel" check "$fpc")" \
        $((4 * largest + 32 * mib))
    row "tyrsel check --jobs 1, the Free Pascal tree" \
        "$(peak "$bin/tyrsel" check --jobs 1 "$fpc")" $((4 * largest + 32 * mib))
    row "tyrsel check --format sarif, the tree" \
        "$(peak "$bin/tyrsel" check --format sarif "$fpc")" $((4 * largest + 32 * mib))
else
    echo "(no Free Pascal tree in /usr/share/fpcsrc: bench/real-code/corpus.sh installs it)"
fi

# A unit of strings and comments, a few words misspelled, repeated to 200 MB.
cat >"$scratch/unit.pas" <<'EOF'
{ Reports of the accounts: each procedure writes one table of the ledger. }
procedure WriteLedger;
var
  Total: Integer;
begin
  { Add the amounts of every entry, then the tax that is due on them. }
  Total := 0;
  WriteLn('The ledger for the current year, with its totals');
  WriteLn('Amount recieved from the customers this month');
  (* The older accounts are kept apart;
     they are not shown here, nor in the sumary. *)
  if Total > 0 then
    WriteLn('Balance: ', Total)
  else
    WriteLn('Nothing to report for this periode');
end;

EOF
size=$((200 * 1000 * 1000))
while [ "$(stat -c %s "$scratch/unit.pas")" -lt "$size" ]; do
    cat "$scratch/unit.pas" "$scratch/unit.pas" >"$scratch/double.pas"
    mv "$scratch/double.pas" "$scratch/unit.pas"
done
truncate -s "$size" "$scratch/unit.pas"
row "tyrsel check --strings --comments, 200 MB" \
    "$(peak "$bin/tyrsel" check --strings --comments --max-file-size 256M "$scratch/unit.pas")" \
    $((4 * size + 32 * mib))
