#!/usr/bin/env bash
# The ad stand-ins in the real window, on a private Xvfb server, through
# ad-window-rig (the window and its stand-ins, no app): the banner box
# appears centred at the top edge; the interstitial's full-window
# placeholder covers everything and closes on a click; the second network's
# placeholder closes on Escape; neither lets a press through to the canvas,
# which a click on the bare canvas then reaches. The banner stays in the
# letterbox bar after a resize. Exits 77 (skipped) only when Xvfb is not
# installed.
set -u

rig=${1:?usage: ad_window.sh AD_WINDOW_RIG XWD_PIXEL}
xwd_pixel=${2:?usage: ad_window.sh AD_WINDOW_RIG XWD_PIXEL}

source "$(dirname "$0")/xvfb_lib.sh"
need_tools
make_work
start_xvfb
start_app "$rig"

canvas=2e7d32
cover=3b1f4f
banner=f2e6b3
eval "$(xdotool getwindowgeometry --shell "$window")"
w=$WIDTH h=$HEIGHT

wait_line "$work/out.log" "interstitial shown" 20
wait_window $((w / 2)) $((h / 4)) $cover 5 "the interstitial placeholder"
wait_window 4 $((h - 4)) $cover 5 "the interstitial placeholder, across the window"

xdotool mousemove --window "$window" $((w / 2)) $((h / 4)) click 1
wait_line "$work/out.log" "second shown" 10
wait_window $((w / 2)) $((h / 4)) $cover 5 "the second network's placeholder"
xdotool key --window "$window" Escape
wait_window $((w / 2)) $((h / 4)) $canvas 5 "the canvas once the placeholders closed"

# The banner, 320 by 50 display pixels, centred at the top edge.
x1=$((w / 2 - 160))
wait_window $((x1 + 5)) 5 $banner 5 "the banner"
wait_window $((x1 + 315)) 45 $banner 1 "the banner's far corner"
wait_window $((x1 + 325)) 25 $canvas 1 "right of the banner"
wait_window $((x1 + 5)) 55 $canvas 1 "below the banner"

if grep -qx press "$work/out.log"; then
  echo "a press went through a placeholder to the canvas:" >&2
  cat "$work/out.log" >&2
  exit 1
fi
xdotool mousemove --window "$window" $((w / 2)) $((h * 3 / 4)) click 1
wait_line "$work/out.log" press 5

# Letterboxed: bars above and below the canvas; the banner stays at the top
# edge of the window, over the bar.
xdotool windowsize "$window" 900 700
sleep 1
wait_window $((x1 + 5)) 5 $banner 5 "the banner over the letterbox bar"
wait_window 450 690 0e1218 5 "the letterbox bar"

end_app
echo "banner and full-window placeholders shown and closed"
exit 0
