# The windows that the checks drive on a display: vusk-host's window and the editor's menus. Sourced by edit-check,
# editor-check, bare-check and strict-check.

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

# The geometries "W H X Y" of the menus on the screen, leftmost first, one a line. Under Wine a menu's window is made
# twice as the menu opens: a first window named "menu", never shown, lies at 0 0 for a moment and is then gone, so only
# shown windows count. The list is read in one request, and a window that goes before its geometry is read is left out.
menus_on_screen() {
    local id
    for id in $(xwininfo -root -children | awk '/"menu": / { print $1 }'); do
        xwininfo -id "$id" 2> /dev/null | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
            /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } /Map State: IsViewable/ { shown = 1 }
            END { if (shown) print w, h, x, y }' || true
    done | sort -n -k 3
}

# menu N: sets menu to the geometry "W H X Y" of the Nth menu on the screen, leftmost first, if there is one.
menu() {
    menu=$(menus_on_screen | sed -n "$1p")
    [[ -n $menu ]]
}

no_menu() {
    ! menu 1
}

# The menus on the screen, for a failure's message.
menus_shown() {
    menus_on_screen | paste -s -d ';'
}

# point_and_click X Y: a menu marks the item under the pointer as it finds the pointer there, and takes a click only on
# the item marked, so the pointer rests on it for a moment first.
point_and_click() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.3
    xdotool click 1
}
