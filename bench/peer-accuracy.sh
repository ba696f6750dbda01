#!/usr/bin/env bash
# The accuracy and speed of the suggestion rankings beside other pipe-mode checkers: runs
# SuggestAccuracy over the evaluation lists with the two rankings of the engine in process,
# morvanel -a end to end with each ranking, and `aspell -a` and `hunspell -a` with their American
# English dictionaries, which this script installs from Debian's packages when they are missing
# (CI never runs it). The real misspellings are the held-out half (never tuned on); a second run
# over its first 400 words alone gives the words a second of each pipe with its start-up
# included. Build first; extra arguments go to SuggestAccuracy (--misses FOLDER).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
[ -x "$bin/SuggestAccuracy" ] || { echo "build first: $bin/SuggestAccuracy is missing" >&2; exit 1; }

bench/install-missing.sh aspell aspell-en hunspell hunspell-en-us

pipes=(
    --pipe "morvanel -a=$bin/morvanel -a"
    --pipe "morvanel -a classic=$bin/morvanel -a --suggest=classic"
    --pipe "aspell -a=aspell -a --lang=en_US"
    --pipe "hunspell -a=hunspell -a -d en_US"
)
"$bin/SuggestAccuracy" "${pipes[@]}" "$@" bench/data/synthetic-misspellings.txt \
    bench/data/real-misspellings-held-out.txt

few=$(mktemp -d)
trap 'rm -rf "$few"' EXIT
head -400 bench/data/real-misspellings-held-out.txt >"$few/held-out-400.txt"
echo
echo "a run of 400 words, start-up included:"
"$bin/SuggestAccuracy" "${pipes[@]}" "$few/held-out-400.txt" | grep -E '^(ranking|morvanel|aspell|hunspell)' 
