#!/usr/bin/env bash
# bench/window.sh [DATA_FOLDER [SECONDS [WIDTHxHEIGHT]]]
# Measures the real window under Xvfb: first frame, memory, idle load, how long each tab and dialog takes to open, and
# the longest frame held while quitting on a slow disk.
# It plays a copy of the save in DATA_FOLDER ("" for none), or else a realm that is made rich for the purpose, in a
# window of a phone's shape unless given a size.
set -euo pipefail
save=${1:+$(realpath "$1")}
seconds=${2:-30}
size=${3-}
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing "${packages[@]}" xvfb xdotool
build release --target kelvoran kelvoran-drive kelvoran-opening-times >/dev/null

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
if [[ $save ]]; then
  cp -r "$save" "$work/data"
else
  bench/window/rich_realm.sh | build/release/kelvoran-drive --data "$work/data" >/dev/null 2>&1
fi
cp -r "$work/data" "$work/copy"
# The window opens at the size that it had when it was last closed.
[[ $size ]] && printf '[window]\nnormal=@Rect(0 0 %s)\n' "${size/x/ }" >"$work/data/window.ini"

mkfifo "$work/display" "$work/log"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset 3>"$work/display" 2>/dev/null &
read -r display <"$work/display"
export DISPLAY=:$display XDG_RUNTIME_DIR=$work

now() { echo $(($(date +%s%N) / 1000000)); }
resident() { awk '/^VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$game/status"; }
busy() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

launched=$(now)
QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true build/release/kelvoran --data "$work/data" 2>"$work/log" &
game=$!
grep -q 'Frame rendered' <"$work/log"
echo "first frame: $(($(now) - launched)) ms"
kill "$game"
wait "$game" || true

build/release/kelvoran --data "$work/data" 2>/dev/null &
game=$!
window=$(xdotool search --sync --onlyvisible --class kelvoran)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1
xdotool windowfocus "$window"
# Continue, wherever the arrangement of a window of this size puts it.
continue=$(echo "where buttonContinue" | KELVORAN_SHOT_SIZE=${WIDTH}x$HEIGHT build/release/kelvoran-drive --data "$work/copy" 2>/dev/null)
read -r x y w h _ <<<"$(tr -dc '0-9,' <<<"$continue" | tr ',' ' ')"
xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1 mousemove 1900 0 sleep 3

echo "resident after loading: $(resident)"
before=$(busy)
sleep "$seconds"
awk -v ticks=$(($(busy) - before)) -v rate="$(getconf CLK_TCK)" -v seconds="$seconds" \
  'BEGIN { printf "idle load: %.1f %% of a core\n", 100 * ticks / rate / seconds }'
echo "resident after $seconds s: $(resident)"
kill "$game"

build/release/kelvoran-opening-times "$work/copy" ${size:+"$size"}
