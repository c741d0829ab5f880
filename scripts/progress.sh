# Shows where a long stage of ./check is: its name and how many of its items are done. On a terminal that is one line,
# redrawn twice a second; in a log (CI has no terminal) it is a line at the start, then one every ten seconds, so that
# a quiet stretch never reads as a hang, and one at the end where the stage counts what it does.
#
#   progress_begin 格式检查 formatting 253 个文件 files  # the stage and its unit, in Chinese and in English; a total
#                                                    # of "" is not known yet, which the line then leaves out, a
#                                                    # unit of % counts to 100 as a share, and one of "" is none
#   progress_total 253                      # a total learnt later
#   progress_done 4                         # from any process of the stage, as items finish
#   progress_print "$findings"              # a finding, on lines of its own, clear of the progress line
#   some-tool | progress_follow REGEX [STEPS]  # or: count what a tool says of itself, DONE and TOTAL as REGEX's groups
#   progress_complete                       # where the tool had less to do than it first said
#   progress_end

if [[ -t 2 ]]; then progress_every=0.5 progress_open=$'\r\e[K' progress_close=; else
  progress_every=10 progress_open= progress_close=$'\n'; fi
# A script that a stage runs (scripts/fuzz.sh) sources this again, and counts into its stage.
progress_folder=${progress_folder-}

# progress_begin STAGE_ZH STAGE_EN TOTAL UNIT_ZH UNIT_EN
progress_begin() {
  progress_end
  progress_folder=$(mktemp -d)
  progress_total "$3"
  : >"$progress_folder/done"
  : >"$progress_folder/lock"
  progress_stage=("$1" "$2") progress_unit=("$4" "$5")
  export progress_folder progress_open
  trap progress_end EXIT
  progress_show
  # The ticker waits in a read of its own that times out, with no process of its own to outlive it, and ends when the
  # stage's end writes a line for that read, or once the script that it ticks for has gone.
  mkfifo "$progress_folder/end"
  exec {progress_end_line}<>"$progress_folder/end"
  local owner=$BASHPID
  (while ! read -r -t "$progress_every" -u "$progress_end_line" && kill -0 "$owner" 2>/dev/null; do
    progress_show tick
  done) &
  progress_ticker=$!
}

# progress_show [tick]: the line as it stands, Chinese then English. The lock keeps it from landing in the middle of a
# finding. A stage that counts nothing says that it has started, and then in a log that it goes on.
progress_show() {
  local done total zh en
  done=$(stat -c %s "$progress_folder/done") total=$(<"$progress_folder/total")
  if [[ ${progress_unit[1]} == % ]]; then
    zh="$done %" en="$done %"
  elif [[ -n $total ]]; then
    zh="$done/$total${progress_unit[0]:+ ${progress_unit[0]}}"
    en="$done of $total${progress_unit[1]:+ ${progress_unit[1]}}"
  elif [[ ${1-} == tick && -z $progress_open ]]; then
    zh=进行中 en="under way"
  else
    zh=开始 en=starting
  fi
  {
    flock 9
    printf '%s%s：%s · %s: %s%s' "$progress_open" "${progress_stage[0]}" "$zh" "${progress_stage[1]}" "$en" \
      "$progress_close" >&2
  } 9<"$progress_folder/lock"
}

# progress_total TOTAL: written whole in a single step, so that the ticker never reads it half written.
progress_total() {
  printf %s "$1" >"$progress_folder/total.new"
  mv "$progress_folder/total.new" "$progress_folder/total"
}

# progress_done [COUNT]: one byte for each item done, appended, so that processes side by side never lose a count.
progress_done() {
  [[ -n $progress_folder ]] || return 0
  printf "%${1-1}s" '' >>"$progress_folder/done"
}

# progress_print TEXT: prints TEXT and a newline; nothing for an empty TEXT.
progress_print() {
  [[ -n $1 ]] || return 0
  if [[ -z $progress_folder ]]; then
    printf '%s\n' "$1"
    return
  fi
  {
    flock 9
    progress_wipe
    printf '%s\n' "$1"
  } 9<"$progress_folder/lock"
}

# progress_follow REGEX [STEPS]: passes its input through and takes the count from each line that matches REGEX. The
# lines that only tell of a step (those that match STEPS, or REGEX where it is not given) are left out, as the progress
# line tells as much; a log has it every ten seconds.
progress_follow() {
  local line steps=${2-$1}
  while IFS= read -r line; do
    if [[ $line =~ $1 ]]; then
      truncate -s "${BASH_REMATCH[1]}" "$progress_folder/done"
      progress_total "${BASH_REMATCH[2]}"
    fi
    [[ $line =~ $steps ]] && continue
    {
      flock 9
      progress_wipe
      printf '%s\n' "$line"
    } 9<"$progress_folder/lock"
  done
}

# A finding first wipes the progress line on the terminal, which it would otherwise run on from, wherever the finding
# itself goes.
progress_wipe() {
  [[ -z $progress_open ]] || printf %s "$progress_open" >&2
}

progress_complete() {
  local total
  total=$(<"$progress_folder/total")
  [[ -n $total && $total != *[!0-9]* ]] || return 0
  truncate -s "$total" "$progress_folder/done"
}

# In a log, the last line gives the stage's count; one that counts nothing has said all it has to say.
progress_end() {
  [[ -n $progress_folder ]] || return 0
  echo >&"$progress_end_line"
  wait "$progress_ticker" 2>/dev/null || true
  exec {progress_end_line}>&-
  if [[ -n $progress_open ]]; then
    printf %s "$progress_open" >&2
  elif [[ ${progress_unit[1]} == % || -n $(<"$progress_folder/total") ]]; then
    progress_show
  fi
  rm -r "$progress_folder"
  progress_folder=
}

export -f progress_done progress_print progress_wipe
