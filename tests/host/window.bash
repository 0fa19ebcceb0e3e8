# vusk-host's window, for the checks that drive it on a display. Sourced by edit-check and editor-check.

# Sets window to vusk-host's window, if it can be read. The framework makes a first window of that name and replaces
# it while it sets the window up, before it shows it: only a window on the screen is the one that stays, and a search
# that meets a window as it goes fails, so the search is repeated until it finds a shown window that can be read.
find_window() {
    window=$(xdotool search --onlyvisible --name "in vusk-host" 2> /dev/null | head -1)
    [[ -n $window ]] && xdotool getwindowgeometry "$window" > /dev/null 2>&1
}

window_width() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

window_height() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'
}
