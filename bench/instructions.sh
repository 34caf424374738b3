#!/usr/bin/env bash
# instructions.sh <benchmark> [args...]: runs a benchmark under callgrind, collecting
# only inside its measured functions (named bench_*, each called as often as the
# others), and prints the instructions each took in all and the ratio of the first to
# each other one. Instruction counts repeat
# from run to run and from machine to machine far better than times.
set -euo pipefail
program=${1:?usage: instructions.sh <benchmark> [args...]}
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A benchmark exits 1 when it missed a goal by its times; only a status above that is
# a failure to run.
status=0
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" --collect-atstart=no \
    --toggle-collect='bench_*' "$program" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
if ((status > 1)); then
    tail -n 20 "$out/stderr"
    exit 1
fi
callgrind_annotate --inclusive=yes --threshold=100 "$out/callgrind.out" 2>/dev/null \
    | awk '$3 ~ /:bench_[a-z_0-9]+$/ {
          gsub(",", "", $1)
          name = substr($3, index($3, ":") + 1)
          if (!(name in count)) { order[++n] = name; count[name] = $1 }
      }
      END {
          for (i = 1; i <= n; ++i) printf "%-24s %15d instructions\n", order[i], count[order[i]]
          for (i = 2; i <= n; ++i)
              printf "%s / %s: %.3f\n", order[1], order[i], count[order[1]] / count[order[i]]
      }'
