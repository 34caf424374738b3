#!/usr/bin/env bash
# threads.sh <bench_dsettings> [--host-window]: counts the instructions of the whole
# process, every thread (Qt's thread pool included), under callgrind, for runs that open
# one kind only (`--only KIND N`), and prints per opening: DSETTINGS and the bare dialog
# (the difference between 12 and 6 openings, over 6), the part run off the main thread,
# their ratio, and the first DSETTINGS in the process against a later one (1 opening
# against none, and 2 against 1). With --host-window every run shows the host's main
# window first, as a session does before any command can run.
set -euo pipefail
program=${1:?usage: threads.sh <bench_dsettings> [--host-window]}
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# count <name> <kind> <openings>: runs in the background; the counts land in $out/<name>.
count() {
    local name=$1 kind=$2 openings=$3
    shift 3
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/$name.%p" \
        "$program" --only "$kind" "$openings" "$@" >"$out/$name.stdout" 2>"$out/$name.stderr" &
}
runs=(dsettings6:dsettings:6 dsettings12:dsettings:12 bare6:bare:6 bare12:bare:12
    none0:none:0 dsettings1:dsettings:1 dsettings2:dsettings:2)
# Four at a time: the machine is shared.
for i in "${!runs[@]}"; do
    IFS=: read -r name kind openings <<<"${runs[$i]}"
    count "$name" "$kind" "$openings" "$@"
    if (((i + 1) % 4 == 0)); then wait; fi
done
wait

# totals <name> <all|others>: the instructions of the run's threads; the main thread's
# file ends in -01.
totals() {
    local files=("$out/$1".*-[0-9]*)
    local sum=0
    for f in "${files[@]}"; do
        [[ $2 == others && $f == *-01 ]] && continue
        local n
        n=$(awk '/^(summary|totals):/ { print $2; exit }' "$f")
        sum=$((sum + n))
    done
    echo "$sum"
}
for name in dsettings6 dsettings12 bare6 bare12 none0 dsettings1 dsettings2; do
    if ! ls "$out/$name".*-[0-9]* >/dev/null 2>&1; then
        echo "$name did not run:" >&2
        tail -n 20 "$out/$name.stderr" >&2
        exit 1
    fi
done

perOpening() { echo $((($(totals "$1"12 "$2") - $(totals "$1"6 "$2")) / 6)); }
ds=$(perOpening dsettings all)
bare=$(perOpening bare all)
first=$(($(totals dsettings1 all) - $(totals none0 all)))
warm=$(($(totals dsettings2 all) - $(totals dsettings1 all)))
printf '%-40s %15d instructions (off the main thread %d)\n' "DSETTINGS, per opening" "$ds" \
    "$(perOpening dsettings others)"
printf '%-40s %15d instructions (off the main thread %d)\n' "bare dialog, per opening" "$bare" \
    "$(perOpening bare others)"
printf '%-40s %15d instructions\n' "first DSETTINGS in the process" "$first"
printf '%-40s %15d instructions\n' "second DSETTINGS in the process" "$warm"
awk -v a="$ds" -v b="$bare" 'BEGIN { printf "DSETTINGS / bare dialog, every thread: %.3f\n", a / b }'
awk -v a="$first" -v b="$warm" 'BEGIN { printf "first / second DSETTINGS: %.3f\n", a / b }'
