#!/usr/bin/env bash
# Pictures of the Drafting Settings dialog as a person sees it in zuhost: every page and
# every secondary dialog, the Preferences dialog, the help window and the dialog in German,
# each taken from a real window (with its frame) on a virtual display.
#
#   tests/manual/screenshots.sh OUTDIR [BINDIR]
#
# BINDIR is the build's bin folder (default: build/normal/bin of the repository). Needs
# Xvfb, xdotool, xwininfo and import (imagemagick); uses openbox for title bars when it is there.
# A hand-run tool: CTest does not run it.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 OUTDIR [BINDIR]" >&2
    exit 2
fi
out=$1
bin=${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/normal/bin}
zuhost=$bin/zuhost
for tool in Xvfb xdotool xwininfo import; do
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

# The active window with its frame; the whole screen without a window manager.
shot() {
    sleep 0.5 # let the window paint
    local id=root
    [[ -n $wm_pid ]] && id=$(xdotool getactivewindow 2> /dev/null || echo root)
    import -frame -window "$id" "$out/$1.png"
    echo "$out/$1.png"
}

# Starts the host on a fresh profile with the input $1, which opens the dialog titled $2.
open_dialog() {
    rm -rf "$work/profile"
    ${language:+env LANGUAGE=$language} "$zuhost" --profile "$work/profile" --run "$1" > "$work/host.log" 2>&1 &
    host_pid=$!
    dialog=$(window "$2")
    [[ -n $dialog ]] || { echo "$0: \"$2\" did not open" >&2; exit 1; }
    xdotool windowactivate --sync "$dialog" 2> /dev/null || true
}

# Cancels the dialog and ends the host the way a person does.
close_host() {
    xdotool key Escape
    main=$(window zuhost)
    xdotool windowactivate --sync "$main" 2> /dev/null || true
    xdotool key ctrl+q
    for _ in $(seq 50); do
        kill -0 "$host_pid" 2> /dev/null || break
        sleep 0.1
    done
    kill "$host_pid" 2> /dev/null || true
    wait "$host_pid" 2> /dev/null || true
    host_pid=
}

# Opens a secondary dialog with the given keys (or a click), takes it, cancels it.
secondary() {
    local name=$1 title=$2
    shift 2
    "$@"
    [[ -n $(window "$title") ]] || { echo "$0: \"$title\" did not open" >&2; exit 1; }
    shot "$name"
    xdotool key Escape
    sleep 0.3
}

# The New button has no mnemonic: it is clicked where it sits in the dialog (at the
# project's default font), measured from the dialog's top left corner.
click_new() {
    local x y
    x=$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$dialog" | awk '/Absolute upper-left Y/ { print $4 }')
    xdotool mousemove $((x + 334)) $((y + 186)) click 1
}

pages=(snapgrid polartracking objectsnap objectsnap3d dynamicinput)
for index in "${!pages[@]}"; do
    open_dialog "+DSETTINGS $index" "Drafting Settings"
    shot "$index-${pages[$index]}"
    case ${pages[$index]} in
    polartracking)
        secondary 1-addnewangle "Add New Angle" click_new
        ;;
    dynamicinput)
        secondary 4-pointerinput "Pointer Input Settings" xdotool key alt+s
        secondary 4-dimensioninput "Dimension Input Settings" xdotool key alt+e
        secondary 4-tooltipappearance "Tooltip Appearance" xdotool key alt+a
        ;;
    esac
    close_host
done
open_dialog PREFERENCES Preferences
shot 5-preferences
close_host
# The help opens beside the window that asked, without taking the keyboard.
open_dialog "HELP SNAPUNIT" Help
xdotool windowactivate --sync "$dialog" 2> /dev/null || true
shot 6-help
close_host
language=de open_dialog "+DSETTINGS 0" Zeichnungshilfen
shot 7-snapgrid-de
close_host
