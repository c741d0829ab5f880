#!/usr/bin/env bash
# tests/setup/package_test.sh BUILD CMAKE CPACK
# Makes the Debian package from BUILD as the README says, and reads it with dpkg-deb as apt would find it: it holds what
# `cmake --install` puts under /usr, but for the install's own list; its Depends line names the package of every Qt 6
# library that its binaries link, and what Qt loads at run time; the desktop entry starts the game that it holds, with
# the icon that it holds. It fails with what it found otherwise.
set -euo pipefail
build=$1 cmake=$2 cpack=$3
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

said=$("$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$top/made" 2>&1) || { echo "$said" && exit 1; }
shopt -s nullglob
packages=("$top"/made/*.deb)
shopt -u nullglob
((${#packages[@]} == 1)) || { echo "FAILED: cpack made ${#packages[@]} packages. It said:" && echo "$said" && exit 1; }
package=${packages[0]}
version=$(dpkg-deb -f "$package" Version)
[[ ${package##*/} == "kelvoran_${version}_$(dpkg --print-architecture).deb" ]] || fail "the package is named ${package##*/}"
[[ $(dpkg-deb -f "$package" Package) == kelvoran ]] || fail "the package is called $(dpkg-deb -f "$package" Package)"

# What the package holds, each entry with its kind and mode, against what the install puts under /usr.
held=$(dpkg-deb -c "$package" | awk '{ sub(/\/$/, "", $6); if ($6 != ".") print $1 " " $6 }' | LC_ALL=C sort)
said=$(DESTDIR="$top/stage" "$cmake" --install "$build" --prefix /usr 2>&1) || { echo "$said" && exit 1; }
installed=$(cd "$top/stage" && find . -mindepth 1 ! -path "./usr/lib*/kelvoran/installed.txt" -printf '%M %p\n' |
  LC_ALL=C sort)
[[ $held == "$installed" ]] || {
  fail "the package holds otherwise than the install puts:"
  diff <(echo "$installed") <(echo "$held") || true
}

# Every Qt 6 library that a binary links, by its package, and what Qt loads without the binaries naming it.
depends=$(dpkg-deb -f "$package" Depends)
mkdir "$top/root"
dpkg-deb -x "$package" "$top/root"
needed=()
for binary in "$top"/root/usr/bin/kelvoran "$top"/root/usr/lib*/kelvoran/*.so; do
  mapfile -t -O "${#needed[@]}" needed < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\)\]$/\1/p')
done
((${#needed[@]} >= 5)) || fail "the binaries link only these Qt libraries: ${needed[*]}"
for library in $(printf '%s\n' "${needed[@]}" | sort -u); do
  owner=$(dpkg -S "*/$library" | sed -n '1s/:.*//p')
  [[ ", $depends," == *", $owner ("* || ", $depends," == *", $owner,"* ]] ||
    fail "Depends does not name $owner, whose $library the game links: $depends"
done
for loaded in qt6-qpa-plugins qml6-module-qtquick; do
  [[ ", $depends," == *", $loaded,"* ]] || fail "Depends does not name $loaded: $depends"
done

# The launcher's entry and its icon, as the desktops find them.
entry=$top/root/usr/share/applications/kelvoran.desktop
if [[ -f $entry ]]; then
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry") icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -x $top/root/usr/bin/$program ]] || fail "the entry starts “$program”, which the package does not hold in /usr/bin"
  [[ -f $top/root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    fail "the entry's icon “$icon” is not in the package's hicolor theme"
else
  fail "the package holds no desktop entry"
fi

((failures == 0))
