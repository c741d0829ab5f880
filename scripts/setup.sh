# Shared by ./play and ./check: installs the Debian packages that are missing, and builds.

packages=(
  g++ cmake ninja-build
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window
  fonts-noto-cjk fonts-noto-color-emoji
)

# The command that was run, to be run again once root has installed what it lacks. This file is sourced without
# arguments, so these are the script's own.
printf -v rerun '%q ' "$0" "$@"
rerun=${rerun% }

install_missing() {
  local package missing=() as_root=() said refusal=
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID == 0)); then
    echo "These Debian packages are missing: ${missing[*]}; installing them"
  elif command -v sudo >/dev/null; then
    # Said before sudo asks for a password, so that the question comes with its reason. The password is asked for on
    # the terminal, which the capture leaves alone; the capture keeps sudo's own words where it refuses.
    echo "These Debian packages are missing: ${missing[*]}; installing them through sudo"
    said=$(sudo -v 2>&1) || refusal=${said:-sudo -v failed without a word.}
    as_root=(sudo)
  else
    echo "These Debian packages are missing: ${missing[*]}"
    refusal="sudo is not installed."
  fi
  if [[ -n $refusal ]]; then
    {
      echo "Installing them needs root, and sudo cannot be used here:"
      sed 's/^/  /' <<<"$refusal"
      echo "As root, run:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
      echo "then run $rerun again."
    } >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$@"
}
