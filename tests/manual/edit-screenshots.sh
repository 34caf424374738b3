#!/usr/bin/env bash
# A picture of an edit with the drawing aids at work in zuhost, taken from the real window
# on a virtual display: COPY of a circle from its centre, the second point snapped to the
# corner of a rectangle while polar tracking shows its ray.
#
#   tests/manual/edit-screenshots.sh OUTDIR [BINDIR]
#
# BINDIR is the build's bin folder (default: build/normal/bin of the repository). Needs
# Xvfb, xdotool and import (imagemagick); uses openbox for title bars when it is there.
# A hand-run tool: CTest does not run it. The cursor is placed by drawing coordinates
# through the view's first scale (40 pixels a unit, the origin at the view's bottom left
# corner), as aids-screenshots.sh places it.
set -euo pipefail

tools=()
source "$(dirname "$0")/virtual-display.sh"

# A rectangle, a circle, then COPY of the circle waiting for its second point.
"$zuhost" --profile "$work/profile" --run "POLARANG 45" --run "OSMODE 5" \
    --run "RECTANG 9,2 15,7" --run "CIRCLE 4,4 1.5" --run "COPY 4,5.5" --run "" --run "4,4" \
    > "$work/host.log" 2>&1 &
host_pid=$!
main=$(main_window)
[[ -n $main ]] || { echo "$0: zuhost did not open" >&2; exit 1; }
sleep 1.5 # the input runs once the window is on screen
eval "$(xdotool getwindowgeometry --shell "$main")"

hover 9 7 3 2
sleep 0.6 # let the window paint
import -window "$main" "$out/edit-copy.png"
echo "$out/edit-copy.png"
