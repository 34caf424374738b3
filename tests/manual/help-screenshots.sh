#!/usr/bin/env bash
# The help's pictures of the Drafting Settings dialog, every page and the Dynamic Input
# page's three settings dialogs, in each language the help is written in: taken on a
# virtual display, so that the dialogs look as in zuhost (their buttons' icons included),
# each at its own size (NAME.png) and at twice the size for a 2x screen (NAME@2x.png).
#
#   tests/manual/help-screenshots.sh HELPIMAGEDIR [BINDIR]
#
# HELPIMAGEDIR gets a folder per language (help/images of the repository, say). BINDIR is
# the build's bin folder (default: build/normal/bin of the repository). Needs Xvfb.
# A hand-run tool: CTest does not run it.
set -euo pipefail

tools=()
source "$(dirname "$0")/virtual-display.sh"
gallery=$(dirname "$zuhost")/dynamicgallery
[[ -x $gallery ]] || { echo "$0: no dynamicgallery beside zuhost" >&2; exit 1; }

for language in en de; do
    rm -rf "${out:?}/$language"
    LANGUAGE=$language QT_QPA_PLATFORM=xcb "$gallery" --save "$out/$language"
    LANGUAGE=$language QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$gallery" --save "$work/$language"
    for picture in "$work/$language"/*.png; do
        mv "$picture" "$out/$language/$(basename "$picture" .png)@2x.png"
    done
    echo "$out/$language"
done
