#!/usr/bin/env bash
# scripts/uninstall.sh [--prefix FOLDER]
# Removes the install of the game under FOLDER (/usr/local where none is given): the files that the install put there,
# then the folders that it made, where nothing else has come into them, which leaves the prefix as it was. The install
# keeps its list there, in lib/kelvoran/installed.txt (cmake/install_folders.cmake), so the build is not needed. After an
# install with DESTDIR, give the same DESTDIR; under /usr/local run it as root, or through sudo. As root, it removes
# nothing through a folder that another user can change.
set -euo pipefail

usage() {
  printf '%s\n' "用法：[DESTDIR=文件夹] scripts/uninstall.sh [--prefix 文件夹]" \
    "usage: [DESTDIR=FOLDER] scripts/uninstall.sh [--prefix FOLDER]" >&2
  exit 2
}
prefix=/usr/local
while (($#)); do
  case $1 in
    --prefix) (($# >= 2)) || usage; prefix=$2 && shift 2 ;;
    --prefix=*) prefix=${1#--prefix=} && shift ;;
    *) usage ;;
  esac
done
[[ -n $prefix ]] || usage

# The root and the prefix as the install's list gives them: absolute, with no trailing slash, and / for no DESTDIR.
prefix=$(realpath -ms -- "$prefix") root=
[[ -n ${DESTDIR-} ]] && root=$(realpath -ms -- "$DESTDIR")
[[ $root == / ]] && root=
named_root=${root:-/} base=$root${prefix%/}
# The command again, as it must be given through sudo, which leaves out DESTDIR unless it is given after it.
printf -v again '%q ' "$0" --prefix "$prefix"
[[ -n $root ]] && printf -v again 'DESTDIR=%q %s' "$root" "$again"
again=${again% }

# How many, in English: "1 file", "2 files".
many() { if (($1 == 1)); then echo "1 $2"; else echo "$1 $2s"; fi; }

# is_within PATH FOLDER: PATH lies in FOLDER.
is_within() { [[ $1 == "${2%/}"/* ]]; }

# through_link PATH FOLDER: says the first of the folders between FOLDER and PATH that is a link, where one is. A file
# or a folder reached through it is not where the install put it, and may be anyone's.
through_link() {
  local folder=${2%/} rest=${1#"${2%/}"/}
  while [[ $rest == */* ]]; do
    folder+=/${rest%%/*} rest=${rest#*/}
    if [[ -L $folder ]]; then
      echo "$folder"
      return 0
    fi
  done
  return 1
}

# Each list once, as the first name that reaches it gives it: where lib64 links to lib, both name the same.
shopt -s nullglob
lists=()
declare -A seen=()
for list in "$base"/lib*/kelvoran/installed.txt "$base"/lib/*/kelvoran/installed.txt; do
  same=$(realpath -e -- "$list") || continue
  [[ -v seen[$same] ]] && continue
  seen[$same]=1 lists+=("$list")
done
shopt -u nullglob
if ((${#lists[@]} == 0)); then
  echo "$base 里没有安装本游戏（没有 $base/lib/kelvoran/installed.txt），什么也没有删除。"
  echo "The game is not installed in $base (there is no $base/lib/kelvoran/installed.txt), so nothing was removed."
  echo "用 --prefix 安装的，删除时给同样的 --prefix；用 DESTDIR 安装的，给同样的 DESTDIR，通过 sudo 时写在 sudo 之后："
  echo "sudo DESTDIR=文件夹 $0。"
  echo "After an install with --prefix, give the same --prefix; after one with DESTDIR, the same DESTDIR, which goes"
  echo "after sudo where it is used: sudo DESTDIR=FOLDER $0."
  exit 0
fi

# The steps of one removal share its variables, declared in remove_install: each reads what the ones before it found.

# read_list: the lines of $list, refused where they are not what an install writes there, or where it wrote them for
# another root or prefix.
read_list() {
  mapfile -t lines <"$list"
  if [[ ${lines[0]-} != "root /"* || ${lines[1]-} != "prefix /"* ]]; then
    {
      echo "$list 不是安装时写下的列表，什么也没有删除。"
      echo "$list is not the list that an install writes, so nothing was removed."
    } >&2
    exit 1
  fi
  local listed_root=${lines[0]#root } listed_prefix=${lines[1]#prefix }
  # A list that was moved or copied with the files names folders that were made elsewhere: none of them is taken.
  if [[ $listed_root != "$named_root" || $listed_prefix != "$prefix" ]]; then
    local install_zh="--prefix $listed_prefix" install_en="--prefix $listed_prefix"
    [[ $listed_root != / ]] && install_zh+="、DESTDIR=$listed_root" install_en+=" and DESTDIR=$listed_root"
    {
      echo "$list 是安装到 $listed_root 里的 $listed_prefix 时写下的，而这次删除的是 $named_root 里的 $prefix，"
      echo "所以什么也没有删除：这里的文件是搬过来或复制过来的。删除那次安装，要给同样的 $install_zh；"
      echo "这里的文件要自己删除，它们列在 $list 里。"
      echo "$list was written by an install into $listed_prefix under the root $listed_root, and this removal is of"
      echo "$prefix under $named_root, so nothing was removed: these files were moved or copied here. That install is"
      echo "removed with the same $install_en; the files here, listed in $list, are yours to remove."
    } >&2
    exit 1
  fi
}

# place_lines: each line of the list as inside the prefix or a folder on the way to it; the list is refused whole for a
# line that is neither.
place_lines() {
  local line path
  for line in "${lines[@]:2}"; do
    path=${line#* }
    # A path that climbs out of a folder, or stays in it, names no file or folder that an install put.
    if [[ $path == *"/../"* || $path == */.. || $path == *"/./"* || $path == */. ]]; then
      :
    elif [[ $line == "file "* || $line == "folder "* ]] && is_within "$path" "$prefix"; then
      inside+=("$line")
      continue
    elif [[ $line == "folder "* ]] && { [[ $path == "$prefix" ]] || is_within "$prefix" "$path"; }; then
      above+=("$path")
      continue
    fi
    {
      echo "$list 里的“$line”不在 $prefix 里，不是安装时写下的，什么也没有删除。"
      echo "$list names “$line”, outside $prefix, which no install writes, so nothing was removed."
    } >&2
    exit 1
  done
}

# note_link LINK: a link that what lies through it is not removed for, named once.
note_link() {
  [[ -v named[$1] ]] || linked+=("$1")
  named[$1]=1
}

# sort_out: the files and folders under the root that are to go, and the links that what lies through them stays for.
sort_out() {
  local folder path line link
  # The folders on the way to the prefix that were there before the install, it went through as they are, links or
  # not; of those that it made, one that has become a link since is followed no more, and neither is one below the
  # prefix.
  local chain=
  for folder in "${above[@]}"; do
    [[ -L $root$folder ]] || continue
    if [[ -z $chain ]] || is_within "$chain" "$root$folder"; then chain=$root$folder; fi
  done
  for path in "${above[@]}"; do
    if [[ -n $chain ]] && { [[ $root$path == "$chain" ]] || is_within "$root$path" "$chain"; }; then
      note_link "$chain"
    else
      folders+=("$root$path")
    fi
  done
  for line in "${inside[@]}"; do
    path=$root${line#* }
    if [[ -n $chain ]]; then
      note_link "$chain"
    elif link=$(through_link "$path" "$base"); then
      note_link "$link"
    elif [[ $line == "file "* ]]; then
      files+=("$path")
    else
      folders+=("$path")
    fi
  done
  # The list stays as long as anything that it names is left for a link, so that the removal can be run again once the
  # link is gone.
  gone=("${files[@]}")
  ((${#linked[@]})) || gone+=("$list")
}

# open_to_others FOLDER: says who besides root can change what is in FOLDER, where anyone can. In a folder with the
# sticky bit, as /tmp, each can move or remove only what is their own.
open_to_others() {
  local owner group mode owner_name group_name
  read -r owner group mode owner_name group_name < <(stat -Lc '%u %g %a %U %G' -- "$1")
  mode=$((8#$mode))
  if ((owner != 0)); then
    echo "它属于 $owner_name|it belongs to $owner_name"
  elif ((mode & 8#1000)); then
    return 1
  elif ((mode & 8#2)); then
    echo "所有人都可以写它|anyone can write it"
  elif ((mode & 8#20 && group != 0)); then
    echo "组 $group_name 可以写它|its group $group_name can write it"
  else
    return 1
  fi
}

# refuse_open_folders: as root, nothing is removed where a folder on the way to it can be changed by someone else, who
# could swap a folder beneath it for a link between the look for links and the removal, and so have root remove what
# the link leads to. The folders that hold each path are looked at as they are reached, through any link on the way.
refuse_open_folders() {
  ((EUID == 0)) || return 0
  local path start reached why
  local -A looked=()
  for path in "${gone[@]}" "${folders[@]}"; do
    # From what holds the path's own folder up, along the path as it is named and as it leads: a path may be swapped
    # where only its own folder can be written, but rm and rmdir take the link itself, and nothing through it.
    for start in "$(dirname -- "$path")" "$(realpath -m -- "$(dirname -- "$path")")"; do
      reached=$start
      while [[ $reached != / ]]; do
        reached=$(dirname -- "$reached")
        [[ -v looked[$reached] ]] && continue
        looked[$reached]=1
        [[ -e $reached ]] || continue
        why=$(open_to_others "$reached") || continue
        {
          echo "以 root 删除时，通往要删除的东西的路上不能有别的用户可以改动的文件夹：$reached（${why%|*}）。"
          echo "他们可以在检查符号链接和删除之间，把里面的文件夹换成链接，让 root 删掉链接指向的东西，"
          echo "所以什么也没有删除。请以那个用户删除，或者先让这个文件夹只有 root 可以改动。"
          echo "As root, nothing is removed through a folder that another user can change: $reached (${why#*|})."
          echo "They could swap a folder in it for a link between the look for links and the removal, and have root"
          echo "remove where it leads, so nothing was removed. Remove it as that user, or make the folder root's alone"
          echo "first."
        } >&2
        exit 1
      done
    done
  done
}

# refuse_unwritable: nothing is removed before it is clear that everything can be.
refuse_unwritable() {
  local path
  for path in "${gone[@]}" "${folders[@]}"; do
    if [[ -e $path || -L $path ]] && [[ ! -w $(dirname "$path") ]]; then
      {
        echo "没有权限删除 $path：请以 root 运行，或者 sudo $again。"
        echo "No permission to remove $path: run this as root, or sudo $again."
      } >&2
      exit 1
    fi
  done
}

# remove_files: the files, and the list where nothing is left for a link.
remove_files() {
  local file
  for file in "${gone[@]}"; do
    [[ -e $file || -L $file ]] || continue
    rm -f -- "$file"
    removed=$((removed + 1))
  done
}

# remove_folders: the deepest first, so that each folder is empty by the time that it comes; rmdir leaves one that is
# not, and any other reason why it could not take one is told in its own words.
remove_folders() {
  local folder said
  mapfile -t folders < <(printf '%s\n' "${folders[@]}" | LC_ALL=C sort -ru)
  for folder in "${folders[@]}"; do
    [[ -n $folder && (-e $folder || -L $folder) ]] || continue
    if said=$(LC_ALL=C rmdir -- "$folder" 2>&1); then
      emptied=$((emptied + 1))
    elif [[ $said == *"Directory not empty" ]]; then
      kept+=("$folder")
    else
      failed+=("$said")
    fi
  done
}

# report: what was removed and what stays, and why; the removal ends here where a folder could not be removed.
report() {
  if ((emptied)); then
    echo "删除了 $removed 个文件和安装时建的 $emptied 个文件夹。"
    if ((emptied == 1)); then
      echo "Removed $(many "$removed" file) and the folder that the install made."
    else
      echo "Removed $(many "$removed" file) and the $emptied folders that the install made."
    fi
  else
    echo "删除了 $removed 个文件。"
    echo "Removed $(many "$removed" file)."
  fi
  if ((${#kept[@]} == 1)); then
    echo "这个文件夹里有了别的东西，所以留着："
    echo "This folder holds something else now, so it stays:"
  elif ((${#kept[@]})); then
    echo "这些文件夹里有了别的东西，所以留着："
    echo "These folders hold something else now, so they stay:"
  fi
  ((${#kept[@]} == 0)) || printf '  %s\n' "${kept[@]}"
  if ((${#linked[@]})); then
    {
      echo "通往安装的文件的路上，有文件夹换成了符号链接：经过它的文件和文件夹都没有删除，链接指向的地方也没有动："
      echo "A folder on the way to what the install put is a link now: nothing that lies through it was removed, and"
      echo "where it leads is left as it is:"
      printf '  %s\n' "${linked[@]}"
    } >&2
  fi
  if ((${#failed[@]})); then
    {
      if ((${#failed[@]} == 1)); then
        echo "安装时建的这个文件夹没能删掉，rmdir 这样说："
        echo "A folder that the install made could not be removed; rmdir says:"
      else
        echo "安装时建的这些文件夹没能删掉，rmdir 这样说："
        echo "These folders that the install made could not be removed; rmdir says:"
      fi
      printf '  %s\n' "${failed[@]}"
    } >&2
    exit 1
  fi
}

# remove_install LIST LINKS: removes the install that LIST names and says what it did, or ends the script where nothing
# may be removed; each link that something was left for is added to the array named LINKS.
remove_install() {
  local list=$1 lines=() inside=() above=() files=() folders=() gone=() linked=() kept=() failed=()
  local removed=0 emptied=0
  local -A named=()
  local -n links=$2
  read_list
  place_lines
  sort_out
  refuse_open_folders
  refuse_unwritable
  remove_files
  remove_folders
  report
  links+=("${linked[@]}")
}

# What is left for links makes the removal end with 1, so that it can be run again once they are gone.
left_for=()
for list in "${lists[@]}"; do remove_install "$list" left_for; done
((${#left_for[@]} == 0)) || exit 1
