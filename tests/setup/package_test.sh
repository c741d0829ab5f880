#!/usr/bin/env bash
# tests/setup/package_test.sh BUILD CMAKE CPACK
# Makes the Debian package from BUILD as the README says, and reads it with dpkg-deb as apt would find it: it holds what
# `cmake --install` puts under /usr, but for the install's own list; its Depends line names the package of every Qt 6
# library that its binaries link, and of all that the game from the package loads as it is played, and no other; the
# desktop entry starts the game that it holds, with the icon that it holds. It fails with what it found otherwise.
set -euo pipefail
build=$1 cmake=$2 cpack=$3
top=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$top"' EXIT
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

# What the game from the package loads as a player plays it: launched on a display of its own over a late realm, it
# continues, raises the music in the settings and types in a field of the save manager, each control clicked where the
# driver finds it in a window of the same size. Every file that it has mapped by then, or holds open, is looked up with
# dpkg -S. Depends names only packages of which the game loads something, and brings every plugin and QML module that
# Qt loaded for it, which no binary names; what else Qt loads where it is there and does without (the cursor's library,
# say) it need not bring.
play=$top/play
mkdir "$play" "$play/runtime"
# Qt takes a runtime folder only where no one else may enter it, and makes one in the temporary folder otherwise.
chmod 700 "$play/runtime"
export XDG_RUNTIME_DIR=$play/runtime
printf 'sample late\nclose\n' | "$build/kelvoran-drive" --data "$play/data" >/dev/null 2>&1
cp -r "$play/data" "$play/copy"
mkfifo "$play/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$play/display" >/dev/null 2>&1 &
read -r display <"$play/display"
export DISPLAY=:$display XDG_CACHE_HOME=$play/cache
# Under the sanitizers, what the system's message bus library keeps until the process ends is none of the game's.
echo 'leak:libdbus-1.so' >"$play/system-leaks"
# The engine's log tells when the save has been taken up.
LSAN_OPTIONS=suppressions=$play/system-leaks QT_LOGGING_RULES=kelvoran.engine.debug=true \
  "$top/root/usr/bin/kelvoran" --data "$play/data" >"$play/log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# waits_for COMMAND...: true once the command is, within a minute.
waits_for() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
maps() { grep -q "$1" "/proc/$game/maps"; }
# click NAME [RIGHT]: a click on the control, in its middle or a few pixels in from its right end, and then a moment, as
# a player takes, for the window to draw what it opened.
click() {
  local x y w h
  read -r x y w h _ <<<"$(tr -dc '0-9,' <<<"${places[$1]}" | tr ',' ' ')"
  if [[ -n ${2-} ]]; then x=$((x + w - 6)); else x=$((x + w / 2)); fi
  xdotool mousemove --window "$window" "$x" $((y + h / 2)) click 1 sleep 1
}
declare -A places
names=(buttonContinue OpenSetupMenu Vol OpenSaveMenu InputWay)
mapfile -t found < <(printf 'where buttonContinue\ntap buttonContinue\nwait 1\nwhere OpenSetupMenu\ntap OpenSetupMenu
wait 1\nwhere Vol\nwhere OpenSaveMenu\ntap OpenSaveMenu\nwait 1\nwhere InputWay\n' |
  KELVORAN_SHOT_SIZE=${WIDTH}x$HEIGHT "$build/kelvoran-drive" --data "$play/copy" 2>/dev/null | grep '"x"')
((${#found[@]} == ${#names[@]})) || fail "the driver found ${#found[@]} of the controls ${names[*]}"
for at in "${!names[@]}"; do places[${names[$at]}]=${found[$at]-}; done
xdotool windowfocus --sync "$window"
click buttonContinue
waits_for grep -q 存档校验成功 "$play/log" || fail "the game did not take up the save: $(cat "$play/log")"
click OpenSetupMenu
click Vol right
waits_for maps /kelvoran-speaker || fail "raising the music loaded no speaker"
click OpenSaveMenu
click InputWay
xdotool type --delay 50 Kelvoran key Return
# The field's QML has its imports by the time that it is compiled, which writes it into the cache.
compiled() { [[ -n $(find "$play/cache" -name '*.qmlc' -print -quit 2>/dev/null) ]]; }
waits_for compiled || fail "no text field was made: $(cat "$play/log")"
loaded=$(
  awk '$6 ~ /^\// { print $6 }' "/proc/$game/maps"
  find "/proc/$game/fd" -mindepth 1 -printf '%l\n' 2>/dev/null
)
kill "$game"
wait "$game" || fail "the game did not end as asked: $(cat "$play/log")"
if grep -q 'QQmlComponent' "$play/log"; then fail "the game could not make its text field: $(cat "$play/log")"; fi
mapfile -t files < <(grep '^/' <<<"$loaded" | grep -v "^$top/" | LC_ALL=C sort -u)
((${#files[@]} >= 50)) || fail "the game loaded only these files: ${files[*]}"
# Each file by the package that holds it, where one does (a cache of the fonts is no package's). The system's libraries
# are mapped under /usr, and listed by dpkg where their package put them, which may be under / alone.
declare -A owners plugins
for file in "${files[@]}"; do
  owner=$(dpkg -S "$file" 2>/dev/null || dpkg -S "${file#/usr}" 2>/dev/null || true)
  owner=${owner%%:*}
  [[ -n $owner && $owner != *' '* ]] || continue
  owners[$owner]=$file
  [[ $file != */qt6/plugins/* && $file != */qt6/qml/* ]] || plugins[$owner]=$file
done
# What Depends brings: each named package and, through their own Depends and Pre-Depends, all that they bring, a
# virtual package by each installed package that provides it.
names_in() { sed -E 's/ \([^)]*\)//g; s/:[a-z0-9]+//g; s/ *[,|] */\n/g' | sed '/^$/d'; }
declare -A providers
while read -r package provided; do
  for virtual in $(names_in <<<"$provided"); do providers[$virtual]+=" $package"; done
done < <(dpkg-query -W -f='${Package} ${Provides}\n')
named=$(names_in <<<"$depends")
mapfile -t queue <<<"$named"
declare -A seen
while ((${#queue[@]})); do
  package=${queue[0]} queue=("${queue[@]:1}")
  [[ -z ${seen[$package]-} ]] || continue
  seen[$package]=1
  read -r -a provided <<<"${providers[$package]-}"
  queue+=("${provided[@]}")
  mapfile -t -O "${#queue[@]}" queue < <(dpkg-query -W -f='${Depends}, ${Pre-Depends}\n' "$package" 2>/dev/null | names_in)
done
for owner in "${!plugins[@]}"; do
  [[ -n ${seen[$owner]-} ]] || fail "Depends brings no $owner, whose ${plugins[$owner]} Qt loads: $depends"
done
while IFS= read -r package; do
  [[ -z $package || -n ${owners[$package]-} ]] ||
    fail "Depends names $package, of which the game loads nothing: $depends"
done <<<"$named"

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
