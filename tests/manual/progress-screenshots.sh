#!/usr/bin/env bash
# Pictures of a long open in zuhost, taken from the real window on a virtual display: the
# status bar's progress while a drawing of a million lines is read, then the window after
# Escape stopped the open, with the drawing it showed before.
#
#   tests/manual/progress-screenshots.sh OUTDIR [BINDIR]
#
# BINDIR is the build's bin folder (default: build/normal/bin of the repository). Needs
# Xvfb, xdotool, import (imagemagick) and python3; uses openbox for title bars when it is
# there. A hand-run tool: CTest does not run it. The waits suit this machine, where the
# read takes some four seconds.
set -euo pipefail

tools=(python3)
source "$(dirname "$0")/virtual-display.sh"

python3 - "$work/big.dxf" << 'PY'
import random, sys
r = random.Random(1)
with open(sys.argv[1], "w") as out:
    out.write("  0\nSECTION\n  2\nENTITIES\n")
    for _ in range(1000000):
        x, y = r.uniform(0, 1000), r.uniform(0, 1000)
        out.write("  0\nLINE\n  8\n0\n 10\n%.3f\n 20\n%.3f\n 11\n%.3f\n 21\n%.3f\n"
                  % (x, y, x + r.uniform(-20, 20), y + r.uniform(-20, 20)))
    out.write("  0\nENDSEC\n  0\nEOF\n")
PY

"$zuhost" --profile "$work/profile" --run "LINE 2,2 10,2 10,7" --run "" \
    --run "CIRCLE 15,6 3" --run "OPEN $work/big.dxf" > "$work/host.log" 2>&1 &
host_pid=$!
main=$(main_window)
[[ -n $main ]] || { echo "$0: zuhost did not open" >&2; exit 1; }
sleep 2 # the input runs once the window is on screen; the bar shows after half a second
import -window "$main" "$out/progress-open.png"
echo "$out/progress-open.png"
xdotool key --window "$main" Escape
sleep 1
import -window "$main" "$out/progress-cancelled.png"
echo "$out/progress-cancelled.png"
