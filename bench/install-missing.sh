#!/usr/bin/env bash
# install-missing.sh PACKAGE...: installs those of Debian's packages that are not installed yet,
# for the benchmark scripts that compare with other checkers or read their data (CI never runs
# them, so .ci/install-packages does not hold these).
set -euo pipefail
missing=()
for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
