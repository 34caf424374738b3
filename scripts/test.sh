#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build,
# and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"

jobs=$(nproc)
"$here/scripts/build.sh" "$here/build/normal"
(cd "$here/build/normal" && ctest --output-on-failure --parallel "$jobs" --timeout 600)

# The fuzz targets of the unit readers and of the profile readers, a fixed number of
# inputs each from the committed corpus.
"$here/tests/fuzz/run.sh" "$here/build/fuzz"

# Optimised a little, with line tables only: it builds in about half the time, and the
# sanitizers' reports still name every function and line.
"$here/scripts/build.sh" "$here/build/sanitize" -DZU_SANITIZE=ON -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="-O1 -g1"
(cd "$here/build/sanitize" && ctest --output-on-failure --parallel "$jobs" --timeout 900)
