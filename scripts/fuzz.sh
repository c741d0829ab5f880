#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS [TARGET...]]  builds the fuzz targets in build/fuzz and runs each for SECONDS (30), side by
# side, from its seeds in fuzz/seeds and what earlier runs found in build/fuzz/corpus (up to 100 MB a target). An input
# that fails is kept in build/fuzz/failures, and `build/fuzz/fuzz-TARGET FILE` plays it again. With --built first, it
# runs the targets as they were built (./check --strict builds them before its progress line).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

fuzz_packages=(clang-19 libclang-rt-19-dev)
built=false
[[ ${1-} == --built ]] && built=true && shift
seconds=${1:-30}
shift $(($# > 0 ? 1 : 0))
# Each target, and the seeds that it starts from: real saves made by the driver's `sample`, presets and help texts.
declare -A seeds=([save_text]=records [old_format]=old_format [paste]=records [presets]=presets [markup]=markup
  [played_record]=records)
targets=("$@")
((${#targets[@]})) || targets=(save_text old_format paste presets markup played_record)

if ! $built; then
  install_missing "${packages[@]}" "${fuzz_packages[@]}"
  build fuzz
fi
mkdir -p build/fuzz/failures
# The targets that play keep their game's folder in memory where they can.
[[ -w /dev/shm ]] && export TMPDIR=/dev/shm

for target in "${targets[@]}"; do
  # What earlier runs found is kept, but for a corpus grown past 100 MB, which starts again from the seeds.
  if [[ -d build/fuzz/corpus/$target ]] && (($(du -sm "build/fuzz/corpus/$target" | cut -f1) > 100)); then
    rm -r "build/fuzz/corpus/$target"
  fi
  mkdir -p "build/fuzz/corpus/$target"
  options=()
  [[ ${seeds[$target]} == records ]] && options+=(-dict=fuzz/json.dict)
  # Inputs may grow past the 4 MB that the game accepts, so that faults of size show.
  build/fuzz/fuzz-"$target" -max_total_time="$seconds" -max_len=5000000 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/failures/$target-" "${options[@]}" \
    "build/fuzz/corpus/$target" "fuzz/seeds/${seeds[$target]}" >"build/fuzz/$target.log" 2>&1 &
done
# Under ./check --strict, its progress line counts the targets done, and what they say is printed clear of it.
say() { if declare -F progress_print >/dev/null; then progress_print "$1"; else printf '%s\n' "$1"; fi; }
failed=0
for target in "${targets[@]}"; do
  wait -n || failed=1
  if declare -F progress_done >/dev/null; then progress_done; fi
done
for target in "${targets[@]}"; do
  log=build/fuzz/$target.log
  if grep -q '^Done [0-9]* runs' "$log" && ! grep -qE '^(==[0-9]+==ERROR|SUMMARY)' "$log"; then
    runs=$(grep -o '^Done [0-9]* runs' "$log" | cut -d' ' -f2)
    say "fuzz-$target：$runs 个输入，没有发现错误
fuzz-$target: $runs inputs, no fault"
  else
    failed=1
    say "fuzz-$target 失败了，它的日志 $log 的结尾是：
fuzz-$target failed; its log, $log, ends:
$(tail -n 40 "$log")"
  fi
done
exit "$failed"
