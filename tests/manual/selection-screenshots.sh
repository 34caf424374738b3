#!/usr/bin/env bash
# Pictures of choosing objects with the mouse in zuhost, from the real window on a virtual
# display: a window and a crossing while they are dragged, and a circle's grip dragged onto
# an endpoint, the chosen objects dashed with their grips.
#
#   tests/manual/selection-screenshots.sh OUTDIR [BINDIR]
#
# As aids-screenshots.sh: Xvfb, xdotool and import; the cursor placed by drawing
# coordinates (virtual-display.sh's hover).
set -euo pipefail

tools=()
source "$(dirname "$0")/virtual-display.sh"

"$zuhost" --profile "$work/profile" --run "GRIDMODE 0" \
    --run "LINE 2,2 8,2" --run "" --run "LINE 3,4 12,6" --run "" --run "CIRCLE 16,6 2" \
    --run "LINE 18,1 21,3" --run "" > "$work/host.log" 2>&1 &
host_pid=$!
main=$(main_window)
[[ -n $main ]] || { echo "$0: zuhost did not open" >&2; exit 1; }
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$main")"

shot() {
    sleep 0.6
    import -window "$main" "$out/$1.png"
    echo "$out/$1.png"
}

hover 1 1 0 0
xdotool mousedown 1
hover 5 3 0 0
hover 10 5 0 0
shot selection-window
xdotool mouseup 1
hover 14 9 0 0
xdotool mousedown 1
hover 12 7 0 0
hover 10 5 0 0
shot selection-crossing
xdotool mouseup 1
hover 16 4.03 0 0 # on the circle: drawn bold, then chosen
xdotool click 1
hover 18 6 0 0 # the quadrant's grip, picked up
xdotool click 1
hover 17.5 1.5 0 0
hover 18.05 1.05 0 0
shot selection-grip
xdotool key Escape
sleep 0.3
xdotool key Escape
