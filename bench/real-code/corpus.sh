#!/usr/bin/env bash
# The real-code corpus: installs the Debian packages that ship the Pascal sources, when missing,
# and prints one line per project: its name (as split.txt names it), a tab, its root folder.
# The packages install as root with apt-get; CI never runs this.
set -euo pipefail
packages=(fpc-source lazarus-src castle-game-engine-src)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" >&2
fi

# Each package puts its sources in a folder named after its version: the one folder there is.
only() {
    local found=("$@")
    [ ${#found[@]} -eq 1 ] && [ -d "${found[0]}" ] || { echo "not one folder: $*" >&2; exit 1; }
    (cd "${found[0]}" && pwd)
}
printf 'fpc\t%s\n' "$(only /usr/share/fpcsrc/*/)"
printf 'lazarus\t%s\n' "$(only /usr/lib/lazarus/*/lcl/..)"
printf 'cge\t%s\n' "$(only /usr/src/castle-game-engine-*/)"
