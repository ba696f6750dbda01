#!/usr/bin/env bash
# One run of the real-code measures for the current build: tyrsel check --strings --comments,
# codespell and cspell over the held-out and tuning sets and over copies of the held-out files
# with misspellings injected; the samples and places to label (filled from labels/); the table;
# then the speed of tyrsel check --comments beside codespell over the Free Pascal tree, on one
# core and on every core (bench/tree-check-speed.sh).
# Usage: bench/real-code/measure.sh [OUT]  (default /work/corpus/out). JOBS (default 4): workers
# for the tools; TOOLS (default "tyrsel codespell cspell"; tyrsel:ARGS adds ARGS, split at commas,
# to tyrsel check); SPEED=0 leaves out the speed runs. Installs the corpus and the peers when
# missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$here/../.." && pwd)
out=${1:-${CORPUS_SCRATCH:-/work/corpus}/out}
export TOOLS=${TOOLS:-tyrsel codespell cspell}
read -ra tools <<<"$TOOLS"
[ -x "$tree/build/bin/tyrsel" ] || { echo "build first: $tree/build/bin/tyrsel is missing" >&2; exit 1; }
"$here/corpus.sh" >/dev/null
"$here/peers.sh" >/dev/null
mkdir -p "$out"
harness() { nice python3 "$here/harness.py" "$@"; }

harness count
harness inject "$out/inject"
held=()
for tool in "${tools[@]}"; do
    harness run "$tool" held-out "$out/$tool-held-out.tsv"
    harness run "$tool" tune "$out/$tool-tune.tsv"
    harness run "$tool" "$out/inject/tree" "$out/$tool-injected.tsv"
    harness sample "$out/$tool-held-out.tsv" "$out/sample-held-out-$tool.tsv"
    harness sample "$out/$tool-tune.tsv" "$out/sample-tune-$tool.tsv" --set tune --per-source 25
    held+=("$out/$tool-held-out.tsv")
done
harness present "$out/present-held-out.tsv" "${held[@]}"
echo
harness table "$out"

if [ "${SPEED:-1}" != 0 ]; then
    echo
    CORE=0 "$tree/bench/tree-check-speed.sh"
fi
