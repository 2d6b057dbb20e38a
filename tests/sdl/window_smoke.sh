#!/usr/bin/env bash
# Runs the program in window mode, first without a display (it must say so
# and end with status 1), then on a private Xvfb server: the window named
# "Recipe Browser" must appear, show the start screen and then the browser
# screen (read back from the server's framebuffer), take a resize and a
# click, and the program must end with status 0 on SIGTERM. Exits 77 (skipped) only when Xvfb itself
# is not installed.
#
# With RB_WINDOW_SOFTWARE=1 (the sanitizer build) the window draws through
# SDL's software renderer: the GL driver of a machine without a GPU leaves
# allocations at exit that the leak checker cannot even name.
set -u

program=${1:?usage: window_smoke.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_smoke.sh PROGRAM XWD_PIXEL}

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (apt-get install xvfb); skipping" >&2
  exit 77
fi
command -v xdotool >/dev/null 2>&1 || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }

work=$(mktemp -d)

# Without a display, and no video driver named: SDL falls back to a driver
# that shows nothing, which the program must refuse with one clear message
# and status 1 (not run on unseen; the timeout ends such a run as a failure).
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$program" --data-dir "$work/data" >"$work/out.log" 2>"$work/err.log"
status=$?
if [ "$status" -ne 1 ] || ! grep -q 'Set DISPLAY' "$work/err.log" || grep -q 'Sanitizer' "$work/err.log" || [ "$(grep -c 'cannot open a window' "$work/err.log")" -ne 1 ]; then
  echo "without a display: status $status (want 1), stderr:" >&2
  cat "$work/err.log" >&2
  rm -rf "$work"
  exit 1
fi

app_pid=
window=
source "$(dirname "$0")/xvfb_lib.sh"
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb
if [ "${RB_WINDOW_SOFTWARE:-0}" = 1 ]; then
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
fi

"$program" --data-dir "$work/data" >"$work/out.log" 2>"$work/err.log" &
app_pid=$!
find_window 'Recipe Browser'

# The first interstitial may be shown over the start screen (its load ends
# about 1.5 s in): Escape closes its placeholder.
for _ in $(seq 300); do
  seen=$(canvas_colour 360 480)
  [ "$seen" = 2b5f9e ] && break
  [ "$seen" = 3b1f4f ] && xdotool key --window "$window" Escape
  sleep 0.1
done

# Inside the loading box, left of its bar: the box's blue while the start
# screen is up; then the dark ground under the browser screen, which paints
# no background of its own.
wait_for 360 480 2b5f9e 30 "the start screen"
wait_for 315 240 1b2330 60 "the browser screen"

# A resize to another shape (letterboxed) and a click on the canvas.
xdotool windowsize "$window" 900 700
sleep 0.5
xdotool mousemove --window "$window" 450 350 click 1
sleep 1
if ! kill -0 "$app_pid" 2>/dev/null; then
  wait "$app_pid"
  echo "the program ended by itself with status $?" >&2
  cat "$work/err.log" >&2
  app_pid=
  exit 1
fi

kill -TERM "$app_pid"
( sleep 15; kill -KILL "$app_pid" ) >/dev/null 2>&1 &
watchdog=$!
wait "$app_pid"
status=$?
app_pid=
kill "$watchdog" 2>/dev/null
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status after SIGTERM (137: it did not end and was killed)" >&2
  cat "$work/err.log" >&2
  exit 1
fi
echo "window appeared and the program ended cleanly"
cat "$work/err.log"
exit 0
