#!/usr/bin/env bash
# The Game menu and its shortcuts, as a user reaches them: Ctrl+C and a click
# on a player open "Change Settings", About shows the about window until a key
# is typed, Ctrl+N starts a new game, and Exit ends the program.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

use_standing_roster
start_desktop
launch_game

# dialog_shows CONDITION, on `name` (text pixels inside the name box), `red`
# (Brenlow's kit in the picture) and `caption` (text pixels of the first label).
dialog_shows()
{
    local shot=$E2E_WORK/settings.png name red caption
    shoot "$dialog" "$shot"
    {
        read -r _ _ _ name _
        read -r _ _ red _ _
        read -r _ _ _ caption _
    } < <(pixel_kinds "$shot" 163,99,115,19 224,136,161,185 32,24,192,20)
    (($1))
}

press "$MAIN" ctrl+c
expect_window "the dialog from Ctrl+C" is_settings
dialog=$FOUND
wait_for "the dialog to show nobody" dialog_shows "caption > 0 && name == 0 && red == 0"
xdotool key Escape
wait_for "Esc to close the dialog" not is_visible "$dialog"

# Twice: the window manager forgets a hidden window's state.
for showing in first second; do
    # "&About" and "Player &Attributes" share their letter, so A twice reaches About.
    game_menu a a Return
    expect_window "the about window's $showing showing" is_about
    about=$FOUND
    [ "$(window_title "$about")" = " " ] || fail "the about window's title is '$(window_title "$about")'"
    wait_for "the about window to leave the task bar" has_property "$about" _NET_WM_STATE SKIP_TASKBAR
    xdotool key x
    wait_for "a key to hide the about window" not is_visible "$about"
done

# A new game takes the game time back; pressing again and again keeps it there
# until this script has seen it.
new_game_shows()
{
    press "$MAIN" ctrl+n
    read_game_time && [ "$MINUTES" -lt 3 ]
}
wait_for "game time 3:00" game_time_reached 3
wait_for "Ctrl+N to start the game time again" new_game_shows

IFS=, read -r x y w h <<<"$(start_rect 1 3)"
xdotool mousemove --window "$MAIN" $((x + w / 2)) $((y + h / 2)) click 1
expect_window "the dialog from a click on a player" is_settings
dialog=$FOUND
wait_for "the dialog to show his name and picture" dialog_shows "name >= 20 && red >= 100"

# With the dialog still open.
game_menu x
expect_exit 0

pass
