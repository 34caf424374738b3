#!/usr/bin/env bash
# Renders the icon's PNG sizes from zuhost.svg; run after changing the drawing and
# commit the pictures (the build installs them as they are).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" zuhost.svg -o "${size}x${size}/zuhost.png"
done
