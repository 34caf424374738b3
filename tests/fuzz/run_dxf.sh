#!/usr/bin/env bash
# run_dxf.sh <build-dir> [runs]: builds the drawing-file reader's fuzz target with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) from the drawing sources and
# runs it for a fixed number of inputs from the committed corpus. Each input goes through
# a file, as the reader takes it, so the run is shorter than the units targets' runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:?usage: run_dxf.sh <build-dir> [runs]}
runs=${2:-20000}
cxx=${ZU_FUZZ_CXX:-clang++}
mkdir -p "$out/objects-dxf"

read -r -a qt <<<"$(pkg-config --cflags Qt6Gui dxflib)"
read -r -a libs <<<"$(pkg-config --libs Qt6Gui dxflib)"
flags=(-std=c++17 -O1 -g -fPIC -fno-omit-frame-pointer -fno-sanitize-recover=undefined
       "${qt[@]}" -I"$root/drafting" -I"$root/drafting/dxf" -I"$root/tests/drafting")

pids=()
objects=()
for source in "$root"/drafting/*.cpp "$root"/drafting/dxf/*.cpp; do
    object="$out/objects-dxf/$(basename "$source" .cpp).o"
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$source" -o "$object" &
    pids+=($!)
    objects+=("$object")
done
for pid in "${pids[@]}"; do wait "$pid"; done
"$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined "$here/fuzz_dxf.cpp" "${objects[@]}" \
    "${libs[@]}" -o "$out/fuzz_dxf"

found="$out/corpus-dxf"
mkdir -p "$found"
echo "fuzz_dxf: $runs inputs"
(cd "$out" && QT_QPA_PLATFORM=offscreen "./fuzz_dxf" -runs="$runs" -seed=1 -max_len=4096 \
    -print_final_stats=1 "$found" "$here/corpus/dxf" 2>"$out/fuzz_dxf.log") \
    || { tail -n 40 "$out/fuzz_dxf.log"; echo "fuzz_dxf failed"; exit 1; }
