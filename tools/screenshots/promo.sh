#!/bin/sh
# Takes the screenshots that need the maker's server: the promotion strip over the alternate success
# panel and both forms of the update notice, with tools/promo/promo_server.py standing in for the
# server on 127.0.0.1 (demo sibling apps, and a manifest asking this version to update).
# Usage: tools/screenshots/promo.sh [BUILD_DIR] [OUT_DIR]   (defaults: build/release, docs/screenshots)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/release}
out=${2:-$root/docs/screenshots}
exe="$build/app/quizzaro"
mkdir -p "$out"
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server"; rm -rf "$work"' EXIT
# The manifest names this build's version code: the tenths of its version number.
code=$("$exe" --version | awk '{ printf "%d", int(1 + 100 * $2) / 10 }')

# serve FORM: starts the server with an update notice of FORM (dismissible or blocking).
serve() {
  [ -n "$server" ] && kill "$server" && wait "$server" 2>/dev/null || true
  mkfifo "$work/port-$1"
  /usr/bin/python3 "$root/tools/promo/promo_server.py" "$build/assets/fonts" "$work/site-$1" \
    --update "$1" --version "$code" > "$work/port-$1" &
  server=$!
  port=$(head -n 1 "$work/port-$1")
}

# shot NAME SIZE SCRIPT: one run of the game against the server.
shot() {
  printf '%s\n' "$3" > "$work/$1.script"
  LC_ALL=en_US.UTF-8 "$exe" --offscreen --size "$2" --seed 4 --now "2026/12/23 10:00:00" \
    --data-dir "$work/$1-data" --promo-url "http://127.0.0.1:$port/promo" --update-url "http://127.0.0.1:$port" \
    --script "$work/$1.script"
  echo "$1"
}

serve dismissible
shot update-notice 1080x1920 "wait 6
screenshot $out/update-notice.png"
# The notice dismissed, a level passed: the strip of sibling apps over the success panel.
shot promo-strip 540x960 'set Date string "2026/12/23 09:00:00"
await-promo
wait 6
tap Canvas/UpdatePanel/UpdateAndLaterBtn/Later
wait 1
tap Canvas/PlayBtn/Button
wait 3
answer right
wait 2
answer right
wait 2
answer right
wait 3
screenshot '"$out"'/promo-strip.png'
serve blocking
shot update-notice-blocking 1080x1920 "wait 6
screenshot $out/update-notice-blocking.png"
