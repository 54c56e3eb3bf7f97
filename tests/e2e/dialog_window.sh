#!/usr/bin/env bash
# "Change Settings" among the desktop's windows: it goes behind the field and
# comes forward again, is minimised alone, has its messages over itself,
# survives a key that follows its closing, and ends with the program.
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
open_dialog
wait_for "Ctrl+C to bring the dialog forward" is_frontmost "$dialog"

xdotool windowminimize "$dialog"
wait_for "the dialog to be minimised" not is_visible "$dialog"
is_visible "$MAIN" || fail "minimising the dialog took the match with it"
open_dialog

# Enter in the empty jersey box brings a message.
xdotool key Return
expect_window "the dialog's message" is_message
has_property "$FOUND" WM_TRANSIENT_FOR "$(printf '0x%x' "$dialog")" || fail "the message is not over the dialog"
xdotool key Return
wait_for "the dialog to get the keyboard back" has_keyboard "$dialog"

# Delivered together with Alt+D, Enter can still reach the closed dialog and
# bring its message; otherwise there is none to answer.
opens_once_answered()
{
    app_running || fail "the program ended: $(cat "$E2E_WORK/stderr")"
    if find_window is_message; then
        has_keyboard "$FOUND" && xdotool key Return
    else
        xdotool windowactivate "$MAIN" key ctrl+c
    fi
    find_window is_settings
}
xdotool key alt+d Return
wait_for "Alt+D to close the dialog" not is_visible "$dialog"
wait_for "the dialog to open again" opens_once_answered

# Alt+F4 is the close box.
open_dialog
xdotool key alt+F4
wait_for "the close box to close the dialog" not is_visible "$dialog"
open_dialog
press "$MAIN" alt+F4
expect_exit 0

pass
