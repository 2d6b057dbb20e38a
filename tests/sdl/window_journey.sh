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
# With RB_WINDOW_SOFTWARE=1 (the sanitizer build) the window draws through
# SDL's software renderer.
set -u

program=${1:?usage: window_journey.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_journey.sh PROGRAM XWD_PIXEL}

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (apt-get install xvfb); skipping" >&2
  exit 77
fi
command -v xdotool >/dev/null 2>&1 || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }

work=$(mktemp -d)
data="$work/data"  # not made: the app starts with no data folder at all
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$1" >&2
  [ -f "$work/err.log" ] && { echo "--- stderr of the program:" >&2; cat "$work/err.log" >&2; }
  exit 1
}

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

# --- the server ------------------------------------------------------------

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -fbdir "$work" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
display=$(head -n1 "$work/display")
[ -n "$display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$display"
if [ "${RB_WINDOW_SOFTWARE:-0}" = 1 ]; then
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
fi

# --- reading the screen ----------------------------------------------------

window=
start_app() {
  "$program" --data-dir "$data" >"$work/out.log" 2>"$work/err.log" &
  app_pid=$!
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Recipe Browser$' 2>/dev/null | head -n1)
    [ -n "$window" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "no window named 'Recipe Browser' appeared"
}

# Window geometry, read once a window: X Y WIDTH HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# The colour on the screen at canvas point (CX, CY), as RRGGBB.
canvas_colour() {
  "$xwd_pixel" "$work/Xvfb_screen0" $((X + $1 * WIDTH / 1280)) $((Y + $2 * HEIGHT / 720)) 2>/dev/null
}

# blend FG ALPHA100 BG: FG drawn at ALPHA100 percent over BG, as RRGGBB.
blend() {
  local k f b out=
  for k in 0 2 4; do
    f=$((16#${1:k:2})) b=$((16#${3:k:2}))
    out+=$(printf '%02x' $(((f * $2 + b * (100 - $2) + 50) / 100)))
  done
  echo "$out"
}

# near SEEN WANT: true when each channel is within 3 (the renderer's alpha
# is held in 8 bits, and the drivers round differently).
near() {
  [[ "$1" =~ ^[0-9a-f]{6}$ ]] || return 1
  local k d
  for k in 0 2 4; do
    d=$((16#${1:k:2} - 16#${2:k:2}))
    [ "$d" -le 3 ] && [ "$d" -ge -3 ] || return 1
  done
}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it
# succeeds, or fails naming WHAT (and what the last try saw, in $seen).
seen=
wait_until() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    alive || fail "$what: the program ended (status $(wait "$app_pid"; echo $?))"
    sleep 0.1
  done
  fail "$what: not seen within ${seconds} s (last seen: ${seen:-nothing})"
}

# is_colour CX CY RRGGBB: the point shows the colour (within near()).
is_colour() {
  seen="($1, $2) shows $(canvas_colour "$1" "$2"), want $3"
  near "$(canvas_colour "$1" "$2")" "$3"
}

# The points of tile T's icon that the checks read: a 3 by 3 grid over the
# icon's middle (the name and category texts lie above and below it).
tile_points() {
  local left=$((190 + 130 * ($1 % 7))) top=$((180 + 130 * ($1 / 7)))
  for dy in -12 0 12; do
    for dx in -12 0 12; do echo "$((left + 60 + dx)) $((top + 60 + dy))"; done
  done
}
# tile_empty T: every icon point shows the tile's own ground.
tile_empty() {
  local x y
  while read -r x y; do
    is_colour "$x" "$y" "$tile_ground" || { seen="tile $1 shows an icon: $seen"; return 1; }
  done < <(tile_points "$1")
}
# tile_filled T: some icon point differs from the tile's ground.
tile_filled() {
  local x y
  while read -r x y; do
    near "$(canvas_colour "$x" "$y")" "$tile_ground" || return 0
  done < <(tile_points "$1")
  seen="tile $1 shows no icon"
  return 1
}

# The Sound button's caption, as one row of pixels across its middle.
caption_row() {
  local x
  for x in $(seq 420 2 600); do canvas_colour "$x" 646; done | tr '\n' ' '
}
caption_is() { seen="the Sound caption differs from the one wanted"; [ "$(caption_row)" = "$1" ]; }
caption_is_not() { seen="the Sound caption has not changed"; [ "$(caption_row)" != "$1" ]; }

# click CX CY: one left click at canvas point (CX, CY).
click() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1280)) $(($2 * HEIGHT / 720)) click 1; }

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
      alive || fail "$what: the program ended"
      sleep 0.1
    done
  done
  fail "$what: not seen within ${seconds} s of clicking (last seen: ${seen:-nothing})"
}

sound_in_file() { seen="save.ini holds: $(tr '\n' ' ' <"$data/save.ini" 2>/dev/null)"; grep -qx 'sound=0' "$data/save.ini" 2>/dev/null; }

# close_window: asks the program to end as closing the window does (no
# window manager runs to pass a close on, so by SIGTERM, which the program
# takes the same way) and wants status 0 within 30 s.
close_window() {
  kill -TERM "$app_pid"
  local status
  for _ in $(seq 300); do
    alive || break
    sleep 0.1
  done
  alive && fail "the program did not end within 30 s of being closed"
  wait "$app_pid"
  status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status when closed"
  grep -q 'Sanitizer' "$work/err.log" && fail "a sanitizer reported"
  return 0
}

# The colours the checks expect, from the app's drawing: the dark ground
# under the canvas; a tile (item ground at 0.3); the overlay (black at 0.6
# over the screen, then the window colour at 0.9); on it, the recipe view's
# station bar (0.4) and station row (0.2), the used-for view's bar (0.4) and
# its first slot (0.2). The points read all lie where the browser screen
# shows its ground.
ground=1b2330
tile_ground=$(blend 5a6b82 30 "$ground")
window_colour=$(blend 1e2838 90 "$(blend 000000 60 "$ground")")
recipes_bar=$(blend 2f9c9a 40 "$window_colour")
station_row=$(blend 2f9c9a 20 "$window_colour")
usedfor_bar=$(blend d06aa8 40 "$window_colour")
usedfor_slot=$(blend d06aa8 20 "$window_colour")
dialog_field=101b28

# --- the first session -------------------------------------------------

start_app
geometry
wait_until 30 "the start screen" is_colour 360 480 2b5f9e
wait_until 60 "the browser screen" is_colour 315 240 "$ground"
wait_until 30 "the listing of every item (tile 20 filled)" tile_filled 20

# Search, until its dialog is up (the dialog then holds the pointer).
click_until 290 660 30 "the search dialog" is_colour 930 340 "$dialog_field"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 40 "$term"
xdotool key Return
wait_until 20 "the dialog closing" eval '! is_colour 930 340 "$dialog_field"'

# The listing of the term: its results fill the first tiles, the rest stay empty.
if [ "$matches" -lt 21 ]; then
  wait_until 20 "the listing of '$term' (tile $matches empty)" tile_empty "$matches"
fi
wait_until 20 "the listing of '$term' (tile $((matches - 1)) filled)" tile_filled $((matches - 1))

click 250 240  # tile 0: the item, in the recipe view
wait_until 20 "the overlay" is_colour 1225 600 "$window_colour"
wait_until 20 "the recipe view's station bar" is_colour 315 225 "$recipes_bar"
wait_until 20 "no station row (the item needs none)" is_colour 315 318 "$window_colour"

click 348 660  # Show: the used-for view
wait_until 20 "the used-for view's bar" is_colour 315 225 "$usedfor_bar"
wait_until 20 "the first use's slot" is_colour 315 318 "$usedfor_slot"

click 495 280  # the first use: its recipe view, with a station
wait_until 20 "the recipe view of the use" is_colour 315 225 "$recipes_bar"
wait_until 20 "the station row of the use" is_colour 315 318 "$station_row"
is_colour 1225 600 "$window_colour" || fail "the overlay closed on the jump: $seen"

click 933 660  # Cancel
wait_until 20 "the overlay closing" is_colour 1225 600 "$ground"
wait_until 20 "the browser screen again" is_colour 315 240 "$ground"

caption_on=$(caption_row)
click 510 660  # Sound: off
wait_until 20 "the sound caption changing" caption_is_not "$caption_on"
caption_off=$(caption_row)
wait_until 20 "sound=0 in save.ini" sound_in_file
close_window

# --- the second session --------------------------------------------------

saved=$(cat "$data/save.ini")
start_app
geometry
wait_until 60 "the browser screen after the restart" is_colour 315 240 "$ground"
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
