#!/usr/bin/env bash
# The real program against an empty main window of the same size, each in an
# X server of its own: start-up to the first painted frame, peak memory after
# some play, and CPU while a match plays. Prints a table with the ratios
# against the aims; the figures never change the exit status.
#
# usage: app_bench.sh BUILD_DIR [SECONDS]
#   BUILD_DIR  a build of this project (holding the program and empty_window)
#   SECONDS    how long the CPU is measured, 60 unless given
set -uo pipefail

STARTUP_RUNS=5
MEMORY_AFTER_S=10
STARTUP_AIM=1.3
MEMORY_AIM=1.25
CPU_AIM=1.0

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS]" >&2
    exit 2
fi
BUILD=$(realpath "$1")
CPU_S=${2:-60}
PROGRAM=$BUILD/match/window/ultimate
EMPTY=$BUILD/bench/empty_window
DATA=$(realpath "$(dirname "$0")/../data")
case $CPU_S in '' | *[!0-9]* | 0) echo "SECONDS must be a whole number above 0" >&2; exit 2 ;; esac
for f in "$PROGRAM" "$EMPTY"; do
    [ -x "$f" ] || { echo "$f is missing: build the targets ultimate and empty_window" >&2; exit 2; }
done
for tool in Xvfb /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/ultimate-bench.XXXXXX")
PIDS=()
# shellcheck disable=SC2317  # run by the trap below
cleanup()
{
    local pid
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The program reads its roster and pictures from its current directory; it
# gets a copy, so that nothing it does touches the bundled data.
GAME_DIR=$WORK/game
mkdir "$GAME_DIR"
cp "$DATA"/* "$GAME_DIR/"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts an X server with a black root window on a free display, which Xvfb
# picks and reports itself; sets X_DISPLAY and X_PID.
start_x()
{
    local fifo=$WORK/displayfd.$1 number
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$fifo" >/dev/null 2>"$WORK/xvfb.$1.log" &
    X_PID=$!
    PIDS+=("$X_PID")
    read -r -t 20 number <"$fifo" || { echo "Xvfb did not start" >&2; cat "$WORK/xvfb.$1.log" >&2; exit 2; }
    X_DISPLAY=:$number
}

# Launches $1 in folder $2 on display $3 and prints the milliseconds from the
# launch until its main window is mapped and until that window first shows
# more than one colour, as "MAPPED FRAME" (or "- -" after 20 s).
startup_ms()
{
    DISPLAY=$3 /usr/bin/python3 - "$1" "$2" <<'EOF'
import ctypes as c, subprocess, sys, time

class WindowAttributes(c.Structure):
    _fields_ = [("x", c.c_int), ("y", c.c_int), ("width", c.c_int), ("height", c.c_int),
                ("border_width", c.c_int), ("depth", c.c_int), ("visual", c.c_void_p),
                ("root", c.c_ulong), ("class_", c.c_int), ("bit_gravity", c.c_int),
                ("win_gravity", c.c_int), ("backing_store", c.c_int), ("backing_planes", c.c_ulong),
                ("backing_pixel", c.c_ulong), ("save_under", c.c_int), ("colormap", c.c_ulong),
                ("map_installed", c.c_int), ("map_state", c.c_int), ("all_event_masks", c.c_long),
                ("your_event_mask", c.c_long), ("do_not_propagate_mask", c.c_long),
                ("override_redirect", c.c_int), ("screen", c.c_void_p)]

class Image(c.Structure):
    _fields_ = [("width", c.c_int), ("height", c.c_int), ("xoffset", c.c_int), ("format", c.c_int),
                ("data", c.c_void_p), ("byte_order", c.c_int), ("bitmap_unit", c.c_int),
                ("bitmap_bit_order", c.c_int), ("bitmap_pad", c.c_int), ("depth", c.c_int),
                ("bytes_per_line", c.c_int), ("bits_per_pixel", c.c_int)]

x = c.CDLL("libX11.so.6")
x.XOpenDisplay.restype = c.c_void_p
x.XOpenDisplay.argtypes = [c.c_char_p]
x.XDefaultRootWindow.restype = c.c_ulong
x.XDefaultRootWindow.argtypes = [c.c_void_p]
x.XInternAtom.restype = c.c_ulong
x.XInternAtom.argtypes = [c.c_void_p, c.c_char_p, c.c_int]
x.XQueryTree.argtypes = [c.c_void_p, c.c_ulong, c.POINTER(c.c_ulong), c.POINTER(c.c_ulong),
                         c.POINTER(c.POINTER(c.c_ulong)), c.POINTER(c.c_uint)]
x.XGetWindowAttributes.argtypes = [c.c_void_p, c.c_ulong, c.POINTER(WindowAttributes)]
x.XGetWindowProperty.argtypes = [c.c_void_p, c.c_ulong, c.c_ulong, c.c_long, c.c_long, c.c_int, c.c_ulong,
                                 c.POINTER(c.c_ulong), c.POINTER(c.c_int), c.POINTER(c.c_ulong),
                                 c.POINTER(c.c_ulong), c.POINTER(c.c_void_p)]
x.XGetImage.restype = c.POINTER(Image)
x.XGetImage.argtypes = [c.c_void_p, c.c_ulong, c.c_int, c.c_int, c.c_uint, c.c_uint, c.c_ulong, c.c_int]
x.XDestroyImage.argtypes = [c.POINTER(Image)]
x.XFree.argtypes = [c.c_void_p]
# A window that goes away while it is looked at must not end this script.
ERROR_HANDLER = c.CFUNCTYPE(c.c_int, c.c_void_p, c.c_void_p)(lambda d, e: 0)
x.XSetErrorHandler(ERROR_HANDLER)

display = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(display)
PID_ATOM = x.XInternAtom(display, b"_NET_WM_PID", 0)
CARDINAL, ALL_PLANES, Z_PIXMAP, VIEWABLE = 6, (1 << 64) - 1, 2, 2

def pid_of(window):
    kind, form, n, left, data = c.c_ulong(), c.c_int(), c.c_ulong(), c.c_ulong(), c.c_void_p()
    if x.XGetWindowProperty(display, window, PID_ATOM, 0, 1, 0, CARDINAL, c.byref(kind), c.byref(form),
                            c.byref(n), c.byref(left), c.byref(data)) != 0 or not data.value:
        return None
    pid = c.cast(data, c.POINTER(c.c_ulong))[0] if n.value == 1 else None
    x.XFree(data)
    return pid

# The first viewable top-level window of the process, at least 900 pixels
# wide (the main window; Qt's hidden leader window is left out), or None.
def main_window(pid):
    r, parent, children, n = c.c_ulong(), c.c_ulong(), c.POINTER(c.c_ulong)(), c.c_uint()
    if not x.XQueryTree(display, root, c.byref(r), c.byref(parent), c.byref(children), c.byref(n)):
        return None
    found = None
    for i in range(n.value):
        a = WindowAttributes()
        w = children[i]
        if (x.XGetWindowAttributes(display, w, c.byref(a)) and a.map_state == VIEWABLE and a.width >= 900
                and pid_of(w) == pid):
            found = (w, a.width, a.height)
            break
    if children:
        x.XFree(children)
    return found

def painted(window, width, height):
    image = x.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    i = image.contents
    # Read before the image is freed.
    pixel, line, lines, width = i.bits_per_pixel // 8, i.bytes_per_line, i.height, i.width
    data = c.string_at(i.data, line * lines)
    x.XDestroyImage(image)
    blank = data[:pixel] * width
    return any(data[y * line:y * line + width * pixel] != blank for y in range(lines))

start = time.perf_counter()
app = subprocess.Popen([sys.argv[1]], cwd=sys.argv[2], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
mapped = frame = None
try:
    while frame is None and time.perf_counter() - start < 20 and app.poll() is None:
        found = main_window(app.pid)
        if found:
            now = time.perf_counter()
            mapped = mapped or now
            if painted(*found):
                frame = now
        time.sleep(0.002)
finally:
    app.terminate()
    app.wait()
ms = lambda t: "%.0f" % ((t - start) * 1000) if t else "-"
print(ms(mapped), ms(frame))
EOF
}

median()
{
    printf '%s\n' "$@" | grep -v '^-$' | sort -n | awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : "-" }'
}

# A row of the table: its name $1, the program's figure $2 and the empty
# window's $3 in unit $4, their ratio and, when $5 gives an aim of at most so
# many times, the verdict.
ratio_row()
{
    awk -v name="$1" -v a="$2" -v b="$3" -v unit="$4" -v aim="${5:-}" 'BEGIN {
        r = (a == "-" || b == "-" || b == 0) ? "n/a" : sprintf("%.2fx", a / b)
        verdict = aim == "" ? "" : r == "n/a" ? "at most " aim "x: not measured" \
                : "at most " aim "x: " (a / b <= aim ? "met" : "MISSED")
        printf "%-30s %11s %11s %8s   %s\n", name, a " " unit, b " " unit, r, verdict
    }'
}

ticks()
{
    # utime and stime, the 14th and 15th fields; the name in parentheses may
    # hold blanks, so count from after it.
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

start_x program
DISPLAY_PROGRAM=$X_DISPLAY XVFB_PROGRAM=$X_PID
start_x empty
DISPLAY_EMPTY=$X_DISPLAY

echo "Start-up, $STARTUP_RUNS launches each, in turn:"
program_frames=() empty_frames=() program_maps=() empty_maps=()
for run in $(seq "$STARTUP_RUNS"); do
    read -r mapped frame <<<"$(startup_ms "$PROGRAM" "$GAME_DIR" "$DISPLAY_PROGRAM")"
    program_maps+=("$mapped") program_frames+=("$frame")
    read -r empty_mapped empty_frame <<<"$(startup_ms "$EMPTY" "$WORK" "$DISPLAY_EMPTY")"
    empty_maps+=("$empty_mapped") empty_frames+=("$empty_frame")
    echo "  run $run: program mapped $mapped ms, painted $frame ms; empty window mapped $empty_mapped ms, painted $empty_frame ms"
done

echo "Playing: peak memory after $MEMORY_AFTER_S s, then CPU over $CPU_S s..."
(cd "$GAME_DIR" && DISPLAY=$DISPLAY_PROGRAM exec "$PROGRAM") >"$WORK/program.log" 2>&1 &
APP=$!
PIDS+=("$APP")
(cd "$WORK" && DISPLAY=$DISPLAY_EMPTY exec "$EMPTY") >"$WORK/empty.log" 2>&1 &
FLOOR=$!
PIDS+=("$FLOOR")
sleep "$MEMORY_AFTER_S"
hwm()
{
    awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo -
}
program_hwm=$(hwm "$APP")
empty_hwm=$(hwm "$FLOOR")

hz=$(getconf CLK_TCK)
before=("$(ticks "$APP")" "$(ticks "$FLOOR")" "$(ticks "$XVFB_PROGRAM")")
sleep "$CPU_S"
after=("$(ticks "$APP")" "$(ticks "$FLOOR")" "$(ticks "$XVFB_PROGRAM")")
cpu()
{
    awk -v a="$1" -v b="$2" -v hz="$hz" -v s="$CPU_S" 'BEGIN { printf "%.2f", 100 * (b - a) / hz / s }'
}
program_cpu=$(cpu "${before[0]}" "${after[0]}")
empty_cpu=$(cpu "${before[1]}" "${after[1]}")
xserver_cpu=$(cpu "${before[2]}" "${after[2]}")
kill -0 "$APP" 2>/dev/null || echo "warning: the program ended during the run (see $WORK/program.log)" >&2

echo
printf "%-30s %11s %11s %8s   %s\n" "" "program" "empty" "ratio" "aim"
ratio_row "start-up to first frame" "$(median "${program_frames[@]}")" "$(median "${empty_frames[@]}")" ms "$STARTUP_AIM"
ratio_row "  (to the window mapped)" "$(median "${program_maps[@]}")" "$(median "${empty_maps[@]}")" ms
ratio_row "peak memory (VmHWM)" "$program_hwm" "$empty_hwm" MB "$MEMORY_AIM"
awk -v a="$program_cpu" -v b="$empty_cpu" -v aim="$CPU_AIM" -v s="$CPU_S" 'BEGIN {
    printf "%-30s %11s %11s %8s   under %s%% of a core: %s\n", "CPU over " s " s of play", a " %", b " %", "",
           aim, (a < aim ? "met" : "MISSED")
}'
printf "%-30s %11s\n" "  (its X server, for reference)" "$xserver_cpu %"
exit 0
