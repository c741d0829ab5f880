# Shared by ./play and ./check: installs the Debian packages that are missing, and builds.
source scripts/progress.sh

packages=(
  g++ cmake ninja-build
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev libgl-dev libxkbcommon-dev
  # The one QML module that the window loads from outside the libraries that it links, for its text field.
  qml6-module-qtqml-workerscript
  fonts-noto-cjk fonts-noto-color-emoji
)

# The command that was run, to be run again once root has installed what it lacks. This file is sourced without
# arguments, so these are the script's own.
printf -v rerun '%q ' "$0" "$@"
rerun=${rerun% }

install_missing() {
  local package missing=() as_root=() ask said refusal=
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "缺少这些 Debian 软件包：${missing[*]}"
  echo "These Debian packages are missing: ${missing[*]}"
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    refusal=$'没有安装 sudo。\nsudo is not installed.'
  elif ((EUID != 0)) && ! sudo -n -v 2>/dev/null; then
    # The reason comes with sudo's own question for a password, where it asks one; it asks on the terminal, which the
    # capture leaves alone, and the capture keeps sudo's own words where it refuses. It is asked in English, the one
    # language of its words that is known here.
    ask=$'安装它们需要 root 权限，请输入 %p 的密码：\nInstalling them needs root; the password for %p: '
    said=$(LC_ALL=C.UTF-8 sudo -v -p "$ask" 2>&1) ||
      refusal=${said:-$'sudo -v 失败了，没有说原因。\nsudo -v failed without a word.'}
  fi
  # A mistyped password is no fault of the set-up: the same command, with the right one, goes on.
  if [[ $refusal == *"incorrect password attempt"* ]]; then
    {
      echo "sudo 没有接受输入的密码："
      echo "sudo refused the password that was typed:"
      sed 's/^/  /' <<<"$refusal"
      echo "请再运行一次 $rerun，输入正确的密码。"
      echo "Run $rerun again, and type the right password."
    } >&2
    exit 1
  fi
  if [[ -n $refusal ]]; then
    {
      echo "安装它们需要 root 权限，而这里用不了 sudo："
      echo "Installing them needs root, and sudo cannot be used here:"
      sed 's/^/  /' <<<"$refusal"
      echo "请以 root 运行下面的命令，然后再运行一次 $rerun："
      echo "As root, run the command below, then run $rerun again:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  if ((EUID == 0)); then
    echo "正在安装。"
    echo "Installing them."
  else
    echo "正在通过 sudo 安装。"
    echo "Installing them through sudo."
    as_root=(sudo)
  fi
  apt_install "${as_root[@]}" -- "${missing[@]}"
}

# apt_install [sudo] -- PACKAGE...
# apt-get tells of every package that it fetches, unpacks and sets up, and the packages' scripts of what a minimal
# system lacks; all that goes to a log, shown where it fails, while a progress line follows apt-get's own count.
apt_install() {
  local as_root=() log status=0
  while [[ $1 != -- ]]; do as_root+=("$1") && shift; done
  shift
  log=$(mktemp)
  progress_begin 更新软件包列表 "updating the package lists" "" "" ""
  "${as_root[@]}" apt-get -q update >>"$log" 2>&1 || status=$?
  if ((status == 0)); then
    # The count comes on the same output as dpkg's words, as sudo hands a command no other; the follower runs in this
    # shell, so that its progress line is this shell's, and learns how apt-get ended from its last line.
    apt_follow "$log" < <("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
      --no-install-recommends -o APT::Status-Fd=1 "$@" 2>&1; echo "apt-get status: $?") || status=$?
  fi
  # Its count stops short of the end, which its status tells.
  ((status)) || progress_complete
  progress_end
  if ((status)); then
    {
      echo "安装没有成功，日志 $log 的结尾是："
      echo "Installing them failed; its log, $log, ends:"
      tail -n 40 "$log"
    } >&2
    exit 1
  fi
  rm "$log"
}

# apt_follow LOG: turns apt-get's count of what it has fetched, then of what it has installed, into the progress line,
# keeps the rest of what it says in LOG, and returns apt-get's status.
apt_follow() {
  local line stage=
  while IFS= read -r line; do
    [[ $line =~ ^apt-get\ status:\ ([0-9]+)$ ]] && return "${BASH_REMATCH[1]}"
    # dlstatus:FILE:PERCENT:WORDS, pmstatus:PACKAGE[:ARCHITECTURE]:PERCENT:WORDS
    if [[ $line =~ ^(dl|pm)status:[^:]*(:[^:0-9][^:]*)?:([0-9]+)(\.[0-9]+)?: ]]; then
      if [[ $stage != "${BASH_REMATCH[1]}" ]]; then
        stage=${BASH_REMATCH[1]}
        if [[ $stage == dl ]]; then progress_begin 下载软件包 "downloading the packages" 100 % %
        else progress_begin 安装软件包 "installing the packages" 100 % %; fi
      fi
      truncate -s "${BASH_REMATCH[3]}" "$progress_folder/done"
    else
      printf '%s\n' "$line" >>"$1"
    fi
  done
  return 1
}

# A first configure tells of every check that it makes; what it says is shown only with a warning or where it fails.
configure() {
  local said status=0
  said=$(cmake --preset "$1" 2>&1) || status=$?
  if ((status)) || grep -qE '^CMake (Warning|Deprecation Warning|Error)' <<<"$said"; then printf '%s\n' "$said"; fi
  return "$status"
}

# build PRESET [OPTION...]
build() {
  [[ -f build/$1/build.ninja ]] || configure "$1"
  cmake --build --preset "$@"
}

# built STAGE_ZH STAGE_EN PRESET [OPTION...]: build, on one progress line, and say nothing where there is nothing to do.
# Ninja counts its own steps, which the progress line follows in place of its line for each step (and of cmake's, where
# ninja runs it again); its ticker keeps a long step from looking like a hang. What the compiler says still shows.
built() {
  build "${@:3}" | built_follow "$1" "$2"
}

# The progress line begins at the first line that tells of work: ninja looks at the globbed folders on every build.
built_follow() {
  local line
  while IFS= read -r line; do
    [[ $line =~ ^(\[0/[0-9]+\]\ Re-checking\ globbed\ directories\.\.\.|ninja:\ no\ work\ to\ do\.)$ ]] && continue
    progress_begin "$1" "$2" "" 步 steps
    { printf '%s\n' "$line" && cat; } |
      progress_follow '^\[([0-9]+)/([0-9]+)\] ' '^(\[[0-9]+/[0-9]+\] |ninja: no work to do\.$|-- )'
    progress_complete
    progress_end
    return
  done
}
