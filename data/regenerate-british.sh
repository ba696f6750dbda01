#!/usr/bin/env bash
# Regenerates british-words.txt from the SCOWL word lists of the Debian package `scowl`
# (apt-get install scowl), as regenerate-english.sh makes english-words.txt: the British
# spellings (the british and british_z categories, -ise and -ize alike) up to size 60 that the
# American list lacks, such as colour, centre and organised. The build makes BRITISH.DCT of it,
# which the code-aware rules of tyrsel check and tyrsel lsp read beside ENGLISH.DCT. The licence
# is SCOWL's (SCOWL-COPYRIGHT).
set -euo pipefail
cd "$(dirname "$0")"

lists=/usr/share/dict/scowl
if [ ! -d "$lists" ]; then
    echo "regenerate-british.sh: $lists not found; install the Debian package scowl" >&2
    exit 1
fi

shopt -s nullglob
files=()
for category in british british_z; do
    for file in "$lists/$category"-*.{10,20,35,40,50,55,60}; do
        files+=("$file")
    done
done
cat "${files[@]}" | iconv -f latin1 -t latin1 | LC_ALL=C sort -u |
    LC_ALL=C comm -23 - english-words.txt >british-words.txt
echo "british-words.txt: $(wc -l <british-words.txt) words from ${#files[@]} lists"
