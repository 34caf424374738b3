#!/usr/bin/env bash
# run.sh <build-dir> [runs]: builds the units fuzz targets with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) straight from the sources and runs each
# for a fixed number of inputs, starting from the committed corpus. Exits non-zero when
# a target crashes or finds a fault. New inputs go to the build folder, never here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
units=$(cd "$here/../../host/units" && pwd)
out=${1:?usage: run.sh <build-dir> [runs]}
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

library=()
for source in "$units"/*.cpp; do
    object="$out/objects/$(basename "$source" .cpp).o"
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$source" -o "$object" &
    pids+=($!)
    library+=("$object")
done
waitAll

targets=(distance angle roundtrip)
for target in "${targets[@]}"; do
    "$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined "$here/fuzz_$target.cpp" \
        "${library[@]}" -o "$out/fuzz_$target" &
    pids+=($!)
done
waitAll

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
