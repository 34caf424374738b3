#!/usr/bin/env bash
# Installs what the build needs on Debian 12, as root or through sudo.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
          qt6-documentation-tools qt6-translations-l10n libgl-dev libboost-dev libdxflib-dev
          python3-ezdxf python3-matplotlib xvfb xauth openbox xdotool x11-utils imagemagick clang libclang-rt-14-dev
          locales dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
