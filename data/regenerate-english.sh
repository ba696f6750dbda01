#!/usr/bin/env bash
# Regenerates english-words.txt from the SCOWL word lists of the Debian package `scowl`
# (apt-get install scowl): the lists a standard American English spell-checking dictionary uses,
# that is the english, american and special categories with all their sub-categories up to size
# 60, plus the level-1 variant spellings (the variants considered almost equal to the main
# spelling, such as "judgement" beside "judgment") up to the same size. Single letters other than
# "a" and "I" (and their 's forms) are left out: the check accepts one-letter words anyway, and as dictionary words they
# only turn up as halves of split suggestions ("teh" -> "t eh"). The build only reads the
# committed list; this script is for refreshing it.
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

cat "${files[@]}" | LC_ALL=C grep -vxE "[B-HJ-Zb-hj-z]('s)?" | LC_ALL=C sort -u >english-words.txt
cp /usr/share/doc/scowl/copyright SCOWL-COPYRIGHT
echo "english-words.txt: $(wc -l <english-words.txt) words from ${#files[@]} lists"
