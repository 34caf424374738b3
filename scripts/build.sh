#!/usr/bin/env bash
# build.sh <build-dir> [cmake options...]: configures and builds the whole tree, with as
# many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, else one per processor.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
