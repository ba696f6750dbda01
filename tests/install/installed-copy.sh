#!/usr/bin/env bash
# installed-copy.sh BUILD_DIR: installs the build into a temporary prefix, moves the prefix and
# runs the programs from the moved copy (run-installed.sh).
set -euo pipefail
build=$1
SCRATCH=$(mktemp -d)
trap 'chmod -R u+w "$SCRATCH"; rm -rf "$SCRATCH"' EXIT
source "$(dirname "$0")/run-installed.sh"

cmake --install "$build" --prefix "$SCRATCH/installed" >/dev/null
mv "$SCRATCH/installed" "$SCRATCH/moved"
run_installed_copy "$SCRATCH/moved"
echo "the moved copy works"
