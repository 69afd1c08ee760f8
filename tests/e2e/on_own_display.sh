#!/usr/bin/env bash
# Runs a command on Qt's X11 platform in an X server of its own, for tests that need a real
# display: the gtk3 platform theme ends a program that has none.
#
#     on_own_display.sh command [arguments...]
set -euo pipefail

work="$(mktemp -d)"
source "$(dirname "$0")/own_display.sh"
trap 'stop_own_display; rm -rf "$work"' EXIT
start_own_display "$work" 30
QT_QPA_PLATFORM=xcb "$@"
