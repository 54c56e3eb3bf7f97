#!/usr/bin/env bash
# "Change Settings" among the desktop's windows: it goes behind the field, is
# minimised alone, survives being closed under its own message, and ends with
# the program.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

start_desktop
launch_game

open_dialog()
{
    press "$MAIN" ctrl+c
    expect_window "the dialog" is_settings
    dialog=$FOUND
}
is_frontmost() { [[ $(xprop -root _NET_CLIENT_LIST_STACKING) == *" $(printf '0x%x' "$1")" ]]; }

open_dialog
has_property "$dialog" WM_NORMAL_HINTS "specified location" && fail "the dialog chose its own place"
activate "$MAIN"
wait_for "the field to come in front of the dialog" is_frontmost "$MAIN"

xdotool windowminimize "$dialog"
wait_for "the dialog to be minimised" not is_visible "$dialog"
is_visible "$MAIN" || fail "minimising the dialog took the match with it"
open_dialog

# Alt+D presses DONE a moment later, when Enter has opened a message already.
# On a busy machine DONE may come first; then there is no message to answer.
gone_once_answered()
{
    find_window is_message && has_keyboard "$FOUND" && xdotool key Return
    ! is_visible "$dialog"
}
xdotool key alt+d sleep 0.02 key Return sleep 0.2
wait_for "the dialog to close" gone_once_answered
app_running || fail "the program ended: $(cat "$E2E_WORK/stderr")"

# Alt+F4 is the close box.
open_dialog
xdotool key alt+F4
wait_for "the close box to close the dialog" not is_visible "$dialog"
open_dialog
press "$MAIN" alt+F4
expect_exit 0

pass
