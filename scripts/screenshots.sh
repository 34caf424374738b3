#!/usr/bin/env bash
# screenshots.sh: builds into build/normal/ and takes the README's pictures again, the
# dialogs' and the drawing aids', into docs/screenshots/, from the real zuhost on a virtual
# display, and the help's pictures of the dialog in each language (help/images/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build/normal"
rm -rf "$here/docs/screenshots"
"$here/tests/manual/screenshots.sh" "$here/docs/screenshots" "$here/build/normal/bin"
"$here/tests/manual/aids-screenshots.sh" "$here/docs/screenshots" "$here/build/normal/bin"
# The help's pictures of the dialog, in each language the help is written in, each also at
# twice the size (name@2x.png) for the help browser on a 2x screen.
twice=$(mktemp -d)
trap 'rm -rf "$twice"' EXIT
for language in en de; do
    rm -rf "$here/help/images/$language"
    LANGUAGE=$language QT_QPA_PLATFORM=offscreen "$here/build/normal/bin/dynamicgallery" \
        --save "$here/help/images/$language"
    LANGUAGE=$language QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 \
        "$here/build/normal/bin/dynamicgallery" --save "$twice/$language"
    for picture in "$twice/$language"/*.png; do
        name=$(basename "$picture" .png)
        mv "$picture" "$here/help/images/$language/$name@2x.png"
    done
done
