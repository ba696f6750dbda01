#!/usr/bin/env bash
# Regenerates the English word lists and their levels from the SCOWL word lists of the Debian
# package `scowl` (apt-get install scowl): english-words.txt and english-levels.txt (American,
# ENGLISH.DCT) and british-words.txt and british-levels.txt (British, BRITISH.DCT).
#
# Each takes the lists a standard spell-checking dictionary of its variety uses, that is the
# english and special categories and the variety's own (american; british and british_z, so that
# -ise and -ize spellings are both British) with all their sub-categories up to size 60, plus the
# level-1 variant spellings (the variants considered almost equal to the main spelling, such as
# "judgement" beside "judgment") up to the same size. Single letters other than "a" and "I" (and
# their 's forms) are left out: the check accepts one-letter words anyway, and as dictionary words
# they only turn up as halves of split suggestions ("teh" -> "t eh").
#
# A levels list gives each word of its word list, in the same order, the smallest SCOWL size of
# the lists that hold it (10 = the most common words ... 60), separated by a tab: the frequency
# prior of the near-miss suggestions. The build only reads the committed lists; this script is
# for refreshing them.
set -euo pipefail
cd "$(dirname "$0")"

lists=/usr/share/dict/scowl
if [ ! -d "$lists" ]; then
    echo "regenerate-english.sh: $lists not found; install the Debian package scowl" >&2
    exit 1
fi

single_letters="[B-HJ-Zb-hj-z]('s)?"

# make_lists NAME CATEGORY...: NAME-words.txt and NAME-levels.txt from the categories' lists.
make_lists() {
    local name=$1
    shift
    shopt -s nullglob
    local files=()
    for category in english special variant_1 "$@"; do
        for file in "$lists/$category"-*.{10,20,35,40,50,55,60}; do
            files+=("$file")
        done
    done
    cat "${files[@]}" | LC_ALL=C grep -vxE "$single_letters" | LC_ALL=C sort -u >"$name-words.txt"

    # Each list's size is its file name's extension; a word keeps the smallest.
    for file in "${files[@]}"; do
        awk -v size="${file##*.}" '{ print $0 "\t" size }' "$file"
    done | LC_ALL=C grep -vE "^$single_letters"$'\t' | LC_ALL=C sort -t $'\t' -k1,1 -k2,2n |
        awk -F '\t' '$1 != last { print; last = $1 }' >"$name-levels.txt"

    if ! cut -f1 "$name-levels.txt" | cmp -s - "$name-words.txt"; then
        echo "regenerate-english.sh: $name-levels.txt does not list the words of $name-words.txt" >&2
        exit 1
    fi
    echo "$name-words.txt: $(wc -l <"$name-words.txt") words from ${#files[@]} lists, levels beside"
}

make_lists english american
make_lists british british british_z
cp /usr/share/doc/scowl/copyright SCOWL-COPYRIGHT
