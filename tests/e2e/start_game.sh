#!/usr/bin/env bash
# The real program in a real X server starts the game: with a game directory that holds a fake
# quake2.exe (it records its working directory and arguments), a click on the logo and then
# "&Run" chosen from the keyboard each start it in that directory with the arguments of the
# window as it starts. The game writes its record to a temporary name and renames it, so the test
# reads it only whole.
set -euo pipefail
binary="$1"
source "$(dirname "$0")/session.sh"

record="$work/started"
cat > "$work/quake2/quake2.exe" <<SCRIPT
#!/bin/sh
{ pwd; for a in "\$@"; do printf '%s\n' "\$a"; done; } > "$record.tmp"
mv "$record.tmp" "$record"
SCRIPT
chmod +x "$work/quake2/quake2.exe"

expected="$(printf '%s\n' "$(cd "$work/quake2" && pwd -P)" \
    +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 16)"

# Waits for the fake game's record and compares it with what the window should have passed.
expect_game_started() {
    wait_until test -f "$record" || fail "$1: the game did not start within $wait_bound seconds"
    local got
    got="$(cat "$record")"
    [[ "$got" == "$expected" ]] || fail "$1: the game got"$'\n'"$got"$'\n'"expected"$'\n'"$expected"
    rm -f "$record"
    echo "$1: the game started with the expected arguments"
}

start_program "$work/quake2"

# The logo sits 32 pixels from the left of the client area and is 168 x 151; the client area
# begins below the menu bar, which takes what the window has above its 434 pixels.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 434))
xdotool mousemove --window "$window" $((32 + 84)) $((menu_bar + 75)) click 1
expect_game_started "click on the logo"

choose_from_menu q r
expect_game_started "Quake2 > Run"

quit_program
