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
"$here/tests/manual/drawing-screenshot.sh" "$here/docs/screenshots" "$here/build/normal/bin"
"$here/tests/manual/edit-screenshots.sh" "$here/docs/screenshots" "$here/build/normal/bin"
"$here/tests/manual/selection-screenshots.sh" "$here/docs/screenshots" "$here/build/normal/bin"
# The help's pictures of the dialog, in each language the help is written in.
"$here/tests/manual/help-screenshots.sh" "$here/help/images" "$here/build/normal/bin"
