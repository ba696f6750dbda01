#!/usr/bin/env bash
# debian-package.sh BUILD_DIR: builds the Debian package of the build, checks its files, its
# dependencies and lintian's verdict, unpacks it into a scratch root and runs the programs from
# there (run-installed.sh).
set -euo pipefail
build=$(realpath "$1")
SCRATCH=$(mktemp -d)
trap 'chmod -R u+w "$SCRATCH"; rm -rf "$SCRATCH"' EXIT
here=$(dirname "$0")
source "$here/run-installed.sh"

package=$(bash "$here/../../packaging/build-deb.sh" "$build" "$SCRATCH")
echo "== $(basename "$package")"
dpkg-deb --info "$package" | sed -n 's/^ \(Package\|Version\|Depends\|Installed-Size\):/\1:/p'
[ "$(dpkg-deb --field "$package" Version)" = "$("$build/bin/tyrsel" --version | cut -d' ' -f3)" ] \
    || fail "the package's version is not the programs'"
dpkg-deb --field "$package" Depends | grep -q 'libc6 (>= ' || fail "no dependency on libc6"

# Every program with its page and completion, and every dictionary with the files beside it, as the build made them.
files=$(dpkg-deb --contents "$package" | awk '{print $6}' | sed 's|^\./|/|')
expected=(/usr/lib/tyrsel/DURAZUVE.so /usr/lib/tyrsel/TYRSEL.HLP /usr/share/tyrsel/demo/DEMO.DPR
          /usr/share/doc/tyrsel/copyright /usr/share/doc/tyrsel/changelog.gz
          /usr/share/zsh/vendor-completions/_tyrsel)
for program in tyrsel morvanel spellpad formview dfmconv dctbuild dctdump dctlevels dctindex; do
    expected+=("/usr/bin/$program" "/usr/share/man/man1/$program.1.gz"
               "/usr/share/bash-completion/completions/$program")
done
for data in "$build"/bin/*.DCT "$build"/bin/*.LVL "$build"/bin/*.NMI; do
    expected+=("/usr/lib/tyrsel/$(basename "$data")")
done
for file in "${expected[@]}"; do
    grep -qx "$file" <<<"$files" || fail "the package lacks $file"
done
echo "$files"

# Tags that Debian's policy checker finds at warning level or above fail the test.
status=0
verdict=$(lintian --fail-on error,warning "$package" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$verdict" || true
[ "$status" -eq 0 ] || fail "lintian finds fault with the package"

dpkg --extract "$package" "$SCRATCH/root"
run_installed_copy "$SCRATCH/root/usr"
echo "the unpacked package works"
