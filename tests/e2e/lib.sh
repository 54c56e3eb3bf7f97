# shellcheck shell=bash
# shellcheck disable=SC2034  # settings and results for the scripts that source this
# Shared helpers for the end-to-end tests: each test runs the real program in
# its own Xvfb and drives it with xdotool as a user would.
#
# A test script sources this file with the program and the bundled data folder
# as its two arguments, then calls e2e_start_x, e2e_launch and the helpers below.
# Its scratch folder (screenshots, standard error) is removed after a pass and
# kept after a failure, so the screenshots can be looked at.

set -uo pipefail

if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 PROGRAM DATA_DIR" >&2
    exit 2
fi
for tool in Xvfb xdotool xwininfo import /usr/bin/python3; do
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
E2E_XVFB_PID=
E2E_APP_PID=
E2E_STATUS=
E2E_PASSED=0

# The field picture's green, RGB(50, 162, 30).
FIELD_GREEN="50,162,30"
# The main window's client area below the menu bar.
CLIENT_W=920
CLIENT_H=520
# The picture files the program reads besides players.txt.
PICTURES=(disc9.gif plVosa.gif plVosb.gif plBrea.gif plBreb.gif)
# Within the client area, the field's drawing area starts inside its 2-pixel
# border at (8, 8).
FIELD_LEFT=10
FIELD_TOP_IN_CLIENT=10

e2e_cleanup()
{
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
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

now_ms()
{
    echo $(($(date +%s%N) / 1000000))
}

# Starts a private X server with a fixed 1280x1024x24 screen on a free display
# number, which Xvfb picks and reports itself, so tests can run in parallel.
e2e_start_x()
{
    local fifo="$E2E_WORK/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>"$E2E_WORK/xvfb.log" &
    E2E_XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start (see $E2E_WORK/xvfb.log)"
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# A fresh folder for the program's current directory, holding copies of the
# named files from the bundled data folder.
e2e_game_dir()
{
    local dir="$E2E_WORK/game"
    mkdir -p "$dir"
    local f
    for f in "$@"; do
        cp "$E2E_DATA/$f" "$dir/"
    done
    echo "$dir"
}

# Starts the program in folder $1, its standard error going to $E2E_WORK/stderr.
e2e_launch()
{
    (cd "$1" && exec "$E2E_PROGRAM") 2>"$E2E_WORK/stderr" &
    E2E_APP_PID=$!
    E2E_STATUS=
}

app_running()
{
    kill -0 "$E2E_APP_PID" 2>/dev/null
}

# Waits up to $1 seconds for the program to end; its exit status is left in
# E2E_STATUS. Returns 1 if it is still running.
wait_exit()
{
    local deadline=$(($(now_ms) + $1 * 1000))
    while app_running; do
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
    wait "$E2E_APP_PID"
    E2E_STATUS=$?
    E2E_APP_PID=
    return 0
}

# The program's visible top-level windows, one id a line (menus and dialogs
# included; Qt's hidden leader window left out).
app_windows()
{
    xdotool search --onlyvisible --class '^ultimate$' 2>/dev/null
}

# Polls (more often than xdotool's own --sync) for a visible window of the
# program that passes the test command $2 (called with the id), for up to $1
# seconds; prints the id.
wait_window()
{
    local deadline=$(($(now_ms) + $1 * 1000))
    local w
    while [ "$(now_ms)" -lt "$deadline" ]; do
        for w in $(app_windows); do
            if "$2" "$w"; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.03
    done
    return 1
}

# Waits up to $1 seconds until window $2 is no longer visible.
wait_gone()
{
    local deadline=$(($(now_ms) + $1 * 1000))
    while app_windows | grep -qx "$2"; do
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.03
    done
}

window_size()
{
    xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}

# The window's title as the program set it. Qt puts the program's name in
# place of an empty title, so that reads as empty here.
window_title()
{
    local name
    name=$(xdotool getwindowname "$1" 2>/dev/null)
    [ "$name" = "Ultimate" ] && name=
    printf '%s' "$name"
}

# The main window: 920 pixels wide and 520 plus a menu bar high.
is_main_window()
{
    local size
    size=$(window_size "$1")
    [ "${size%x*}" = "$CLIENT_W" ] && [ "${size#*x}" -gt "$CLIENT_H" ]
}

# The y of the field's drawing area within the main window: below the menu bar
# (whatever its height) and the field's offset.
field_top()
{
    local size
    size=$(window_size "$1")
    echo $((${size#*x} - CLIENT_H + FIELD_TOP_IN_CLIENT))
}

shoot()
{
    import -window "$1" "$2" 2>/dev/null || fail "could not take a screenshot of window $1"
}

focus()
{
    xdotool windowfocus --sync "$1" 2>/dev/null || fail "could not give window $1 the keyboard"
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
    # The players' shirts; the disc, the lines, skin and jersey numbers are
    # neither blue nor red.
    if b > r + 60 and b > g + 40:
        return "blue"
    if r > g + 60 and r > b + 60:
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
elif command == "shirts_changed":
    other, rect = args
    shirts = [[kind(*p) in ("blue", "red") for p in region(f, rect)] for f in (path, other)]
    print(sum(a != b for a, b in zip(*shirts)))
EOF
}

# Colours of pixels of screenshot $1: each further argument is "x,y"; prints
# "r,g,b" for each, one a line.
pixels() { screenshot_tool pixels "$@"; }

# Counts the kinds of pixels within rectangles of screenshot $1: each further
# argument is "x,y,w,h"; prints one line per rectangle:
#   green blue red dark other
# green: the field's green; blue and red: the players' shirts; dark: near black.
pixel_kinds() { screenshot_tool kinds "$@"; }

# Number of pixels within rectangle $3 ("x,y,w,h") that show a player's shirt
# in one of the screenshots $1 and $2 and not in the other.
player_pixels_changed() { screenshot_tool shirts_changed "$@"; }

# The rectangle "x,y,w,h" in the main window where the 33x33 picture of a
# team's ($1) player in a slot ($2) stands when a point starts with team 0
# attacking toward larger x, shrunk by 3 pixels on each side so that how a
# half pixel is rounded does not matter. $3 is the field's top (field_top).
start_rect()
{
    local x_units=$(($1 == 0 ? 60 : 280))
    local y_units=$((45 + 15 * $2))
    # A unit is 2.5 pixels.
    local x=$((FIELD_LEFT + 5 * x_units / 2))
    local y=$(($3 + 5 * y_units / 2))
    echo "$((x + 3)),$((y + 3)),27,27"
}

# Minutes of the game time in a scoreboard title, or nothing.
title_minutes()
{
    sed -n 's/.*GAME TIME:     \([0-9]\+\):00$/\1/p' <<<"$1"
}
