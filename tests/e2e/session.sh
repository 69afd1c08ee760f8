# Sourced by the end-to-end scripts: a small game directory in a temporary folder, an X server of
# the test's own, the real program started on it, and the steps a user takes on its window.
# Every step waits for what it needs (a window mapped, the focus, a menu open, the program gone)
# up to a generous bound, since a loaded machine may take seconds for what usually takes
# milliseconds; nothing assumes that something has happened after a fixed time.
# Sets: work (the temporary folder), pid (the program), window (its X window id).

source "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"

wait_bound=30
work="$(mktemp -d)"
pid=""
window=""

finish() {
    if [[ -n "$pid" ]]; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    stop_own_display
    rm -rf "$work"
}
trap finish EXIT

fail() { echo "$*" >&2; exit 1; }

# Runs the command until it succeeds, polling, or until wait_bound seconds have passed.
wait_until() {
    local deadline=$((SECONDS + wait_bound))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

program_running() { kill -0 "$pid" 2>/dev/null; }
program_ended() { ! program_running; }

find_window() {
    window="$(xdotool search --onlyvisible --name '^Tovrin$' 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]]
}
window_shown_or_program_ended() { find_window || program_ended; }

has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null || true)" == "$window" ]]; }

# Qt shows a menu as a top-level window of its own (override-redirect), beside the main window.
menu_open() {
    local windows
    windows="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)"
    [[ -n "$windows" ]] && grep -qvx "$window" <<<"$windows"
}
menu_closed() { ! menu_open; }

start_own_display "$work" "$wait_bound" || exit 1
mkdir -p "$work/quake2/baseq2/maps" "$work/quake2/ctf/maps"
touch "$work/quake2/baseq2/maps/q2dm1.bsp"

# Starts the program with the given arguments and waits for its window "Tovrin" and the focus.
start_program() {
    QT_QPA_PLATFORM=xcb "$binary" "$@" &
    pid=$!
    wait_until window_shown_or_program_ended || fail "no window named Tovrin appeared within $wait_bound seconds"
    [[ -n "$window" ]] || fail "the program ended before its window appeared"
    focus_window
}

focus_window() {
    xdotool windowfocus "$window"
    wait_until has_focus || fail "the window did not get the input focus within $wait_bound seconds"
}

# Opens a menu with Alt and its access key, then chooses an entry by its access key.
choose_from_menu() {
    wait_until menu_closed || fail "a menu was still open before Alt+$1"
    focus_window
    xdotool key --clearmodifiers "alt+$1"
    wait_until menu_open || fail "Alt+$1 opened no menu within $wait_bound seconds"
    xdotool key "$2"
}

# Tovrin > Quit, then the program must be gone with status 0.
quit_program() {
    choose_from_menu r q
    wait_until program_ended || fail "the program did not end within $wait_bound seconds after Quit"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [[ "$status" == 0 ]] || fail "ended with status $status"
    echo "ended with status 0"
}
