#!/usr/bin/env bash
# Runs the program in window mode, first without a display (it must say so
# and end with status 1), then on a private Xvfb server: the window named
# "Recipe Browser" must appear, show the start screen and then the browser
# screen (read back from the server's framebuffer), take a resize and a
# click, and the program must end with status 0 on SIGTERM. Exits 77 (skipped) only when Xvfb itself
# is not installed.
#
# The app's window draws in software always. With RB_WINDOW_SOFTWARE=1 (the
# sanitizer build) so does every SDL renderer of the run: the GL driver of a
# machine without a GPU leaves allocations at exit that the leak checker
# cannot even name.
set -u

program=${1:?usage: window_smoke.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_smoke.sh PROGRAM XWD_PIXEL}

source "$(dirname "$0")/xvfb_lib.sh"
need_tools
make_work

# Without a display, and no video driver named: SDL falls back to a driver
# that shows nothing, which the program must refuse with one clear message
# and status 1 (not run on unseen; the timeout ends such a run as a failure).
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$program" --data-dir "$work/data" >"$work/out.log" 2>"$work/err.log"
status=$?
if [ "$status" -ne 1 ] || ! grep -q 'Set DISPLAY' "$work/err.log" || grep -q 'Sanitizer' "$work/err.log" || [ "$(grep -c 'cannot open a window' "$work/err.log")" -ne 1 ]; then
  echo "without a display: status $status (want 1), stderr:" >&2
  cat "$work/err.log" >&2
  exit 1
fi

start_xvfb
start_browser "$program"

# The start screen, then the browser screen (an advert placeholder over
# either is closed with Escape).
wait_start_screen
wait_browser_screen

# A resize to another shape (letterboxed) and a click on the canvas.
xdotool windowsize "$window" 900 700
sleep 0.5
xdotool mousemove --window "$window" 450 350 click 1
sleep 1
still_running

end_app
echo "window appeared and the program ended cleanly"
cat "$work/err.log"
exit 0
