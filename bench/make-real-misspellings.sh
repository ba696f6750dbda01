#!/usr/bin/env bash
# Regenerates data/real-misspellings.txt: misspellings that people really made, with the word
# they meant, from two lists that Debian ships: codespell's dictionary (misspellings found in
# source code and documentation) and lintian's spelling corrections (misspellings found in Debian
# packages). Both are GPL-2 (see data/REAL-MISSPELLINGS-COPYRIGHT).
#
# Kept: entries with one correction, both words of small letters and apostrophes only, the
# misspelling unknown to ENGLISH.DCT and the correction known to it (checked with morvanel -l), a
# misspelling the two lists do not correct differently. Each line: misspelling, tab, intended
# word, tab, the lists that have it.
#
# Needs the package codespell (apt-get install codespell) and downloads the lintian package
# without installing it. Run from the source tree after a build: bench/make-real-misspellings.sh
set -euo pipefail
cd "$(dirname "$0")"
morvanel=../build/bin/morvanel
codespell=/usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt
[ -x "$morvanel" ] || { echo "build first: $morvanel is missing" >&2; exit 1; }
[ -f "$codespell" ] || { echo "install the package codespell" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod a+rwx "$work" # apt-get download writes as its own user
(cd "$work" && apt-get download -q lintian >/dev/null && dpkg -x lintian_*.deb lintian)
lintian=$work/lintian/usr/share/lintian/data/spelling/corrections

{
    awk -F '->' 'NF == 2 && $2 !~ /,/ { print tolower($1) "\t" tolower($2) "\tcodespell" }' "$codespell"
    awk -F '[|][|]' '!/^#/ && NF == 2 { print tolower($1) "\t" tolower($2) "\tlintian" }' "$lintian"
} | LC_ALL=C grep -E "^[a-z']{2,}"$'\t'"[a-z']+"$'\t' >"$work/pairs"

cut -f1 "$work/pairs" | "$morvanel" -l | sort -u >"$work/unknown"
cut -f2 "$work/pairs" | "$morvanel" -l | sort -u >"$work/unknown-corrections"

awk -F '\t' -v OFS='\t' '
    FILENAME == ARGV[1] { unknown[$1] = 1; next }
    FILENAME == ARGV[2] { badCorrection[$1] = 1; next }
    !($1 in unknown) || ($2 in badCorrection) { next }
    !($1 in intended) { intended[$1] = $2; lists[$1] = $3; order[++n] = $1; next }
    intended[$1] != $2 { intended[$1] = "" ; next }
    index("," lists[$1] ",", "," $3 ",") == 0 { lists[$1] = lists[$1] "," $3 }
    END {
        for (i = 1; i <= n; ++i)
            if (intended[order[i]] != "")
                print order[i], intended[order[i]], lists[order[i]]
    }' "$work/unknown" "$work/unknown-corrections" "$work/pairs" | LC_ALL=C sort >data/real-misspellings.txt

{
    echo "data/real-misspellings.txt is made from these two lists, both under the GPL, version 2."
    echo
    echo "== codespell (Debian package codespell) =="
    cat /usr/share/doc/codespell/copyright
    echo
    echo "== lintian (Debian package lintian) =="
    cat "$work/lintian/usr/share/doc/lintian/copyright"
} >data/REAL-MISSPELLINGS-COPYRIGHT
echo "data/real-misspellings.txt: $(wc -l <data/real-misspellings.txt) misspellings"
