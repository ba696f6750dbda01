#!/usr/bin/env bash
# The checkers that tyrsel check is measured against: codespell, aspell and hunspell with their
# American English dictionaries from Debian's packages, and cspell 9 from npm (cspell 10 needs a
# newer Node.js than Debian's), installed when missing. cspell goes into $PEERS (default
# /work/corpus/peers), never into the source tree. Prints the command of each peer, one a line:
# name, a tab, the command. CI never runs this.
set -euo pipefail
peers=${PEERS:-/work/corpus/peers}
cspellVersion=9.8.0

packages=(codespell aspell aspell-en hunspell hunspell-en-us)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2
fi

cspell=$peers/cspell/node_modules/.bin/cspell
if [ "$("$cspell" --version 2>/dev/null)" != "$cspellVersion" ]; then
    mkdir -p "$peers/cspell"
    npm install --silent --no-fund --no-audit --prefix "$peers/cspell" "cspell@$cspellVersion" >&2
fi

printf 'codespell\t%s\n' "$(command -v codespell)"
printf 'cspell\t%s\n' "$cspell"
printf 'aspell\t%s\n' "$(command -v aspell)"
printf 'hunspell\t%s\n' "$(command -v hunspell)"
