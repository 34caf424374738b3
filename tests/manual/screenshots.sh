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

tools=(xwininfo)
source "$(dirname "$0")/virtual-display.sh"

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
    main=$(main_window)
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
