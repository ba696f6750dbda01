#!/usr/bin/env bash
# The held-out measurement of tyrsel check's two rule sets beside codespell and cspell, for the
# current build: findings, seeded samples to label, injected recall, the places any tool reports
# and a stratified sample of them to label, then the tables (scores.py). Labels already in
# labels/ fill the samples; the samples' unlabelled rows are what is left to label by hand
# (then harness.py keep SAMPLE, and run this again for the tables).
# Usage: bench/real-code/heldout.sh [OUT]  (default /work/corpus/heldout). JOBS (default 6).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$here/../.." && pwd)
out=${1:-${CORPUS_SCRATCH:-/work/corpus}/heldout}
export JOBS=${JOBS:-6}
[ -x "$tree/build/bin/tyrsel" ] || { echo "build first: $tree/build/bin/tyrsel is missing" >&2; exit 1; }
"$here/corpus.sh" >/dev/null
"$here/peers.sh" >/dev/null
mkdir -p "$out"
h() { nice python3 "$here/harness.py" "$@"; }
addin=tyrsel:--as-addin

[ -f "$out/inject/truth.tsv" ] || h inject "$out/inject"
# The code-aware rules check each project whole, as a user checks a project: every file's
# identifiers known in every other. The add-in's rules know no identifiers: parts of 1000 files.
h run tyrsel held-out "$out/tyrsel-held-out.tsv" --per-project
h run tyrsel "$out/inject/tree" "$out/tyrsel-injected.tsv" --per-project
for tool in "$addin" codespell cspell; do
    h run "$tool" held-out "$out/$tool-held-out.tsv"
    h run "$tool" "$out/inject/tree" "$out/$tool-injected.tsv"
done

# Precision: the findings of smallest seeded hash of each stratum, so that a changed build draws
# mostly the places an earlier one drew and only new places need labels.
h sample "$out/tyrsel-held-out.tsv" "$out/heldout-code-final.tsv" --by source,confidence \
    --per-source 100 --hash
h sample "$out/$addin-held-out.tsv" "$out/heldout-as-addin.tsv" --per-source 110 \
    --cap cut-line=15 --cap too-long=15 --hash
h sample "$out/codespell-held-out.tsv" "$out/heldout-codespell.tsv" --per-source 110 \
    --cap code=40 --cap directive=20 --hash
h sample "$out/cspell-held-out.tsv" "$out/heldout-cspell.tsv" --per-source 110 --cap code=40 \
    --cap directive=20 --cap form=20 --hash

# The misspellings already there: the union of the four tools' places in comments and strings,
# stratified by the tools that report a place (a large stratum split by the word's shape).
h present "$out/present-held-out.tsv" "$out/$addin-held-out.tsv" "$out/tyrsel-held-out.tsv" \
    "$out/codespell-held-out.tsv" "$out/cspell-held-out.tsv"
h present-sample "$out/present-held-out.tsv" "$out/heldout-present.tsv" --per-stratum 35 \
    --split-above 5000 --cap "$addin/other=150" --cap "$addin/word=400" \
    --cap "cspell,$addin/word=600" --cap "cspell,$addin/other=150" --cap cspell/word=400 \
    --cap cspell/other=150

s() { echo "$out/$1-held-out.tsv,$out/$1-injected.tsv,$out/$2"; }
python3 "$here/scores.py" --truth "$out/inject/truth.tsv" --present "$out/heldout-present.tsv" \
    "code-aware=$(s tyrsel heldout-code-final.tsv)" "as-addin=$(s "$addin" heldout-as-addin.tsv)" \
    "codespell=$(s codespell heldout-codespell.tsv)" "cspell=$(s cspell heldout-cspell.tsv)"
