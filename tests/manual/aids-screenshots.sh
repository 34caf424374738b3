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

tools=()
source "$(dirname "$0")/virtual-display.sh"

# A drawing to work on, then LINE waiting for its second point.
"$zuhost" --profile "$work/profile" --run "POLARANG 45" \
    --run "LINE 2,2 10,2 10,7" --run "" --run "CIRCLE 15,6 3" --run "LINE 4,5" \
    > "$work/host.log" 2>&1 &
host_pid=$!
main=$(main_window)
[[ -n $main ]] || { echo "$0: zuhost did not open" >&2; exit 1; }
sleep 1.5 # the input runs once the window is on screen
eval "$(xdotool getwindowgeometry --shell "$main")"

shot() {
    sleep 0.6 # let the window paint
    import -window "$main" "$out/$1.png"
    echo "$out/$1.png"
}

hover 8 9 3 1
shot aids-polar
hover 10 7 4 3
shot aids-endpoint
