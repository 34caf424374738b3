#!/usr/bin/env bash
# screenshots.sh: builds into build/normal/ and takes the README's pictures again, into
# docs/screenshots/, from the real zuhost on a virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build/normal"
rm -rf "$here/docs/screenshots"
"$here/tests/manual/screenshots.sh" "$here/docs/screenshots" "$here/build/normal/bin"
