#!/usr/bin/env bash
# The real program in a real X server: started with a game directory as its argument, its window
# "Tovrin" shows the designed client area below the menu bar, and "&Quit" chosen from the keyboard
# ends it with status 0. Run under xvfb-run.
set -euo pipefail
binary="$1"

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/quake2/baseq2/maps" "$work/quake2/ctf/maps"
touch "$work/quake2/baseq2/maps/q2dm1.bsp"

export QT_QPA_PLATFORM=xcb
"$binary" "$work/quake2" &
pid=$!

window=""
for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name '^Tovrin$' 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "no window named Tovrin appeared" >&2; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: ${WIDTH}x${HEIGHT}"
# No window manager here, so the X window is the client area: the menu bar and, below it, 675 x 434.
[[ "$WIDTH" == 675 ]] || { echo "width $WIDTH, expected 675" >&2; exit 1; }
((HEIGHT > 434 && HEIGHT <= 434 + 40)) || { echo "height $HEIGHT, expected 434 and a menu bar" >&2; exit 1; }

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+r
sleep 0.5
xdotool key q

for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after Quit" >&2
    exit 1
fi
status=0
wait "$pid" || status=$?
[[ "$status" == 0 ]] || { echo "ended with status $status" >&2; exit 1; }
echo "ended with status 0"
