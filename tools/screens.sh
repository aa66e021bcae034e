#!/usr/bin/env bash
# Usage: screens.sh [FOLDER [WxH...]]
# Plays the tours of tools/screens at several shapes of screen and writes their pictures, by default in build/screens:
# FOLDER/WxH/NAME.png, and one labelled sheet for each tour and shape. A tour that names "# saves: NAME" starts
# from tests/play/NAME.saves. A step that fails is reported and the tour goes on.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
out=$(realpath -m "${1:-$root/build/screens}")
shift $(($# > 0 ? 1 : 0))
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1024x768 1280x720 1680x720 2400x1080)
cd "$root"
source tools/setup.sh
build release build playtest baked_content >&2

for tour in tools/screens/*.play; do
  name=$(basename "$tour" .play)
  saves=$(sed -n 's/^# saves: *//p' "$tour")
  for size in "${sizes[@]}"; do
    (
      shots="$out/$size"
      data=$(mktemp -d)
      trap 'rm -rf "$data"' EXIT
      [[ -z $saves ]] || cp "tests/play/$saves.saves"/* "$data"
      mkdir -p "$shots"
      cd "$shots"
      nice "$root/build/playtest" --data-dir "$data" --size "$size" <"$root/$tour" |
        grep -n '"ok":false' | sed "s|^|$name $size: line |" >&2 || true
      pictures=$(grep -o '^shot .*' "$root/$tour" | cut -d' ' -f2 | while read -r shot; do [[ ! -f $shot ]] || echo "$shot"; done)
      [[ -z $pictures ]] || montage -label '%t' -pointsize 24 $pictures -tile 3x -geometry 640x+4+4 "../${name}_$size.jpg"
      echo "$out/${name}_$size.jpg"
    ) &
  done
  wait
done
