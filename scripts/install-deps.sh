#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need. Needs root: runs apt-get
# directly as root, through sudo otherwise (and says so).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfribidi-dev libharfbuzz-dev
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libthai-dev
  libegl1 libegl-mesa0 libgl1-mesa-dri
  fonttools fonts-noto-core fonts-noto-ui-core fonts-noto-color-emoji fonts-comfortaa fonts-nanum fonts-mplus
  webp librsvg2-bin sox libsox-fmt-all openssl xvfb xauth libharfbuzz-bin python3-pil python3-numpy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages are present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  echo "install-deps: installing ${#missing[@]} packages needs root; asking sudo"
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and installing them needs root (no sudo found):" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
