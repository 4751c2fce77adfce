#!/usr/bin/env bash
# deps.sh -- installs the Debian packages that building, running and testing the disk need.
# Idempotent: it asks apt only when a package is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  libsdl1.2-dev libsdl-mixer1.2-dev libsdl-image1.2-dev libmikmod-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  # content generators
  libpng-dev libfreetype-dev fonts-dejavu-core
  # running without a display, and the tests
  xvfb xauth xdotool x11-apps imagemagick libx11-dev libxcomposite-dev
  googletest libgtest-dev
  libopenmpt-dev openmpt123 sox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
