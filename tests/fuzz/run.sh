#!/usr/bin/env bash
# run.sh <build-dir> [runs]: builds the fuzz targets of the units and of the profile
# readers with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) straight
# from the sources and runs each for a fixed number of inputs, starting from the
# committed corpus. Exits non-zero when a target crashes or finds a fault. New inputs go
# to the build folder, never here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
units=$(cd "$here/../../host/units" && pwd)
host=$(cd "$here/../../host" && pwd)
out=$(realpath -m "${1:?usage: run.sh <build-dir> [runs]}") # the targets run from other folders
runs=${2:-50000}
cxx=${ZU_FUZZ_CXX:-clang++}
mkdir -p "$out/objects"

flags=(-std=c++17 -O1 -g -fno-omit-frame-pointer -fno-sanitize-recover=undefined -I"$units")
# Compiles in parallel; a failed compile fails the run.
pids=()
waitAll() {
    for pid in "${pids[@]}"; do wait "$pid"; done
    pids=()
}

# The profile readers are Qt code: the host's own sources over the system's QtCore.
qt=(-fPIC -I"$host" -I"$host/src" $(pkg-config --cflags Qt6Core))
qtLibs=($(pkg-config --libs Qt6Core))

compile() { # compile <object list name> <extra flags...> -- <sources...>
    local -n objects=$1
    shift
    local extra=()
    while [[ $1 != -- ]]; do extra+=("$1"); shift; done
    shift
    for source in "$@"; do
        object="$out/objects/$(basename "$source" .cpp).o"
        "$cxx" "${flags[@]}" "${extra[@]}" -fsanitize=fuzzer-no-link,address,undefined \
            -c "$source" -o "$object" &
        pids+=($!)
        objects+=("$object")
    done
}
library=()
profile=()
compile library -- "$units"/*.cpp
compile profile "${qt[@]}" -- "$host/src/SysVarStore.cpp" "$host/src/RegistryStore.cpp" \
    "$host/src/ProfileFile.cpp"
waitAll

link() { # link <target> <objects and flags...>
    local target=$1
    shift
    "$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined "$here/fuzz_$target.cpp" "$@" \
        -o "$out/fuzz_$target" &
    pids+=($!)
}
for target in distance angle roundtrip; do
    link "$target" "${library[@]}"
done
link profile "${qt[@]}" "${profile[@]}" "${qtLibs[@]}"
waitAll

targets=(distance angle roundtrip profile)

for target in "${targets[@]}"; do
    found="$out/corpus-$target"
    mkdir -p "$found"
    echo "fuzz_$target: $runs inputs"
    (cd "$out" && "./fuzz_$target" -runs="$runs" -seed=1 -max_len=256 -print_final_stats=1 \
        "$found" "$here/corpus/$target" 2>"$out/fuzz_$target.log") \
        || { tail -n 40 "$out/fuzz_$target.log"; echo "fuzz_$target failed"; exit 1; }
done
# The drawing-file reader: a target of its own, built from the drawing sources.
"$here/run_dxf.sh" "$out"
echo "fuzz: ${#targets[@]} passed, 0 failed"
