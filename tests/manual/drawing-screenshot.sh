#!/usr/bin/env bash
# A picture of a real drawing open in zuhost, taken from the window on a virtual display:
# a floor plan with blocks, texts and layers that python3-ezdxf writes
# (tests/manual/floor-plan.py).
#
#   tests/manual/drawing-screenshot.sh OUTDIR [BINDIR]
#
# BINDIR is the build's bin folder (default: build/normal/bin of the repository). Needs
# Xvfb, xdotool, import (imagemagick) and python3-ezdxf; uses openbox for title bars when
# it is there. A hand-run tool: CTest does not run it.
set -euo pipefail

tools=()
source "$(dirname "$0")/virtual-display.sh"

open_drawing floor-plan.py floor-plan.dxf
xdotool mousemove 10 10 # the crosshair out of the way
sleep 0.6
# The menu bar and the drawing area: the command line's report of the opening is not
# the point here.
view_height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
import -window "$main" -crop "x$((view_height - 190))+0+0" +repage "$out/drawing-floor-plan.png"
echo "$out/drawing-floor-plan.png"
