#!/usr/bin/env bash
# Runs the program in window mode on a private Xvfb server with a fresh data
# folder, waits for the browser screen, opens the item of tile 0 with a real
# click and reads the server's framebuffer: the overlay window and the item
# box must lie over the canvas. A click on Cancel must take the overlay away
# again. Exits 77 (skipped) only when Xvfb itself is not installed.
#
# The app's window draws in software always; RB_WINDOW_SOFTWARE=1 (the
# sanitizer build) makes every other SDL renderer of the run software too.
set -u

program=${1:?usage: window_overlay.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_overlay.sh PROGRAM XWD_PIXEL}

source "$(dirname "$0")/xvfb_lib.sh"
need_tools
make_work
start_xvfb
start_browser "$program"

# A press and, a moment later, a release at canvas point (CX, CY).
click_canvas() {
  local sx sy
  read -r sx sy < <(screen_point "$1" "$2")
  xdotool mousemove "$sx" "$sy" mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

# The browser screen: the dark ground between tiles 0 and 1 (the start
# screen takes about five seconds, then the transition).
wait_browser_screen
sleep 1

# Two points that the overlay covers and no row or text of it touches: one
# in the window right of the item box, one in the item box beside the icon.
window_point="270 600"
box_point="60 270"
window_under=$(canvas_colour $window_point)
box_under=$(canvas_colour $box_point)
[ -n "$window_under" ] && [ -n "$box_under" ] || fail "the framebuffer cannot be read"

# The dim layer (black at 0.6), the window (1e2838 at 0.9), the item box
# (5a6b82 at 0.3).
dimmed() { blend 000000 60 "$1"; }
window_over() { blend 1e2838 90 "$(dimmed "$1")"; }
window_want=$(window_over "$window_under")
box_want=$(blend 5a6b82 30 "$(window_over "$box_under")")

click_canvas 250 240  # tile 0
wait_near $window_point "$window_want" 10 "the overlay window after a click on tile 0"
wait_near $box_point "$box_want" 5 "the item box"

click_canvas 932 660  # Cancel
wait_near $window_point "$window_under" 10 "the browser screen after Cancel"
wait_near $box_point "$box_under" 5 "the item pager's button after Cancel"

still_running
end_app
echo "the overlay opened on a click on tile 0 and closed on Cancel"
exit 0
