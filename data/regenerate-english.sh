#!/usr/bin/env bash
# Regenerates english-words.txt and english-levels.txt from the SCOWL word lists of the Debian
# package `scowl` (apt-get install scowl): the lists a standard American English spell-checking
# dictionary uses, that is the english, american and special categories with all their
# sub-categories up to size 60, plus the level-1 variant spellings (the variants considered almost
# equal to the main spelling, such as "judgement" beside "judgment") up to the same size. Single
# letters other than "a" and "I" (and their 's forms) are left out: the check accepts one-letter
# words anyway, and as dictionary words they only turn up as halves of split suggestions ("teh" ->
# "t eh").
#
# english-levels.txt gives each word of english-words.txt, in the same order, the smallest SCOWL
# size of the lists that hold it (10 = the most common words ... 60), separated by a tab: the
# frequency prior of the near-miss suggestions. The build only reads the committed lists; this
# script is for refreshing them.
set -euo pipefail
cd "$(dirname "$0")"

lists=/usr/share/dict/scowl
if [ ! -d "$lists" ]; then
    echo "regenerate-english.sh: $lists not found; install the Debian package scowl" >&2
    exit 1
fi

shopt -s nullglob
files=()
for category in english american special variant_1; do
    for file in "$lists/$category"-*.{10,20,35,40,50,55,60}; do
        files+=("$file")
    done
done

single_letters="[B-HJ-Zb-hj-z]('s)?"
cat "${files[@]}" | LC_ALL=C grep -vxE "$single_letters" | LC_ALL=C sort -u >english-words.txt

# Each list's size is its file name's extension; a word keeps the smallest.
for file in "${files[@]}"; do
    awk -v size="${file##*.}" '{ print $0 "\t" size }' "$file"
done | LC_ALL=C grep -vE "^$single_letters"$'\t' | LC_ALL=C sort -t $'\t' -k1,1 -k2,2n |
    awk -F '\t' '$1 != last { print; last = $1 }' >english-levels.txt

if ! cut -f1 english-levels.txt | cmp -s - english-words.txt; then
    echo "regenerate-english.sh: english-levels.txt does not list the words of english-words.txt" >&2
    exit 1
fi
cp /usr/share/doc/scowl/copyright SCOWL-COPYRIGHT
echo "english-words.txt: $(wc -l <english-words.txt) words from ${#files[@]} lists, levels beside"
