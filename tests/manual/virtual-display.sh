# Sourced by the screenshot tools, with their OUTDIR [BINDIR] arguments: checks the tools
# (Xvfb, xdotool, import and those in the array `tools` the caller sets), finds zuhost,
# starts a virtual display of its own with openbox for title bars when it is there, and
# ends it all on exit. Sets out, zuhost, work, wm_pid (empty without openbox) and
# host_pid, the host the caller starts, ended on exit too.

if [[ $# -lt 1 ]]; then
    echo "usage: $0 OUTDIR [BINDIR]" >&2
    exit 2
fi
out=$1
bin=${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/normal/bin}
zuhost=$bin/zuhost
for tool in Xvfb xdotool import "${tools[@]}"; do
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

# A display of its own: Xvfb picks a free number and writes it to the pipe.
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

# Waits for a visible window with exactly this title and prints its id.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || true
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.1
    done
}

# The host's main window, titled after its drawing.
main_window() {
    window '.* - zuhost'
}

# Moves the cursor to a drawing point, plus a pixel offset, through the view's first scale
# (40 pixels a unit, the origin at the view's bottom left corner), in the main window
# whose geometry the caller read into X and Y.
hover() {
    local x y
    x=$(awk -v x="$1" -v X="$X" -v d="$3" 'BEGIN { printf "%d", X - 2 + 40 * x + d }')
    y=$(awk -v y="$2" -v Y="$Y" -v d="$4" 'BEGIN { printf "%d", Y + 511 - 40 * y + d }')
    xdotool mousemove "$((x - 1))" "$y"
    sleep 0.2
    xdotool mousemove "$x" "$y"
}

# Writes a drawing with the python3-ezdxf script $1 (beside the caller) into $work/$2 and
# opens it in the host, whose main window's id goes into `main`.
open_drawing() {
    /usr/bin/python3 "$(dirname "$0")/$1" "$work/$2"
    "$zuhost" --profile "$work/profile" "$work/$2" > "$work/host.log" 2>&1 &
    host_pid=$!
    main=$(main_window)
    [[ -n $main ]] || { echo "$0: zuhost did not open" >&2; exit 1; }
    sleep 2 # the drawing is read and shown once the window is on screen
}
