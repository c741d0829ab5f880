#!/usr/bin/env bash
# bench/bare.sh [SECONDS [WIDTHxHEIGHT …]]
# Weighs the real window against the least that a Qt Quick window set up as ours costs (bench/window/bare.cpp), under
# Xvfb, on the late sample record: a bare window that shows a moving line and a figure that changes twice a second, and
# a bare realm that moves what the idle late realm moves (eleven creatures, the ticker and twenty figures, twenty times a
# second). It measures the first frame, the idle load over SECONDS (180 unless given) after loading, of the window's
# process and of its X server, which draws what the window puts on the display, and the memory after it, three times at
# each shape (1280×720, 1920×1080, 1000×1000 and 2560×1080 unless given). Every window has an X server of its own. In
# each round the first frames are drawn one after the other, the game's then the bare ones', and then all the windows
# idle at once, so that what else the machine does weighs on all alike. It prints the medians, and the median of the
# rounds' ratios game / bare, which is the figure to quote: the times alone are as noisy as the machine.
set -euo pipefail
seconds=${1:-180}
shapes=("${@:2}")
((${#shapes[@]})) || shapes=(1280x720 1920x1080 1000x1000 2560x1080)
rounds=3
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing "${packages[@]}" xvfb xdotool
build release --target kelvoran kelvoran-drive kelvoran-bare-window >/dev/null

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
printf 'sample late\nwait 120\n' | build/release/kelvoran-drive --data "$work/late" >/dev/null 2>&1

now() { echo $(($(date +%s%N) / 1000000)); }
busy() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
resident() { awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$1/status"; }

kinds=(game bare realm)
declare -A display server continue_x continue_y pid
for shape in "${shapes[@]}"; do
  width=${shape%x*} height=${shape#*x}
  # Continue, wherever the arrangement of a window of this size puts it.
  cp -r "$work/late" "$work/copy"
  where=$(echo "where buttonContinue" | KELVORAN_SHOT_SIZE=$shape build/release/kelvoran-drive --data "$work/copy" 2>/dev/null)
  read -r x y w h _ <<<"$(tr -dc '0-9,' <<<"$where" | tr ',' ' ')"
  continue_x[$shape]=$((x + w / 2)) continue_y[$shape]=$((y + h / 2))
  rm -rf "$work/copy"
  # The window opens at the size that it had when it was last closed.
  printf '[window]\nnormal=@Rect(0 0 %s %s)\n' "$width" "$height" >"$work/window-$shape.ini"
  # A screen a little larger than the window, so that the pointer can be put outside it.
  for kind in "${kinds[@]}"; do
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 $((width + 64))x$((height + 64))x24 -noreset 3>"$work/display" 2>/dev/null &
    server[$kind $shape]=$!
    read -r number <"$work/display"
    rm "$work/display"
    display[$kind $shape]=:$number
  done
done

# Gives the game of this shape a fresh copy of the record, before its launch is timed.
prepare() {
  [[ $1 == game ]] || return 0
  rm -rf "$work/data-$2"
  cp -r "$work/late" "$work/data-$2"
  cp "$work/window-$2.ini" "$work/data-$2/window.ini"
}

# Starts a window of this kind and shape, prepared, and keeps its process in pid.
launch() {
  local kind=$1 shape=$2 log=$3
  if [[ $kind == game ]]; then
    DISPLAY=${display[$kind $shape]} build/release/kelvoran --data "$work/data-$shape" >/dev/null 2>"$log" &
  elif [[ $kind == bare ]]; then
    DISPLAY=${display[$kind $shape]} build/release/kelvoran-bare-window "$shape" >/dev/null 2>"$log" &
  else
    DISPLAY=${display[$kind $shape]} build/release/kelvoran-bare-window "$shape" realm >/dev/null 2>"$log" &
  fi
  pid[$kind $shape]=$!
}

# The window may be gone already: the first frame's ends when its log is no longer read.
stop() {
  kill "${pid[$1]}" 2>/dev/null || true
  wait "${pid[$1]}" || true
}

# From the launch to the first frame rendered.
first_frame() {
  mkfifo "$work/log"
  prepare "$1" "$2"
  local launched
  launched=$(now)
  export QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true
  launch "$1" "$2" "$work/log"
  unset QT_LOGGING_RULES
  grep -q 'Frame rendered' <"$work/log"
  echo "$3 $2 $1 first $(($(now) - launched))" >>"$work/results"
  stop "$1 $2"
  rm "$work/log"
}

# Finds the window, checks its size, gives it the focus and takes the pointer away from it; the game's after a tap on
# Continue.
settle() {
  local kind=$1 shape=$2 window WIDTH HEIGHT
  export DISPLAY=${display[$kind $shape]}
  if [[ $kind == game ]]; then
    window=$(xdotool search --sync --onlyvisible --class kelvoran)
  else
    window=$(xdotool search --sync --onlyvisible --name "^bare")
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [[ ${WIDTH}x$HEIGHT != "$shape" ]]; then
    echo "the $kind's window is ${WIDTH}x$HEIGHT, not $shape" >&2
    exit 1
  fi
  xdotool windowfocus "$window"
  [[ $kind == game ]] && xdotool mousemove --window "$window" "${continue_x[$shape]}" "${continue_y[$shape]}" click 1
  xdotool mousemove $((WIDTH + 32)) 0
  unset DISPLAY
}

for ((round = 1; round <= rounds; ++round)); do
  for shape in "${shapes[@]}"; do
    for kind in "${kinds[@]}"; do first_frame "$kind" "$shape" "$round"; done
  done

  for shape in "${shapes[@]}"; do
    for kind in "${kinds[@]}"; do
      prepare "$kind" "$shape"
      launch "$kind" "$shape" /dev/null
    done
  done
  sleep 1
  for shape in "${shapes[@]}"; do
    for kind in "${kinds[@]}"; do settle "$kind" "$shape"; done
  done
  sleep 3
  declare -A before=() drawn=()
  for window in "${!pid[@]}"; do
    before[$window]=$(busy "${pid[$window]}")
    drawn[$window]=$(busy "${server[$window]}")
  done
  started=$(now)
  sleep "$seconds"
  for window in "${!pid[@]}"; do
    ticks=$(($(busy "${pid[$window]}") - ${before[$window]}))
    shown=$(($(busy "${server[$window]}") - ${drawn[$window]}))
    awk -v ticks=$ticks -v shown=$shown -v rate="$(getconf CLK_TCK)" -v milliseconds=$(($(now) - started)) \
      -v window="$window" -v round=$round -v megabytes="$(resident "${pid[$window]}")" 'BEGIN {
        split(window, named, " ")
        share = 100 / rate / (milliseconds / 1000)
        printf "%d %s %s idle %.3f\n", round, named[2], named[1], ticks * share
        printf "%d %s %s display %.3f\n", round, named[2], named[1], shown * share
        printf "%d %s %s total %.3f\n", round, named[2], named[1], (ticks + shown) * share
        printf "%d %s %s memory %.1f\n", round, named[2], named[1], megabytes
      }' >>"$work/results"
  done
  for window in "${!pid[@]}"; do stop "$window"; done
  echo "round $round of $rounds measured" >&2
done

# The medians, and the median of the rounds' ratios of the game to a bare window.
awk -v seconds="$seconds" -v order="${shapes[*]}" '
  function median(list, count,    sorted, i, j, swap) {
    for (i = 1; i <= count; ++i) sorted[i] = list[i]
    for (i = 1; i <= count; ++i)
      for (j = i + 1; j <= count; ++j)
        if (sorted[j] < sorted[i]) { swap = sorted[i]; sorted[i] = sorted[j]; sorted[j] = swap }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
  }
  function cell(shape, measure, against, unit, digits,    i, n, game, bare, ratio) {
    n = 0
    for (i = 1; (i SUBSEP shape SUBSEP "game" SUBSEP measure) in value; ++i) {
      game[i] = value[i, shape, "game", measure]
      bare[i] = value[i, shape, against, measure]
      ratio[i] = game[i] / bare[i]
      n = i
    }
    return sprintf("%.2f (%." digits "f / %." digits "f%s)", median(ratio, n), median(game, n), median(bare, n), unit)
  }
  { value[$1, $2, $3, $4] = $5 }
  END {
    print "Idle, in % of a core: the process of the window, its X server, and both together, to the bare window and to the bare realm."
    print "| shape | process, game / bare | display, game / bare | together, game / bare | process, game / realm | display, game / realm | together, game / realm |"
    print "|---|---|---|---|---|---|---|"
    count = split(order, shapes, " ")
    for (s = 1; s <= count; ++s) {
      shape = shapes[s]
      printf "| %s", shape
      for (k = 1; k <= 2; ++k)
        for (m = 1; m <= 3; ++m)
          printf " | %s", cell(shape, m == 1 ? "idle" : m == 2 ? "display" : "total", k == 1 ? "bare" : "realm", "", 2)
      print " |"
    }
    print ""
    printf "| shape | memory after %d s, game / bare | game / realm | first frame, game / bare | game / realm |\n", seconds
    print "|---|---|---|---|---|"
    for (s = 1; s <= count; ++s) {
      shape = shapes[s]
      printf "| %s | %s | %s | %s | %s |\n", shape, cell(shape, "memory", "bare", " MB", 0),
        cell(shape, "memory", "realm", " MB", 0), cell(shape, "first", "bare", " ms", 0), cell(shape, "first", "realm", " ms", 0)
    }
  }' "$work/results"
