#!/usr/bin/env bash
# shellcheck disable=SC2317  # the window tests are called through wait_window
# The Game menu and its shortcuts, as a user reaches them: Ctrl+C and a click
# on a player open "Change Settings", About shows the about window until a key
# is typed, Ctrl+N starts a new game, and Exit ends the program.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

e2e_start_x
dir=$(e2e_game_dir players.txt "${PICTURES[@]}")
e2e_launch "$dir"
W=$(wait_window 10 is_main_window) || fail "the main window did not appear within 10 s"
top=$(field_top "$W")

is_settings() { [ "$(window_title "$1")" = "Change Settings" ]; }
is_menu() { [ "$1" != "$W" ] && ! is_settings "$1" && ! is_about "$1"; }
# The about window is 473x259; allow for a slightly different frame.
is_about()
{
    local size
    size=$(window_size "$1")
    [ "$1" != "$W" ] && [ "${size%x*}" -ge 463 ] && [ "${size%x*}" -le 483 ] &&
        [ "${size#*x}" -ge 249 ] && [ "${size#*x}" -le 269 ]
}

# Within the dialog: the name box txtPlName (inside its frame) and the
# player's picture playerPic.
NAME_BOX=163,99,115,19
PICTURE=224,136,161,185

# Sets name_dark to the dark (text) pixels in the dialog's name box and
# picture_blue to the blue shirt pixels in its picture, from screenshot $2.
read_dialog()
{
    shoot "$1" "$2"
    read -r _ _ _ name_dark _ <<<"$(pixel_kinds "$2" "$NAME_BOX")"
    read -r _ picture_blue _ _ _ <<<"$(pixel_kinds "$2" "$PICTURE")"
}

# Game time in the main window's title, or nothing before the first tick.
minutes_now() { title_minutes "$(window_title "$W")"; }

# Ctrl+C opens the dialog with nobody loaded; Esc closes it.
focus "$W"
xdotool key ctrl+c
dialog=$(wait_window 5 is_settings) || fail "Ctrl+C did not bring up a window titled 'Change Settings'"
sleep 0.3
read_dialog "$dialog" "$E2E_WORK/settings_empty.png"
if [ "$name_dark" != 0 ] || [ "$picture_blue" != 0 ]; then
    fail "the dialog from Ctrl+C shows a player already ($E2E_WORK/settings_empty.png)"
fi
focus "$dialog"
xdotool key Escape
wait_gone 3 "$dialog" || fail "Esc did not close 'Change Settings'"
echo "Ctrl+C opened 'Change Settings' with nobody loaded; Esc closed it"

# About, through the Game menu with the keyboard: "&About" and "Player
# &Attributes" share their letter, so A twice reaches About from New.
focus "$W"
xdotool key alt+g
menu=$(wait_window 3 is_menu) || fail "Alt+G did not open the Game menu"
shoot "$menu" "$E2E_WORK/game_menu.png"
xdotool key --delay 150 a a Return
about=$(wait_window 5 is_about) ||
    fail "Game > About did not show a 473x259 window; windows: $(for w in $(app_windows); do echo -n "$w $(window_size "$w") "; done)"
sleep 0.3
shoot "$about" "$E2E_WORK/about.png"
focus "$about"
xdotool key x
wait_gone 3 "$about" || fail "typing x did not hide the about window ($E2E_WORK/about.png)"
app_windows | grep -qx "$W" || fail "the main window went away with the about window"
echo "Game > About showed the about window ($(window_size "$about")); typing x hid it"

# Ctrl+N: once the game time is past 1:00, the next clock tick after a new
# game shows 1:00 again.
deadline=$(($(now_ms) + 8000))
until [ "$(minutes_now)" -ge 2 ] 2>/dev/null; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "game time did not pass 1:00: '$(window_title "$W")'"
    sleep 0.1
done
before=$(minutes_now)
focus "$W"
xdotool key ctrl+n
deadline=$(($(now_ms) + 3000))
until [ "$(minutes_now)" = 1 ]; do
    [ "$(now_ms)" -lt "$deadline" ] ||
        fail "after Ctrl+N at game time $before:00 the title did not show 1:00: '$(window_title "$W")'"
    sleep 0.05
done
echo "Ctrl+N at game time $before:00; the next clock tick showed 1:00"

# A click on a player opens the dialog with him loaded. Right after a new game
# everybody stands on his start row until the second players' tick, a second
# later: the slot 3 player of team 0 (blue) is the one to click. Sets dialog,
# or why_not when this try failed.
target=$(start_rect 0 3 "$top")
IFS=, read -r tx ty tw th <<<"$target"
click_player_in_new_game()
{
    local blue
    focus "$W"
    xdotool key ctrl+n
    sleep 0.2
    shoot "$W" "$E2E_WORK/before_click.png"
    read -r _ blue _ _ _ <<<"$(pixel_kinds "$E2E_WORK/before_click.png" "$target")"
    if [ "$blue" -lt 40 ]; then
        why_not="after Ctrl+N no blue player stood at team 0's slot 3 start ($E2E_WORK/before_click.png)"
        return 1
    fi
    xdotool mousemove --window "$W" $((tx + tw / 2)) $((ty + th / 2)) click 1
    dialog=$(wait_window 5 is_settings) || fail "a click on a player did not bring up 'Change Settings'"
    sleep 0.3
    read_dialog "$dialog" "$E2E_WORK/settings_player.png"
    if [ "$name_dark" -lt 20 ] || [ "$picture_blue" -lt 100 ]; then
        why_not="the dialog after a click on a team 0 player shows no name or no blue player ($E2E_WORK/settings_player.png)"
        focus "$dialog"
        xdotool key Escape
        wait_gone 3 "$dialog"
        return 1
    fi
}
for attempt in 1 2 3; do
    click_player_in_new_game && break
    [ "$attempt" -lt 3 ] || fail "$why_not"
    echo "try $attempt: $why_not; trying again"
done
echo "a click on a player opened 'Change Settings' with his name and picture"

# Exit, through the Game menu with the keyboard, while the dialog is open.
focus "$W"
xdotool key alt+g
wait_window 3 is_menu >/dev/null || fail "Alt+G did not open the Game menu"
xdotool key --delay 150 x
wait_exit 5 || fail "Game > Exit did not end the program within 5 s"
[ "$E2E_STATUS" = 0 ] || fail "Game > Exit ended the program with status $E2E_STATUS, expected 0"
echo "Game > Exit ended the program with status 0"

pass
