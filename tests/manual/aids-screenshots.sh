#!/usr/bin/env bash
# Pictures of the drawing aids at work in zuhost, each taken from the real window on a
# virtual display: polar tracking with its dotted ray and tooltip, and an endpoint's
# marker, while LINE asks for its next point.
#
#   tests/manual/aids-screenshots.sh OUTDIR [BINDIR]
#
# BINDIR is the build's bin folder (default: build/normal/bin of the repository). Needs
# Xvfb, xdotool and import (imagemagick); uses openbox for title bars when it is there.
# A hand-run tool: CTest does not run it. The cursor is placed by drawing coordinates
# through the view's first scale (40 pixels a unit, the origin at the view's bottom left
# corner) and the window's layout at the project's default font.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 OUTDIR [BINDIR]" >&2
    exit 2
fi
out=$1
bin=${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/normal/bin}
zuhost=$bin/zuhost
for tool in Xvfb xdotool import; do
    command -v "$tool" > /dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done
[[ -x $zuhost ]] || { echo "$0: no zuhost in $bin" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
host_pid=
cleanup() {
    for pid in $host_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display < "$work/display" || { echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
if command -v openbox > /dev/null; then
    openbox > "$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 0.5
fi

# A drawing to work on, then LINE waiting for its second point.
"$zuhost" --profile "$work/profile" --run "POLARANG 45" \
    --run "LINE 2,2 10,2 10,7" --run "" --run "CIRCLE 15,6 3" --run "LINE 4,5" \
    > "$work/host.log" 2>&1 &
host_pid=$!
main=
for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^zuhost$' 2> /dev/null | head -n 1) || true
    [[ -n $main ]] && break
    sleep 0.1
done
[[ -n $main ]] || { echo "$0: zuhost did not open" >&2; exit 1; }
sleep 1.5 # the input runs once the window is on screen
eval "$(xdotool getwindowgeometry --shell "$main")"

# Moves the cursor to a drawing point, plus a pixel offset.
hover() {
    local x y
    x=$(awk -v x="$1" -v X="$X" -v d="$3" 'BEGIN { printf "%d", X - 2 + 40 * x + d }')
    y=$(awk -v y="$2" -v Y="$Y" -v d="$4" 'BEGIN { printf "%d", Y + 511 - 40 * y + d }')
    xdotool mousemove "$((x - 1))" "$y"
    sleep 0.2
    xdotool mousemove "$x" "$y"
}

shot() {
    sleep 0.6 # let the window paint
    import -window "$main" "$out/$1.png"
    echo "$out/$1.png"
}

hover 8 9 3 1
shot aids-polar
hover 10 7 4 3
shot aids-endpoint
