#!/usr/bin/env bash
# gaugeview on a virtual display, driven with xdotool as a person would: open
# the radios with their window button, switch COM 1 on, press its transfer
# button, drag the throttle; then the key event log and the screenshot written
# at exit must show it all.
#
#   viewer_xvfb_test.sh GAUGEVIEW PANEL_CFG MODULE_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool or python3 is missing.
set -euo pipefail
gaugeview=$1 panel=$2 modules=$3

for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid= viewer_pid=
cleanup() {
    [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/viewer.log" ] && sed 's/^/  viewer: /' "$work/viewer.log"; exit 1; }

# Xvfb picks a free display and writes its number once it accepts clients.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/config" SDL_VIDEODRIVER=x11

# Windows side by side at their own sizes, none over another: window pixels
# are picture pixels.
mkdir -p "$XDG_CONFIG_HOME/ostrel-panel"
cat >"$XDG_CONFIG_HOME/ostrel-panel/viewer.ini" <<'SETTINGS'
window 0 = 0, 0, 1320, 700
window 1 = 0, 760, 603, 967
tools window = 1340, 0, 560, 700
SETTINGS

"$gaugeview" "$panel" --modules "$modules" --screenshot-on-exit "$work/shot.png" \
    --event-log "$work/events.txt" >"$work/viewer.log" 2>&1 &
viewer_pid=$!

# The window's id once it is mapped; fails after 30 s.
window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^gaugeview: $1\$" | head -n1 ||
        fail "no window '$1' within 30 s"
}
# A click at window pixel (x, y), with the pointer moved there first so the
# viewer sees it over the spot.
click() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
    xdotool click 1
    sleep 0.2
}

lower=$(window "Lower panel")
sleep 0.5
click "$lower" 785 55                      # Toggle10: open the radios (ident 10)
radios=$(window "Radios")
sleep 0.5
click "$radios" 68 276                     # COM 1 power on
click "$radios" 122 231                    # COM 1 transfer
# The throttle area of the levers (1000,355 to 1090,555 on the window): in
# its middle, from 100 pixels below the area's top to 50 below. On a loaded
# machine a warped pointer's motion is now and then not seen while the button
# is down (the press is); the drag is tried again then, up to three times.
# The viewer reads the X events in its own time (slowly under the sanitizers),
# and a quit must not overtake them.
for _ in 1 2 3; do
  xdotool mousemove --window "$lower" 1040 455 mousedown 1
  sleep 0.2
  xdotool mousemove --window "$lower" 1040 405
  sleep 0.2
  xdotool mouseup 1
  for _ in $(seq 50); do
    grep -q "(throttle set) 0x302D" "$work/events.txt" && break 2
    sleep 0.1
  done
done
sleep 0.3

# SDL turns SIGTERM into a quit: the viewer writes its files on the way out.
kill -TERM "$viewer_pid"
for _ in $(seq 300); do kill -0 "$viewer_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$viewer_pid" 2>/dev/null && fail "gaugeview did not quit within 30 s"
wait "$viewer_pid" || fail "gaugeview exited with status $?"
viewer_pid=

[ -f "$work/events.txt" ] || fail "no event log written"
expect_line() { grep -q -- "$1" "$work/events.txt" || fail "no '$1' in the event log: $(cat "$work/events.txt")"; }
expect_line "window toggle 10"
expect_line "(COM 1 set active frequency)"
# The throttle: 8283 (0x205B) at each press 100 pixels down the area, 12333
# (0x302D) where a drag ended 50 pixels down, nothing else.
throttle=$(grep "(throttle set)" "$work/events.txt" | awk '{print $NF}' | tr '\n' ' ')
[[ "$throttle" =~ ^(0x205B\ )+((0x302D\ )+(0x205B\ )+)*(0x302D\ )+$ ]] ||
  fail "throttle set values: $throttle"
grep -q "^# gaugeview settings" "$XDG_CONFIG_HOME/ostrel-panel/viewer.ini" ||
    fail "the settings were not written back"

# The screenshot: the lower panel (1320 x 700) above the radios (603 x 967),
# 8 pixels apart; COM 1's active display lit, in its orange, once powered.
python3 - "$work/shot.png" <<'PYTHON' || fail "screenshot check"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
assert (width, height) == (1320, 700 + 8 + 967), f"picture is {width} x {height}"
assert (depth, colour) == (8, 6), f"depth {depth} colour type {colour}"
chunks, at = b"", 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT":
        chunks += data[at + 8:at + 8 + length]
    at += 12 + length
raw, stride = zlib.decompress(chunks), width * 4
rows, previous = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - 4] if x >= 4 else 0
        b = previous[x]
        c = previous[x - 4] if x >= 4 else 0
        if kind == 1: line[x] = (line[x] + a) & 255
        elif kind == 2: line[x] = (line[x] + b) & 255
        elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    previous = line
# COM 1 active display: gauge (20, 20) 120 x 40, the gauge at (0, 126) of the
# radios window, which starts 708 pixels down.
lit = sum(1 for y in range(708 + 146, 708 + 186) for x in range(20, 140)
          if rows[y][4 * x] > 150 and rows[y][4 * x + 2] < 80 and 40 < rows[y][4 * x + 1] < 160)
assert lit >= 20, f"COM 1 active display not lit: {lit} orange pixels"
PYTHON
echo "passed: window button, COM 1 power and transfer, throttle drag, screenshot"
