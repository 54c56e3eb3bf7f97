#!/usr/bin/env bash
# Start-up: the main window shows the field with all fourteen players on their
# start rows, and the title turns from blank into the scoreboard.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

use_standing_roster
start_desktop
launch_game

title=$(window_title "$MAIN")
[[ $title == " " || $title =~ $SCOREBOARD ]] || fail "the first title is '$title', neither blank nor the scoreboard"

shot=$E2E_WORK/start.png
# field_shows COLOUR X,Y...: points of the drawing area, all clear of the players and the pull.
field_shows()
{
    local spot points=()
    for spot in "${@:2}"; do
        points+=("$((FIELD_LEFT + ${spot%,*})),$((FIELD_TOP + ${spot#*,}))")
    done
    [ "$(pixels "$shot" "${points[@]}" | sort -u)" = "$1" ]
}
field_is_drawn()
{
    shoot "$MAIN" "$shot"
    field_shows 50,162,30 3,3 250,50 450,390 450,470 896,496 &&
        field_shows 255,255,255 450,101 450,401 185,385 715,385 0,104 899,401
}
wait_for "the green field with its white lines ($shot)" field_is_drawn

for team in 0 1; do
    for slot in 0 1 2 3 4 5 6; do
        read -r _ blue red _ _ <<<"$(pixel_kinds "$shot" "$(start_rect "$team" "$slot")")"
        own=$((team == 0 ? blue : red))
        [[ $own -ge 40 && $own -eq $((blue + red)) ]] ||
            fail "team $team slot $slot: $blue blue and $red red pixels on his start row ($shot)"
    done
done
read -r _ blue red _ _ <<<"$(pixel_kinds "$shot" "$((FIELD_LEFT + 200)),$((FIELD_TOP + 110)),490,280")"
[ "$((blue + red))" = 0 ] || fail "$blue blue and $red red pixels between the two teams' start rows ($shot)"

wait_for "the scoreboard in the title" game_time_reached 1

pass
