#!/usr/bin/env bash
# build-deb.sh BUILD_DIR OUTPUT_DIR: the Debian package of a built tree, from its install rules
# under /usr (programs and libraries stripped), with the control file packaging/control.in
# became in BUILD_DIR/packaging and the dependencies dpkg-shlibdeps finds. Prints the package's
# file name.
set -euo pipefail
build=$(realpath "$1")
output=$(realpath "$2")
umask 022
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/root

DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
mkdir "$root/DEBIAN"
control=$root/DEBIAN/control
cp "$build/packaging/control" "$control"

# dpkg-shlibdeps reads the source package's control file; it follows the run paths to the
# private libraries itself.
mkdir "$stage/debian"
printf 'Source: tyrsel\n\nPackage: tyrsel\nArchitecture: any\n' >"$stage/debian/control"
mapfile -t objects < <(find "$root/usr" -type f \( -path '*/bin/*' -o -name '*.so' \))
depends=$(cd "$stage" && dpkg-shlibdeps -O "${objects[@]}" 2>/dev/null)
{
    echo "Architecture: $(dpkg --print-architecture)"
    echo "Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)"
    echo "Depends: ${depends#shlibs:Depends=}"
} >>"$control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"

package=$output/$(sed -n 's/^Package: //p' "$control")_$(sed -n 's/^Version: //p' "$control")
package+=_$(dpkg --print-architecture).deb
mkdir -p "$output"
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
