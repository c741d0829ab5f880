#!/usr/bin/env bash
# scripts/uninstall.sh  removes what `cmake --install build/release` installed (listed in build/release/
# install_manifest.txt), then the folders that the installs made (build/release/install_folders.txt) where nothing else
# has come into them, which leaves the prefix as it was. Under /usr/local it is run as root, or through sudo; after an
# install with DESTDIR, with the same DESTDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
manifest=build/release/install_manifest.txt record=build/release/install_folders.txt

if [[ ! -f $manifest ]]; then
  echo "没有安装过，或者已经删除了：没有 $manifest。"
  echo "Nothing is installed, or it was removed already: there is no $manifest."
  exit 0
fi
# cmake writes the manifest without a newline at its end, and without DESTDIR, which is given again here.
mapfile -t files <"$manifest"
folders=()
[[ -f $record ]] && mapfile -t folders < <(grep -v '^$' "$record" | LC_ALL=C sort -r)
files=("${files[@]/#/${DESTDIR-}}") folders=("${folders[@]/#/${DESTDIR-}}")

# Nothing is removed before it is clear that everything can be.
for file in "${files[@]}"; do
  if [[ -e $file || -L $file ]] && [[ ! -w $(dirname "$file") ]]; then
    echo "没有权限删除 $file：请以 root 运行，或者 sudo $0。" >&2
    echo "No permission to remove $file: run this as root, or sudo $0." >&2
    exit 1
  fi
done

removed=0
for file in "${files[@]}"; do
  [[ -e $file || -L $file ]] || continue
  rm -f -- "$file"
  removed=$((removed + 1))
done
# The deepest first, so that each folder is empty by the time that it comes; rmdir leaves one that is not.
emptied=0 kept=()
for folder in "${folders[@]}"; do
  [[ -d $folder ]] || continue
  if rmdir -- "$folder" 2>/dev/null; then emptied=$((emptied + 1)); else kept+=("$folder"); fi
done
rm -f "$manifest" "$record"

echo "删除了 $removed 个文件和安装时建的 $emptied 个文件夹。"
echo "Removed $removed files and the $emptied folders that the install made."
if ((${#kept[@]})); then
  echo "这些文件夹里有了别的东西，所以留着："
  echo "These folders hold something else now, so they stay:"
  printf '  %s\n' "${kept[@]}"
fi
