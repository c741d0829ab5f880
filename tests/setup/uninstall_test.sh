#!/usr/bin/env bash
# tests/setup/uninstall_test.sh BUILD CMAKE STORY
# Installs the game from BUILD with CMAKE into temporary roots and prefixes, and removes it with scripts/uninstall.sh as
# a player would, after one install or two, with the wrong DESTDIR or none, and once the build is gone. Each STORY is a
# ctest entry of its own; it fails with what it found where the removal left the roots otherwise than it should, and
# ends with 77 where it cannot be told as the user who runs it.
set -euo pipefail
build=$1 cmake=$2 story=$3
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/uninstall.sh
# The roots and prefixes are made in $work, and the code folder beside it.
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
work=$top/roots code=$top/code
mkdir "$work"
failures=0

# install_game [VARIABLE=VALUE...] PREFIX: the install as the README gives it, its words kept from the test's output.
install_game() {
  local settings=()
  while [[ $1 == *=* ]]; do settings+=("$1") && shift; done
  local said
  said=$(env "${settings[@]}" "$cmake" --install "$build" --prefix "$1" 2>&1) || { echo "$said" && exit 1; }
}

code_folder() {
  mkdir -p "$code/scripts" "$code/build"
  cp "$script" "$code/scripts/uninstall.sh"
  ln -s "$build" "$code/build/release"
}

# uninstall [VARIABLE=VALUE...] [OPTION...]: the removal, from a copy of the script in a code folder whose build is the
# one installed from, until `rm -r build` takes it away; what it says is in $said and its status in $status.
uninstall() {
  local settings=()
  while [[ ${1-} == *=* ]]; do settings+=("$1") && shift; done
  [[ -e $code ]] || code_folder
  status=0
  said=$(env "${settings[@]}" "$code/scripts/uninstall.sh" "$@" 2>&1) || status=$?
}

# What a folder holds, with each entry's kind and mode.
look() { (cd "$1" && find . -printf '%y %m %p\n' | LC_ALL=C sort); }

expect_same() {  # expect_same WHAT BEFORE AFTER
  [[ $2 == "$3" ]] && return
  echo "FAILED: $1 changed:"
  diff <(echo "$2") <(echo "$3") || true
  echo "The removal said:"
  echo "$said"
  failures=$((failures + 1))
}
expect_status() {  # expect_status STATUS WHAT
  ((status == $1)) && return
  echo "FAILED: $2: the removal ended with status $status, not $1. It said:"
  echo "$said"
  failures=$((failures + 1))
}
expect_said() {  # expect_said TEXT
  [[ $said == *"$1"* ]] && return
  echo "FAILED: the removal did not say “$1”. It said:"
  echo "$said"
  failures=$((failures + 1))
}
expect_unsaid() {  # expect_unsaid TEXT
  [[ $said != *"$1"* ]] && return
  echo "FAILED: the removal said “$1”:"
  echo "$said"
  failures=$((failures + 1))
}

# A system's own /usr/local, empty folders and all, is left as it is by a removal that is not given the DESTDIR of the
# install, or is given another, and the staging root is then removed whole with its own.
removing_with_another_root_touches_nothing() {
  local system=$work/system stage=$work/stage before_system before_stage installed
  mkdir -p "$system/usr/local/"{bin,lib,share/applications} "$stage"
  before_system=$(look "$system") before_stage=$(look "$stage")
  install_game DESTDIR="$stage" "$system/usr/local"
  installed=$(look "$stage")
  for root in "" DESTDIR="$work/elsewhere" DESTDIR="$system"; do
    uninstall ${root:+"$root"} --prefix "$system/usr/local"
    expect_same "the system's root, removing with “$root”" "$before_system" "$(look "$system")"
    expect_same "the staging root, removing with “$root”" "$installed" "$(look "$stage")"
  done
  uninstall DESTDIR="$stage/" --prefix "$system/usr/local"
  expect_status 0 "removing with the install's DESTDIR"
  expect_same "the staging root" "$before_stage" "$(look "$stage")"
}

# A tree that was copied from a staging root into the prefix it names, with its list, is not removed as if it had been
# installed there: the folders that the list names were made in the staging root.
a_copied_install_is_named_and_left_alone() {
  local stage=$work/stage prefix=$work/prefix before
  mkdir -p "$stage"
  install_game DESTDIR="$stage" "$prefix"
  mkdir -p "$prefix"
  cp -a "$stage$prefix/." "$prefix"
  before=$(look "$work")
  uninstall --prefix "$prefix"
  expect_status 1 "removing a copied install"
  expect_same "the copy and the staging root" "$before" "$(look "$work")"
  expect_said "DESTDIR=$stage"
}

# The default prefix and another, each installed, one of them twice, are each removed, with no build to read from.
two_installs_are_each_removed_without_the_build() {
  local before
  mkdir -p "$work/first/bin" "$work/second"
  before=$(look "$work")
  install_game "$work/first"
  install_game "$work/second/deep/prefix"
  install_game "$work/first"
  uninstall --prefix "$work/first"
  expect_status 0 "removing the first install"
  uninstall --prefix "$work/second/deep/prefix"
  expect_status 0 "removing the second install"
  rm -r "$code"
  expect_same "both prefixes" "$before" "$(look "$work")"
  uninstall --prefix "$work/first"
  expect_status 0 "removing what is gone"
  expect_said "nothing was removed"
}

# One folder made, one that something else came into, one that cannot be removed: each is told as it is.
each_folder_is_told_as_it_is() {
  local prefix=$work/prefix
  mkdir -p "$prefix/"{bin,lib,share/applications,share/icons/hicolor/scalable/apps}
  install_game "$prefix"
  uninstall --prefix "$prefix"
  expect_said "Removed 5 files and the folder that the install made."
  expect_unsaid "the 1 folders"

  rm -r "$prefix" && mkdir "$prefix"
  install_game "$prefix"
  touch "$prefix/bin/other"
  uninstall --prefix "$prefix"
  expect_said "This folder holds something else now, so it stays:
  $prefix/bin"
  [[ -e $prefix/bin/other && ! -e $prefix/bin/kelvoran ]] || { echo "FAILED: $prefix/bin is not as it should be" &&
    failures=$((failures + 1)); }

  rm -r "$prefix"
  install_game "$prefix"
  # A folder that the install made, put elsewhere and linked in its place, is not the folder to remove.
  mv "$prefix/share/applications" "$work/applications"
  ln -s "$work/applications" "$prefix/share/applications"
  uninstall --prefix "$prefix"
  expect_status 1 "a folder that could not be removed"
  expect_said "rmdir: failed to remove '$prefix/share/applications': Not a directory"
}

# A folder that is a link now, in the prefix or one that the install made on the way to it, leads elsewhere: nothing is
# removed through it, the removal names it, and the list stays for a removal once it is a folder again. What lies
# beside it goes.
a_folder_replaced_by_a_link_is_not_followed() {
  local elsewhere=$work/elsewhere layout prefix linked how before
  # PREFIX LINKED HOW: the folder under $work that becomes a link to $elsewhere, once it was replaced by one that holds
  # someone else's file named as the game, or moved there whole.
  for layout in "prefix prefix/bin replaced" "second/deep/prefix second/deep moved"; do
    read -r prefix linked how <<<"$layout"
    prefix=$work/$prefix
    install_game "$prefix"
    if [[ $how == replaced ]]; then
      rm -r "${work:?}/$linked"
      mkdir "$elsewhere" && echo "someone else's" >"$elsewhere/kelvoran"
    else
      mv "$work/$linked" "$elsewhere"
    fi
    before=$(look "$elsewhere")
    ln -s "$elsewhere" "$work/$linked"
    uninstall --prefix "$prefix"
    expect_status 1 "removing through $linked, a link"
    expect_same "the folder that $linked links to" "$before" "$(look "$elsewhere")"
    expect_said "A folder on the way to what the install put is a link now: nothing that lies through it was removed, and
where it leads is left as it is:
  $work/$linked"
    if [[ ! -L $work/$linked || ! -f $prefix/lib/kelvoran/installed.txt ]]; then
      echo "FAILED: the link $linked or the list is gone" && failures=$((failures + 1))
    elif [[ $how == replaced && -e $prefix/share/applications/kelvoran.desktop ]]; then
      echo "FAILED: what lies beside $linked is not removed" && failures=$((failures + 1))
    fi
    rm -r "${work:?}/${linked%%/*}" "$elsewhere"
  done
}

# Where lib64 links to lib, both lead to the one list, which is read once.
a_lib64_that_links_to_lib_is_read_once() {
  local prefix=$work/prefix before
  mkdir -p "$prefix/lib"
  ln -s lib "$prefix/lib64"
  before=$(look "$work")
  install_game "$prefix"
  uninstall --prefix "$prefix"
  expect_status 0 "removing beside a lib64 that links to lib"
  expect_same "the prefix" "$before" "$(look "$work")"
  expect_unsaid "No such file"
}

# A list with a line that no install writes is refused whole, and the refusal quotes that line.
a_refused_list_quotes_its_line() {
  local prefix=$work/prefix before line
  install_game "$prefix"
  for line in "file $prefix/../outside" "file /etc/passwd" "folder $prefix/./bin"; do
    cp "$prefix/lib/kelvoran/installed.txt" "$work/list"
    echo "$line" >>"$prefix/lib/kelvoran/installed.txt"
    before=$(look "$work")
    uninstall --prefix "$prefix"
    expect_status 1 "removing with “$line” in the list"
    expect_said "names “$line”, outside $prefix, which no install writes, so nothing was removed."
    expect_same "the prefix, with “$line” in the list" "$before" "$(look "$work")"
    mv "$work/list" "$prefix/lib/kelvoran/installed.txt"
  done
}

# As root, a folder on the way to what is removed that another user can change is refused before anything goes, since
# they could swap a folder in it for a link between the look for links and the removal. A folder with the sticky bit,
# as /tmp, lets each of them move only what is their own, and is gone through.
as_root_a_prefix_that_others_can_change_is_refused() {
  if ((EUID != 0)); then
    echo "Only root removes through folders that others own, so this story is told as root alone."
    exit 77
  fi
  local prefix=$work/prefix before who why
  for who in everyone group owner; do
    install_game "$prefix"
    case $who in
      everyone) chmod o+w "$prefix" && why="anyone can write it" ;;
      group) chgrp nogroup "$prefix" && chmod g+w "$prefix" && why="its group nogroup can write it" ;;
      owner) chown nobody "$prefix" && why="it belongs to nobody" ;;
    esac
    before=$(look "$work")
    uninstall --prefix "$prefix"
    expect_status 1 "removing as root through a prefix that $why"
    expect_said "As root, nothing is removed through a folder that another user can change: $prefix ($why)."
    expect_same "the prefix that $why" "$before" "$(look "$work")"
    rm -r "$prefix"
  done
  before=$(look "$work")
  install_game "$prefix"
  chmod 1777 "$prefix"
  uninstall --prefix "$prefix"
  expect_status 0 "removing as root through a sticky prefix that anyone can write"
  expect_same "the folder that held the sticky prefix" "$before" "$(look "$work")"
}

"$story"
((failures == 0))
