#!/usr/bin/env bash
# Start-up: the main window shows the field with all fourteen players on their
# start rows, and the title turns from empty into the scoreboard at the first
# tick of the game clock.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

# Players first move at the second players' tick, 1000 ms after the timers
# start; the timers start after the launch, so a screenshot finished within
# this time since the launch shows everybody where start-up put them.
BEFORE_ANY_MOVE_MS=1000
# The game clock's first tick comes 2000 ms after the timers start.
BEFORE_FIRST_CLOCK_MS=1950

e2e_start_x
dir=$(e2e_game_dir players.txt "${PICTURES[@]}")

# Green and white spots of the field picture, in drawing-area pixels: the
# bands above and below the sidelines, the middle, a corner, and the lines.
# shellcheck disable=SC2054  # each entry is a point "x,y"
green_spots=(450,50 450,250 450,470 3,3 896,496 600,300)
# shellcheck disable=SC2054
white_spots=(450,101 450,401 185,397 715,397 0,250 899,250)

# Waits until the field is drawn and takes the start-up screenshot; sets
# shot_ms to how late it was, in milliseconds since the launch at $1.
shoot_start()
{
    local top spot
    top=$(field_top "$W")
    while :; do
        shoot "$W" "$2"
        shot_ms=$(($(now_ms) - $1))
        spot=$(pixels "$2" "$((FIELD_LEFT + 450)),$((top + 250))")
        [ "$spot" = "$FIELD_GREEN" ] || [ "$shot_ms" -ge "$BEFORE_ANY_MOVE_MS" ] && return
    done
}

for attempt in 1 2 3; do
    t0=$(now_ms)
    e2e_launch "$dir"
    W=$(wait_window 10 is_main_window) || fail "the main window did not appear within 10 s"
    first_title=$(window_title "$W")
    title_read_ms=$(($(now_ms) - t0))
    shoot_start "$t0" "$E2E_WORK/start.png"
    if [ "$shot_ms" -lt "$BEFORE_ANY_MOVE_MS" ] && [ "$title_read_ms" -lt "$BEFORE_FIRST_CLOCK_MS" ]; then
        break
    fi
    if [ "$attempt" -lt 3 ]; then
        echo "attempt $attempt too slow (screenshot after ${shot_ms} ms), launching again"
        kill "$E2E_APP_PID"
        wait "$E2E_APP_PID" 2>/dev/null
        E2E_APP_PID=
    else
        echo "warning: screenshot ${shot_ms} ms after the launch; players may have moved already" >&2
    fi
done

shot=$E2E_WORK/start.png
top=$(field_top "$W")
echo "main window $W, field's drawing area at (10, $top), screenshot ${shot_ms} ms after the launch"

# The field picture.
points=()
for spot in "${green_spots[@]}" "${white_spots[@]}"; do
    points+=("$((FIELD_LEFT + ${spot%,*})),$((top + ${spot#*,}))")
done
mapfile -t colours < <(pixels "$shot" "${points[@]}")
for i in "${!green_spots[@]}"; do
    [ "${colours[$i]}" = "$FIELD_GREEN" ] ||
        fail "field pixel (${green_spots[$i]}) is ${colours[$i]}, not the field's green ($shot)"
done
for i in "${!white_spots[@]}"; do
    colour=${colours[$((i + ${#green_spots[@]}))]}
    [ "$colour" = "255,255,255" ] || fail "line pixel (${white_spots[$i]}) is $colour, not white ($shot)"
done

# Every player on his start row, in his team's colour: team 0 blue at x = 60
# units, team 1 red at x = 280.
rects=()
for team in 0 1; do
    for slot in 0 1 2 3 4 5 6; do
        rects+=("$(start_rect "$team" "$slot" "$top")")
    done
done
mapfile -t kinds < <(pixel_kinds "$shot" "${rects[@]}")
for i in "${!rects[@]}"; do
    team=$((i / 7)) slot=$((i % 7))
    read -r _ blue red _ _ <<<"${kinds[$i]}"
    if [ "$team" = 0 ]; then own=$blue foreign=$red colour=blue; else own=$red foreign=$blue colour=red; fi
    if [ "$own" -lt 40 ] || [ "$foreign" -gt 3 ]; then
        fail "team $team slot $slot: $own $colour and $foreign other shirt pixels in ${rects[$i]}, not a $colour player ($shot)"
    fi
done

# Nobody stands between the two lines of players.
read -r _ blue red _ _ <<<"$(pixel_kinds "$shot" "$((FIELD_LEFT + 200)),$((top + 110)),490,280")"
[ "$((blue + red))" = 0 ] || fail "$blue blue and $red red pixels between the two teams' start rows ($shot)"

# The title: empty until the game clock's first tick, then the scoreboard at
# game time 1.
[ -z "$first_title" ] || fail "title ${title_read_ms} ms after the launch is '$first_title', expected empty"
expected="   SCORE:  Vossick 0 - Brenlow 0$(printf '%30s' '')GAME TIME:     1:00"
deadline=$(($(now_ms) + 4000))
title=
while [ "$(now_ms)" -lt "$deadline" ]; do
    title=$(window_title "$W")
    [ -n "$title" ] && break
    sleep 0.05
done
[ "$title" = "$expected" ] || fail "title after the first clock tick is '$title', expected '$expected'"

pass
