#!/usr/bin/env bash
# Prints a driver script that starts a game, gives it most research and buildings, and plays until it has been saved.
set -euo pipefail
cd "$(dirname "$0")/../.."

echo 'set TeachNum 99'
echo 'tap buttonNewGame'
printf 'set Science%d 1\n' {1..320}
printf 'set Tactics%d 1\n' {1..20}
echo 'get *' | "${DRIVER:-build/release/kelvoran-drive}" 2>/dev/null | grep -oE '\w+Level' | sed 's/.*/set & 20/'
echo 'wait 120'
