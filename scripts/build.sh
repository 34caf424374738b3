#!/usr/bin/env bash
# build.sh <build-dir> [cmake options...]: configures and builds the whole tree, with as
# many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, else one per processor.
# Line tables only, their sections compressed: backtraces still name every function and
# line, and a tree takes a few hundred megabytes instead of gigabytes (CI machines may
# have little disk).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
compress=-Wl,--compress-debug-sections=zlib
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="$compress" -DCMAKE_SHARED_LINKER_FLAGS="$compress" \
    -DCMAKE_MODULE_LINKER_FLAGS="$compress" "$@" >/dev/null
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
