# Sourced by the end-to-end scripts: a small game directory in a temporary folder, the real
# program started on it in the X server of xvfb-run, and the steps a user takes on its window.
# Sets: work (the temporary folder), pid (the program), window (its X window id).

work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/quake2/baseq2/maps" "$work/quake2/ctf/maps"
touch "$work/quake2/baseq2/maps/q2dm1.bsp"

fail() { echo "$*" >&2; exit 1; }

# Starts the program with the given arguments and waits for its window "Tovrin".
start_program() {
    QT_QPA_PLATFORM=xcb "$binary" "$@" &
    pid=$!
    window=""
    for _ in $(seq 100); do
        window="$(xdotool search --onlyvisible --name '^Tovrin$' 2>/dev/null | head -n 1 || true)"
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || fail "no window named Tovrin appeared"
    sleep 0.5
    xdotool windowfocus --sync "$window"
}

# Opens a menu with Alt and its access key, then chooses an entry by its access key.
choose_from_menu() {
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "alt+$1"
    sleep 0.5
    xdotool key "$2"
}

# Tovrin > Quit, then the program must be gone with status 0.
quit_program() {
    choose_from_menu r q
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after Quit"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [[ "$status" == 0 ]] || fail "ended with status $status"
    echo "ended with status 0"
}
