#!/usr/bin/env bash
# Without players.txt the program tells the user in a message box, waits for
# the answer, says it on standard error too and ends with a failure status.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

e2e_start_x
dir=$(e2e_game_dir "${PICTURES[@]}")
e2e_launch "$dir"

# shellcheck disable=SC2317  # called through wait_window
any_window() { true; }
box=$(wait_window 10 any_window) || fail "no message box appeared within 10 s"
shoot "$box" "$E2E_WORK/box.png"
is_main_window "$box" && fail "the main window opened although players.txt is missing ($E2E_WORK/box.png)"
others=$(app_windows | grep -vx "$box")
[ -z "$others" ] || fail "more windows than the message box are showing: $others"

# The box waits for its answer.
sleep 0.5
app_running || fail "the program ended before the message box was answered"

focus "$box"
xdotool key Return
wait_exit 5 || fail "the program still runs 5 s after the message box was answered with Return"
[ "$E2E_STATUS" != 0 ] || fail "exit status 0 after a missing players.txt, expected a failure status"
grep -q "players.txt" "$E2E_WORK/stderr" ||
    fail "standard error does not name players.txt: '$(cat "$E2E_WORK/stderr")'"
echo "exit status $E2E_STATUS; standard error: $(grep players.txt "$E2E_WORK/stderr")"

pass
