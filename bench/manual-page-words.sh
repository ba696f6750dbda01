#!/usr/bin/env bash
# manual-page-words.sh FOLDER: the words of the manual pages under FOLDER (/usr/share/man/de),
# one a line, as they stand in the text: the formatter's requests and escapes taken out, and
# words written all in capitals (command names, headings) left out. For the benchmarks of the
# languages, which take real text of each from Debian's translated manual pages.
set -euo pipefail
find "$1" -name '*.gz' -print0 | xargs -0 zcat |
    grep -v '^[.'"'"']' |
    sed -e 's/\\f[A-Z(][A-Z]*//g; s/\\(..//g; s/\\[-&e|^ ]/ /g; s/\\\*\[[^]]*\]//g' |
    grep -oP '\b\p{L}+\b' | grep -vP '^\p{Lu}+$'
