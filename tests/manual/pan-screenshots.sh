#!/usr/bin/env bash
# Pictures of a sheet of part drawings open in zuhost (tests/manual/part-sheet.py) while a
# person pans with the middle button and the arrow keys and zooms out with the wheel until
# the parts are a few pixels wide, each taken from the window on a virtual display.
#
#   tests/manual/pan-screenshots.sh OUTDIR [BINDIR]
#
# BINDIR is the build's bin folder (default: build/normal/bin of the repository). Needs
# Xvfb, xdotool, import (imagemagick) and python3-ezdxf; uses openbox for title bars when
# it is there. A hand-run tool: CTest does not run it.
set -euo pipefail

tools=()
source "$(dirname "$0")/virtual-display.sh"

open_drawing part-sheet.py part-sheet.dxf
xdotool windowactivate --sync "$main" 2> /dev/null || true
x=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=//p')
y=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^Y=//p')
at() { xdotool mousemove $((x + $1)) $((y + $2)); }
shot() {
    sleep 0.6
    import -window "$main" "$out/$1.png"
    echo "$out/$1.png"
}
# Zoomed in on a few parts first, the wheel about the middle of the drawing.
at 500 350
for _ in 1 2 3 4 5 6; do xdotool click 4; sleep 0.1; done
shot pan-0-zoomed-in
# The middle button drags the drawing 150 pixels right and 90 up, in small steps.
xdotool mousedown 2
for step in $(seq 1 15); do at $((500 + step * 10)) $((350 - step * 6)); sleep 0.02; done
xdotool mouseup 2
shot pan-1-dragged
# Arrow keys: two to the left, one down.
at 200 600
xdotool key Left Left Down
shot pan-2-arrows
# Out with the wheel until each part spans a few pixels.
at 500 350
for _ in $(seq 1 14); do xdotool click 5; sleep 0.1; done
shot pan-3-zoomed-out
for _ in $(seq 1 8); do xdotool click 5; sleep 0.1; done
shot pan-4-far-out
xdotool key Right Right Up
shot pan-5-far-out-panned
xdotool key ctrl+q
