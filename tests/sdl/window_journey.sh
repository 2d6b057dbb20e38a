#!/usr/bin/env bash
# A whole session in the real window on a private Xvfb server, driven with
# xdotool and read back through the server's framebuffer file: from a fresh
# data folder, the browser screen; Search, a typed term and Enter; the
# listing of its few results; a result tile opens the overlay; Show switches
# to the used-for view; a use opens that item; Cancel closes the overlay;
# Sound switches the sound off; the window is closed. A second start with
# the same data folder shows the sound still off. Exits 77 (skipped) only
# when Xvfb itself is not installed.
#
# The term is picked from the catalogue at run time: the name of an item
# that needs no crafting station and is used for something, whose first use
# does need a station, and that is the first of at most 20 matches. The
# pixels then tell each step apart (see the checks below).
#
# The app's window draws in software always; RB_WINDOW_SOFTWARE=1 (the
# sanitizer build) makes every other SDL renderer of the run software too.
set -u

program=${1:?usage: window_journey.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_journey.sh PROGRAM XWD_PIXEL}

source "$(dirname "$0")/xvfb_lib.sh"
need_tools
make_work
data="$work/data"  # not made: the app starts with no data folder at all

# --- the term -----------------------------------------------------------

"$program" --dump-catalogue >"$work/catalogue.tsv" || fail "--dump-catalogue failed"
# Columns: id, name, type, rarity, value, ingredients, stations, result
# count, used-for; lists are separated by '>'.
pick=$(awk -F'\t' '
  { name[$1] = $2; stations[$1] = $7; usedfor[$1] = $9; lower[$1] = tolower($2); n = $1 }
  END {
    best = ""; best_count = 21
    for (x = 1; x <= n; x++) {
      if (stations[x] != "" || usedfor[x] == "" || name[x] !~ /^[A-Za-z ]+$/) continue
      split(usedfor[x], uses, ">"); u = uses[1] + 0
      if (!(u in stations) || stations[u] == "") continue
      split(stations[u], st, ">"); s = st[1] + 0
      if (s < 1 || s > 33) continue
      count = 0; first = 0
      for (i = 1; i <= n && count < best_count; i++) {
        if (index(lower[i], lower[x]) > 0) { count++; if (first == 0) first = i }
      }
      if (first == x && count < best_count) { best = x; best_count = count }
    }
    if (best != "") printf "%d\t%d\t%s\n", best, best_count, name[best]
  }' "$work/catalogue.tsv")
[ -n "$pick" ] || fail "no item in the catalogue fits the journey (no station, used for an item that has one)"
IFS=$'\t' read -r item matches term <<<"$pick"
echo "term '$term': $matches match(es), the first is item $item"

start_xvfb

# --- reading the screen ----------------------------------------------------

# is_colour CX CY RRGGBB: the point shows the colour (within near()); sets
# $seen for wait_until.
is_colour() {
  local c
  c=$(canvas_colour "$1" "$2")
  seen="($1, $2) shows ${c:-nothing}, want $3"
  near "$c" "$3"
}

# tile_bare T: tile T shows no icon, and its ground is the tile colour the
# app draws (read inside its corner).
tile_bare() { tile_empty "$1" && is_colour $(($(tile_left "$1") + 1)) $(($(tile_top "$1") + 1)) "$tile_colour"; }

# The Sound button's caption, as one row of pixels across its middle.
caption_row() {
  local x
  for x in $(seq 420 2 600); do canvas_colour "$x" 646; done | tr '\n' ' '
}
caption_is() { seen="the Sound caption differs from the one wanted"; [ "$(caption_row)" = "$1" ]; }
caption_is_not() { seen="the Sound caption has not changed"; [ "$(caption_row)" != "$1" ]; }

# click_until CX CY SECONDS WHAT COMMAND...: clicks at (CX, CY) until
# COMMAND succeeds, waiting 3 s after each click; for the first click, which
# the app drops while its screen is still fading in. Only for a click that
# does nothing more when repeated after it has taken effect.
click_until() {
  local cx=$1 cy=$2 seconds=$3 what=$4
  shift 4
  for _ in $(seq $(((seconds + 2) / 3))); do
    click "$cx" "$cy"
    for _ in $(seq 30); do
      "$@" && return 0
      alive || ended "$what"
      sleep 0.1
    done
  done
  fail "$what: not seen within ${seconds} s of clicking (last seen: ${seen:-nothing})"
}

sound_in_file() { seen="save.ini holds: $(tr '\n' ' ' <"$data/save.ini" 2>/dev/null)"; grep -qx 'sound=0' "$data/save.ini" 2>/dev/null; }

# close_window: asks the program to end as closing the window does (no
# window manager runs to pass a close on, so by SIGTERM, which the program
# takes the same way) and wants status 0 within 30 s, with no sanitizer report.
close_window() {
  end_app 30
  if grep -q 'Sanitizer' "$work/err.log"; then fail "a sanitizer reported"; fi
}

# The colours the checks expect, from the app's drawing: the dark ground
# under the canvas; a tile (item ground at 0.3); the overlay (black at 0.6
# over the screen, then the window colour at 0.9); on it, the recipe view's
# station bar (0.4) and station row (0.2), the used-for view's bar (0.4) and
# its first slot (0.2). The points read all lie where the browser screen
# shows its ground.
ground=1b2330
tile_colour=$(blend 5a6b82 30 "$ground")
window_colour=$(blend 1e2838 90 "$(blend 000000 60 "$ground")")
recipes_bar=$(blend 2f9c9a 40 "$window_colour")
station_row=$(blend 2f9c9a 20 "$window_colour")
usedfor_bar=$(blend d06aa8 40 "$window_colour")
usedfor_slot=$(blend d06aa8 20 "$window_colour")
dialog_field=101b28

# --- the first session -------------------------------------------------

start_browser "$program"
wait_start_screen
wait_browser_screen
wait_until 30 "the listing of every item (tile 20 filled)" tile_filled 20
wait_near 191 181 "$tile_colour" 10 "tile 0's own colour, inside its corner"

# Search, until its dialog is up (the dialog then holds the pointer).
click_until 290 660 30 "the search dialog" is_colour 930 340 "$dialog_field"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 40 "$term"
xdotool key Return
wait_until 20 "the dialog closing" eval '! is_colour 930 340 "$dialog_field"'

# The listing of the term: its results fill the first tiles, the rest stay empty.
if [ "$matches" -lt 21 ]; then
  wait_until 20 "the listing of '$term' (tile $matches empty)" tile_bare "$matches"
fi
wait_until 20 "the listing of '$term' (tile $((matches - 1)) filled)" tile_filled $((matches - 1))

click 250 240  # tile 0: the item, in the recipe view
wait_near 1225 600 "$window_colour" 20 "the overlay"
wait_near 315 225 "$recipes_bar" 20 "the recipe view's station bar"
wait_near 315 318 "$window_colour" 20 "no station row (the item needs none)"

click 348 660  # Show: the used-for view
wait_near 315 225 "$usedfor_bar" 20 "the used-for view's bar"
wait_near 315 318 "$usedfor_slot" 20 "the first use's slot"

click 495 280  # the first use: its recipe view, with a station
wait_near 315 225 "$recipes_bar" 20 "the recipe view of the use"
wait_near 315 318 "$station_row" 20 "the station row of the use"
is_colour 1225 600 "$window_colour" || fail "the overlay closed on the jump: $seen"

click 933 660  # Cancel
wait_near 1225 600 "$ground" 20 "the overlay closing"
wait_near 315 240 "$ground" 20 "the browser screen again"

caption_on=$(caption_row)
click 510 660  # Sound: off
wait_until 20 "the sound caption changing" caption_is_not "$caption_on"
caption_off=$(caption_row)
wait_until 20 "sound=0 in save.ini" sound_in_file
close_window

# --- the second session --------------------------------------------------

saved=$(cat "$data/save.ini")
start_browser "$program"
wait_browser_screen
# The caption is drawn text: the restarted window must draw it exactly as the
# first one did after the switch to off (and so not as it did while on).
wait_until 20 "the sound caption 'off' after the restart" caption_is "$caption_off"
close_window
[ "$(cat "$data/save.ini")" = "$saved" ] || fail "save.ini changed in the second session without a toggle"

# The runner reads the same file: the app's sound field holds 0.
printf 'frame\ndump\n' >"$work/dump.txt"
"$program" --script "$work/dump.txt" --data-dir "$data" >"$work/dump.log" 2>>"$work/err.log" ||
  fail "the runner failed"
grep -q '"sound":0[,}]' "$work/dump.log" || fail "the runner's state line shows the sound not off: $(cat "$work/dump.log")"

echo "the whole journey passed with the term '$term'"
exit 0
