#!/usr/bin/env bash
# The match plays itself: the players move on the field, and the game clock
# shown in the title advances every 2 seconds.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

# Nine clock ticks take 18 s; ticks while the disc is out of bounds do not
# count, so allow a few more.
WANTED_MINUTES=9
PLAY_SECONDS=26

e2e_start_x
dir=$(e2e_game_dir players.txt "${PICTURES[@]}")
t0=$(now_ms)
e2e_launch "$dir"
W=$(wait_window 10 is_main_window) || fail "the main window did not appear within 10 s"
top=$(field_top "$W")
field="$FIELD_LEFT,$top,900,500"

scoreboard_pattern="^   SCORE:  Vossick [0-9]+ - Brenlow [0-9]+ {30}GAME TIME:     [0-9]+:00$"
highest=0
# Reads the title, checks its form and that the game time never goes back.
check_title()
{
    local title minutes
    title=$(window_title "$W")
    [ -z "$title" ] && return
    [[ "$title" =~ $scoreboard_pattern ]] || fail "title is not a scoreboard: '$title'"
    minutes=$(title_minutes "$title")
    [ "$minutes" -ge "$highest" ] || fail "game time went back from $highest:00 to $minutes:00: '$title'"
    highest=$minutes
}

# Two screenshots a second apart, once play is under way.
sleep 3
shoot "$W" "$E2E_WORK/play1.png"
sleep 1
shoot "$W" "$E2E_WORK/play2.png"
changed=$(player_pixels_changed "$E2E_WORK/play1.png" "$E2E_WORK/play2.png" "$field")
[ "$changed" -ge 50 ] ||
    fail "only $changed players' pixels changed on the field in a second ($E2E_WORK/play1.png, $E2E_WORK/play2.png)"
echo "$changed players' pixels changed between two screenshots a second apart"

deadline=$((t0 + PLAY_SECONDS * 1000))
while [ "$highest" -lt "$WANTED_MINUTES" ]; do
    app_running || fail "the program ended during play"
    [ "$(now_ms)" -lt "$deadline" ] ||
        fail "game time only reached $highest:00 after $PLAY_SECONDS s, expected $WANTED_MINUTES:00"
    check_title
    sleep 0.2
done
echo "game time $highest:00 after $((($(now_ms) - t0) / 1000)) s: $(window_title "$W")"

pass
