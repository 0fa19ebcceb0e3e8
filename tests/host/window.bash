# vusk-host's window, for the checks that drive it on a display. Sourced by edit-check and editor-check.

# Sets window to vusk-host's window, if it can be read. A window of that name may go again while the framework sets
# it up, and a search that meets it then fails, so the search is repeated until it finds a window that can be read.
find_window() {
    window=$(xdotool search --name "in vusk-host" 2> /dev/null | head -1)
    [[ -n $window ]] && xdotool getwindowgeometry "$window" > /dev/null 2>&1
}

window_width() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

window_height() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'
}
