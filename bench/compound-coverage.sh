#!/usr/bin/env bash
# The compound rule of German, Dutch and Swedish on real text: the words of each language's
# manual pages from Debian (manpages-de, manpages-nl, manpages-sv, which this script installs
# when they are missing; CI never runs it) through CompoundCoverage. Build first; arguments
# (MIN-PART MAX-PARTS JOINTS) try another rule on the same words.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
[ -x "$bin/CompoundCoverage" ] || { echo "build first: $bin/CompoundCoverage is missing" >&2; exit 1; }

bench/install-missing.sh manpages-de manpages-nl manpages-sv

words=$(mktemp -d)
trap 'rm -rf "$words"' EXIT
for language in de:GERMAN nl:DUTCH sv:SWEDISH; do
    code=${language%%:*}
    bench/manual-page-words.sh "/usr/share/man/$code" >"$words/$code.txt"
    echo "== $code: $(wc -l <"$words/$code.txt") words of text"
    "$bin/CompoundCoverage" "$bin/${language#*:}.DCT" "$words/$code.txt" "$@"
done
