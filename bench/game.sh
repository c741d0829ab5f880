#!/usr/bin/env bash
# bench/game.sh [BENCHMARK OPTION...]
# Measures a plain frame, a tick, a refresh, a day away and the encoding of a save, on the late sample record, and a
# launch on a save as crowded as the size cap allows, or over the cap.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing "${packages[@]}"
build release --target kelvoran-bench >/dev/null
exec build/release/kelvoran-bench "$@"
