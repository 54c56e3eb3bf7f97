# shellcheck shell=bash
# shellcheck disable=SC2034  # settings and results for the scripts that source this
# Shared helpers for the end-to-end tests: each test runs the real program in
# its own Xvfb under openbox and drives it with xdotool as a user would. Every
# wait is for a condition, so a busy machine only makes a test slower.
#
# A test script sources this file with the program and the bundled data folder
# as its two arguments, then calls start_desktop, launch_game and the helpers below.
# Its scratch folder (screenshots, standard error) is removed after a pass and
# kept after a failure, so the screenshots can be looked at.

set -uo pipefail

if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 PROGRAM DATA_DIR" >&2
    exit 2
fi
for tool in Xvfb openbox xdotool xwininfo xprop import /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (tools/deps.sh test installs it)" >&2
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
    echo "FAIL: /usr/bin/python3 has no PIL (tools/deps.sh test installs it)" >&2
    exit 1
fi
E2E_PROGRAM=$(realpath "$1")
E2E_DATA=$(realpath "$2")
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/ultimate-e2e.XXXXXX")
# The program's current directory: a copy of the bundled files.
GAME_DIR=$E2E_WORK/game
cp -r "$E2E_DATA" "$GAME_DIR"
E2E_APP_PID=
E2E_PASSED=0

PATIENCE_S=60
# The main window's client area below the menu bar.
CLIENT_W=920
CLIENT_H=520
# Within the client area, the field's drawing area starts inside its 2-pixel
# border at (8, 8).
FIELD_LEFT=10
FIELD_TOP_IN_CLIENT=10
SCOREBOARD="^   SCORE:  Vossick [0-9]+ - Brenlow [0-9]+ {30}GAME TIME:     ([0-9]+):00$"

e2e_cleanup()
{
    jobs -p | xargs -r kill 2>/dev/null
    wait 2>/dev/null
    if [ "$E2E_PASSED" = 1 ]; then
        rm -rf "$E2E_WORK"
    else
        echo "Screenshots and logs kept in $E2E_WORK" >&2
    fi
}
trap e2e_cleanup EXIT
# A test stopped from outside (a ctest timeout) still cleans up.
trap 'exit 143' TERM
trap 'exit 130' INT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

pass()
{
    E2E_PASSED=1
    echo "PASS: $(basename "$0")"
    exit 0
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for()
{
    local what=$1 deadline=$((SECONDS + PATIENCE_S))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited $PATIENCE_S s for $what"
        sleep 0.05
    done
}

not() { ! "$@"; }

# ------------------------------------------------- the desktop and the program

# Starts a private X server on a free display number, which Xvfb picks and
# reports itself, so tests can run in parallel; then the window manager, with
# its own default settings.
start_desktop()
{
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$E2E_WORK/display" 2>"$E2E_WORK/xvfb.log" &
    wait_for "Xvfb" grep -qs . "$E2E_WORK/display"
    DISPLAY=:$(cat "$E2E_WORK/display")
    export DISPLAY QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$E2E_WORK/home XDG_CONFIG_HOME=$E2E_WORK/home
    unset WAYLAND_DISPLAY
    mkdir -m 700 "$E2E_WORK/home"
    openbox --startup "touch $E2E_WORK/openbox.ready" >"$E2E_WORK/openbox.log" 2>&1 &
    wait_for "openbox" test -e "$E2E_WORK/openbox.ready"
}

# Starts the program, its standard error going to $E2E_WORK/stderr.
launch()
{
    (cd "$GAME_DIR" && exec "$E2E_PROGRAM") 2>"$E2E_WORK/stderr" &
    E2E_APP_PID=$!
}

# Starts the program and waits for its main window. Sets MAIN to that, and
# FIELD_TOP to the y of the field's drawing area in it.
launch_game()
{
    launch
    wait_for "the main window" find_window is_main_window
    MAIN=$FOUND
    local size
    size=$(window_size "$MAIN")
    FIELD_TOP=$((${size#*x} - CLIENT_H + FIELD_TOP_IN_CLIENT))
}

# Gives the players no speed and no reach, so that they stay on their start
# rows however long a test takes to look at them.
use_standing_roster()
{
    sed -i -E 's/^([0-9]+),.*,/\1,0,20,20,-100,-100,/' "$GAME_DIR/players.txt"
}

app_running() { kill -0 "$E2E_APP_PID" 2>/dev/null; }

# expect_exit STATUS
expect_exit()
{
    wait_for "the program to end" not app_running
    wait "$E2E_APP_PID"
    local status=$?
    [ "$status" = "$1" ] || fail "exit status $status, expected $1; standard error: $(cat "$E2E_WORK/stderr")"
}

# --------------------------------------------------------------------- windows

# The program's visible top-level windows, one id a line (menus and dialogs
# included; Qt's hidden leader window left out).
app_windows() { xdotool search --onlyvisible --class '^ultimate$' 2>/dev/null; }

# find_window TEST: sets FOUND to a visible window that passes the test.
find_window()
{
    for FOUND in $(app_windows); do
        "$1" "$FOUND" && return 0
    done
    return 1
}

window_size()
{
    xwininfo -id "$1" 2>/dev/null | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}

window_title() { xdotool getwindowname "$1" 2>/dev/null; }

# has_property WINDOW PROPERTY TEXT
has_property() { [[ $(xprop -id "$1" "$2" 2>/dev/null) == *"$3"* ]]; }

is_main_window() { [[ $(window_size "$1") == "$CLIENT_W"x* ]]; }
is_settings() { [ "$(window_title "$1")" = "Change Settings" ]; }
is_about() { [ "$(window_size "$1")" = 473x259 ]; }
is_menu() { [[ $(xwininfo -id "$1" 2>/dev/null) == *"Override Redirect State: yes"* ]]; }
is_message() { has_property "$1" _NET_WM_STATE MODAL; }
is_visible() { grep -qx "$1" <<<"$(app_windows)"; }
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

activate()
{
    xdotool windowactivate "$1"
    wait_for "window $1 to get the keyboard" has_keyboard "$1"
}

# expect_window WHAT TEST: waits until such a window is up and has taken the
# keyboard by itself; sets FOUND.
expect_window()
{
    wait_for "$1" find_window "$2"
    wait_for "$1 to take the keyboard" has_keyboard "$FOUND"
}

# press WINDOW KEY...
press()
{
    activate "$1"
    xdotool key "${@:2}"
}

# game_menu KEY...: opens the Game menu and types the keys into it.
game_menu()
{
    press "$MAIN" alt+g
    wait_for "the Game menu" find_window is_menu
    xdotool key "$@"
}

# Sets MINUTES to the game time in the title; fails while that is no scoreboard.
read_game_time()
{
    [[ $(window_title "$MAIN") =~ $SCOREBOARD ]] && MINUTES=${BASH_REMATCH[1]}
}

game_time_reached() { read_game_time && [ "$MINUTES" -ge "$1" ]; }

# ----------------------------------------------------------------- screenshots

shoot()
{
    import -silent -window "$1" "$2" 2>/dev/null || fail "could not take a screenshot of window $1"
}

# Reads screenshots; $1 names what to do (see the three functions below).
screenshot_tool()
{
    /usr/bin/python3 - "$@" <<'EOF'
import sys
from PIL import Image

def kind(r, g, b):
    if (r, g, b) == (50, 162, 30):
        return "green"
    # The players' shorts and sleeves; the disc, the lines, skin and jersey numbers are
    # neither blue nor red.
    if b > r + 100 and b > g + 100:
        return "blue"
    if r > g + 100 and r > b + 100:
        return "red"
    return "dark" if r + g + b < 200 else "other"

def region(path, rect):
    x, y, w, h = map(int, rect.split(","))
    return Image.open(path).convert("RGB").crop((x, y, x + w, y + h)).getdata()

command, path, args = sys.argv[1], sys.argv[2], sys.argv[3:]
if command == "pixels":
    img = Image.open(path).convert("RGB")
    for point in args:
        print("%d,%d,%d" % img.getpixel(tuple(map(int, point.split(",")))))
elif command == "kinds":
    for rect in args:
        kinds = [kind(*p) for p in region(path, rect)]
        print(" ".join(str(kinds.count(k)) for k in ("green", "blue", "red", "dark", "other")))
elif command == "kit_changed":
    other, rect = args
    kit = [[kind(*p) in ("blue", "red") for p in region(f, rect)] for f in (path, other)]
    print(sum(a != b for a, b in zip(*kit)))
EOF
}

# Colours of pixels of screenshot $1: each further argument is "x,y"; prints
# "r,g,b" for each, one a line.
pixels() { screenshot_tool pixels "$@"; }

# Counts the kinds of pixels within rectangles of screenshot $1: each further
# argument is "x,y,w,h"; prints one line per rectangle:
#   green blue red dark other
# green: the field's green; blue and red: the teams' kit; dark: near black.
pixel_kinds() { screenshot_tool kinds "$@"; }

# Number of pixels within rectangle $3 ("x,y,w,h") that show a team's kit
# in one of the screenshots $1 and $2 and not in the other.
player_pixels_changed() { screenshot_tool kit_changed "$@"; }

# The rectangle "x,y,w,h" in the main window where a team's ($1) player in a
# slot ($2) stands at the start of a game, down to where the next one begins.
start_rect()
{
    local x_units=$(($1 == 0 ? 60 : 280))
    local y_units=$((45 + 15 * $2))
    # A unit is 2.5 pixels.
    echo "$((FIELD_LEFT + 5 * x_units / 2)),$((FIELD_TOP + 5 * y_units / 2)),40,37"
}
