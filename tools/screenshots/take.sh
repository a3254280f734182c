#!/bin/sh
# Takes the screenshots of docs/screenshots: the game runs offscreen with each script of this folder.
# Usage: tools/screenshots/take.sh [BUILD_DIR] [OUT_DIR]   (defaults: build/release, docs/screenshots)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/release}
out=${2:-$root/docs/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in "$here"/*.script; do
  name=$(basename "$script" .script)
  # The first line of a script names the system language of its run: "# locale xx_YY".
  locale=$(sed -n '1s/^# locale //p' "$script")
  # A second line "# size WxH" asks for another screen size than the small phone.
  size=$(sed -n '2s/^# size //p' "$script")
  sed "s|\${OUT}|$out|g" "$script" > "$work/$name.script"
  LC_ALL="${locale:-en_US}.UTF-8" "$build/app/quizzaro" --offscreen --size "${size:-540x960}" --seed 4 \
    --now "2026/12/23 10:00:00" --data-dir "$work/$name-data" --script "$work/$name.script"
  echo "$name"
done
