#!/usr/bin/env bash
# The match plays itself: the players move on the field, and the game clock
# shown in the title advances.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

start_desktop
launch_game
wait_for "the game clock's first tick" game_time_reached 1

players_moved()
{
    shoot "$MAIN" "$E2E_WORK/after.png"
    [ "$(player_pixels_changed "$E2E_WORK/before.png" "$E2E_WORK/after.png" "$FIELD_LEFT,$FIELD_TOP,900,500")" -ge 50 ]
}
for minute in 3 6 9; do
    shoot "$MAIN" "$E2E_WORK/before.png"
    wait_for "the players to move" players_moved
    wait_for "game time $minute:00" game_time_reached "$minute"
done

pass
