#!/usr/bin/env bash
# pre-commit-hook.sh SOURCE_DIR BIN_DIR: the hook of .pre-commit-hooks.yaml, tried by pre-commit
# in a scratch repository with the programs of BIN_DIR on the PATH, stops a commit of a
# misspelt Pascal file and lets the mended one and other files through.
set -euo pipefail
source_dir=$(realpath "$1")
export PATH=$(realpath "$2"):$PATH
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
source "$(dirname "$0")/run-installed.sh"
export PRE_COMMIT_HOME=$SCRATCH/cache HOME=$SCRATCH TYRSEL_WINDIR=$SCRATCH/windows
export GIT_AUTHOR_NAME=test GIT_AUTHOR_EMAIL=test@example.org
export GIT_COMMITTER_NAME=test GIT_COMMITTER_EMAIL=test@example.org

# The hook's repository: the definition alone, committed, as pre-commit clones it.
hooks=$SCRATCH/hooks
git init -q "$hooks"
cp "$source_dir/.pre-commit-hooks.yaml" "$hooks/"
git -C "$hooks" add .pre-commit-hooks.yaml
git -C "$hooks" commit -qm hooks

project=$SCRATCH/project
git init -q "$project"
cd "$project"
printf "unit Greet;\ninterface\nconst Hello = 'Hello wrold';\nimplementation\nend.\n" >GREET.PAS
printf 'Hello wrold\n' >notes.txt
git add GREET.PAS notes.txt
status=0
log=$(pre-commit try-repo "$hooks" tyrsel 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "the misspelt commit passed ($status): $log"
grep -q 'GREET.PAS:3:22: likely misspelling "wrold"' <<<"$log" || fail "no finding: $log"
! grep -q 'notes.txt' <<<"$log" || fail "a text file was checked: $log"

sed -i 's/wrold/world/' GREET.PAS
git add GREET.PAS
log=$(pre-commit try-repo "$hooks" tyrsel 2>&1) || fail "the mended commit failed: $log"
grep -q '^tyrsel check\.*Passed$' <<<"$log" || fail "the hook did not run: $log"
echo "the hook stops a misspelt commit and lets the mended one through"
