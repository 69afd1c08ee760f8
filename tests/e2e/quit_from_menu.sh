#!/usr/bin/env bash
# The real program in a real X server: started with a game directory as its argument, its window
# "Tovrin" shows the designed client area below the menu bar, and "&Quit" chosen from the keyboard
# ends it with status 0.
set -euo pipefail
binary="$1"
source "$(dirname "$0")/session.sh"

start_program "$work/quake2"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: ${WIDTH}x${HEIGHT}"
# No window manager here, so the X window is the client area: the menu bar and, below it, 675 x 434.
[[ "$WIDTH" == 675 ]] || fail "width $WIDTH, expected 675"
((HEIGHT > 434 && HEIGHT <= 434 + 40)) || fail "height $HEIGHT, expected 434 and a menu bar"

quit_program
