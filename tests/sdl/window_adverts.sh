#!/usr/bin/env bash
# The adverts as the app shows them in the real window, on a private Xvfb
# server with a fresh data folder: the first interstitial comes up over the
# start screen as soon as its load ends and a click closes it at once (long
# before it would close by itself); then, on the browser screen, the banner
# placeholder appears centred at the top edge of the window. Exits 77
# (skipped) only when Xvfb itself is not installed.
#
# The app's window draws in software always; RB_WINDOW_SOFTWARE=1 (the
# sanitizer build) makes every other SDL renderer of the run software too.
set -u

program=${1:?usage: window_adverts.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_adverts.sh PROGRAM XWD_PIXEL}

source "$(dirname "$0")/xvfb_lib.sh"
need_tools
make_work
start_xvfb
start_browser "$program"

banner=f2e6b3  # the banner placeholder's fill

covered() { [ "$(canvas_colour 100 600)" = "$placeholder" ]; }
uncovered() { ! covered; }
banner_at_top() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$(window_colour $((WIDTH / 2 - 150)) 5)" = "$banner" ] && [ "$(window_colour $((WIDTH / 2 + 150)) 45)" = "$banner" ]
}
no_banner() { ! banner_at_top; }

# The interstitial over the start screen, and a click that closes it within
# two seconds: the placeholder would stay up for 5 s on its own.
wait_until 15 "the first interstitial over the start screen" covered
no_banner || fail "a banner is shown over the start screen"
read -r sx sy < <(screen_point 640 360)
xdotool mousemove "$sx" "$sy" click 1
wait_until 2 "the interstitial closed by a click" uncovered

# The banner is requested as the browser screen comes up and loads soon after.
wait_browser_screen
wait_until 10 "the banner placeholder at the top of the window" banner_at_top

end_app
echo "the interstitial closed on a click; the banner stood at the top of the browser screen"
exit 0
