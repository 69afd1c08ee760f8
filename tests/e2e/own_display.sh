# Sourced by session.sh and by bench/startup.sh: an X server of the run's own. Xvfb picks a free
# display number itself and writes it to a descriptor once it accepts clients, so two runs on one
# machine never take the same display and no client connects before the server is ready.
# Sets: xvfb (the server's process), DISPLAY.

xvfb=""

# Starts Xvfb, waits at most $2 seconds for its display number and exports DISPLAY. The folder
# $1 holds the pipe for the number and the server's log, printed when no number comes.
start_own_display() {
    local folder="$1" bound="$2" number=""
    mkfifo "$folder/display"
    # Without -noreset the server resets when its last client leaves and drops every connection
    # still being set up: a short xdotool call ending while the program connects would end it.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp \
        3>"$folder/display" 2>"$folder/xvfb.log" &
    xvfb=$!
    # The pipe ends when the server exits, so a server that cannot start is seen at once.
    read -r -t "$bound" number <"$folder/display" || true
    if [[ ! "$number" =~ ^[0-9]+$ ]]; then
        cat "$folder/xvfb.log" >&2
        echo "Xvfb gave no display number (waited at most $bound seconds)" >&2
        return 1
    fi
    export DISPLAY=":$number"
}

# Stops the server and waits for it, so that it removes its lock file and socket.
stop_own_display() {
    if [[ -n "$xvfb" ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=""
    fi
}
