#!/usr/bin/env bash
# tests/setup/progress_test.sh
# Runs the stages of a set-up as ./check runs them into a log (CI has no terminal), the package lists, which give no
# count, and then a download, which does, in a process group of their own. It fails where a process of theirs is left
# once they have returned, or where the log says a thing twice.
set -euo pipefail
progress=$(cd "$(dirname "$0")/../.." && pwd)/scripts/progress.sh
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

# running_in GROUP: the command line of each process in the process group.
running_in() {
  local file stat group
  for file in /proc/[0-9]*/stat; do
    # A process may end as it is looked at.
    { stat=$(<"$file"); } 2>/dev/null || continue
    # The fields after the command's name, which may hold spaces and brackets: state, parent, group.
    read -r _ _ group _ <<<"${stat##*) }"
    [[ $group == "$1" ]] && { tr '\0' ' ' <"${file%/stat}/cmdline" && echo; } 2>/dev/null
  done
  return 0
}

# Each job of a shell with job control is a process group of its own. The stages are their own, not those of a
# ./check that runs this test.
set -m
env -u progress_folder -u progress_open bash -c 'source "$1"
  progress_begin 更新软件包列表 "updating the package lists" "" "" ""
  progress_begin 下载软件包 "downloading the packages" 100 % %
  progress_done 40
  progress_complete
  progress_end' - "$progress" 2>"$top/log" &
stages=$!
wait "$stages"
left=$(running_in "$stages")
[[ -z $left ]] || fail "left running once the stages returned: $left"

started="更新软件包列表：开始 · updating the package lists: starting"
[[ $(head -n 1 "$top/log") == "$started" ]] || fail "the log does not begin with the package lists' start: $(cat "$top/log")"
(($(grep -cxF "$started" "$top/log") == 1)) || fail "the log says more than once that the package lists start: $(cat "$top/log")"
[[ $(tail -n 1 "$top/log") == "下载软件包：100 % · downloading the packages: 100 %" ]] ||
  fail "the log does not end with the download's whole count: $(cat "$top/log")"

((failures == 0))
