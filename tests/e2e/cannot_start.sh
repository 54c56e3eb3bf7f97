#!/usr/bin/env bash
# Without a display the program says so in one line. Without players.txt it
# tells the user in a message box, and on standard error too. Both end in a
# failure status.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
launch
expect_exit 1
[[ $(wc -l <"$E2E_WORK/stderr") == 1 && $(cat "$E2E_WORK/stderr") == *display* ]] ||
    fail "without a display it said: $(cat "$E2E_WORK/stderr")"

rm "$GAME_DIR/players.txt"
start_desktop
launch
expect_window "the message" is_message
[ "$(app_windows)" = "$FOUND" ] || fail "more windows than the message box are showing"
xdotool key Return
expect_exit 1
grep -q "players.txt" "$E2E_WORK/stderr" ||
    fail "standard error does not name players.txt: '$(cat "$E2E_WORK/stderr")'"

pass
