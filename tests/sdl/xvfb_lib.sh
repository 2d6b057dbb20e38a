# Helpers for the window tests, sourced by them (bash), and by
# bench/window_cost.sh for its server: a private Xvfb server
# whose framebuffer is read back through xwd-pixel, the program under test
# started on it, and waits on what its window shows. The sourcing script sets
# `xwd_pixel` (the helper program); `work` (a scratch folder), `app_pid` and
# `window` (its X window id) are set here.
#
#   need_xvfb                       exits 77 (skipped) when Xvfb is not installed
#   need_tools                      the same, and exits 1 when xdotool is missing
#   make_work                       makes $work, and a trap that ends the
#                                   program and the server and removes it
#   fail MESSAGE                    says MESSAGE and the program's stderr, exits 1
#   alive                           true while the program runs
#   start_xvfb                      starts the server, exports DISPLAY; with
#                                   RB_WINDOW_SOFTWARE=1 (the sanitizer build)
#                                   every SDL renderer is the software one
#   start_app COMMAND...            starts COMMAND, logging to out.log and
#                                   err.log, and waits for its window
#   start_browser PROGRAM           the same for the program with a fresh data folder
#   find_window NAME                waits for a window of that name: $window
#   still_running                   fails if the program has ended by itself
#   stop_app [S]                    SIGTERM, and a SIGKILL S s later (15);
#                                   returns the program's status
#   end_app [S]                     the same, failing unless the status is 0
#   click CX CY                     one left click at canvas point (CX, CY)
#   screen_point CX CY              "SX SY", the screen point of canvas point (CX, CY)
#   window_colour X Y               RRGGBB at window pixel (X, Y)
#   canvas_colour CX CY             RRGGBB at canvas point (CX, CY), the
#                                   window being filled by the 16:9 canvas
#   wait_window X Y RRGGBB S WHAT   waits up to S seconds for that colour at
#                                   window pixel (X, Y), or fails naming WHAT
#   wait_for CX CY RRGGBB S WHAT    the same at a canvas point
#   wait_near CX CY RRGGBB S WHAT   the same, within near() of the colour
#   wait_past_placeholders CX CY RRGGBB S WHAT
#                                   as wait_for, closing with Escape any full-window
#                                   advert placeholder that stands over the point
#   wait_start_screen [S]           waits for the start screen (30 s)
#   wait_browser_screen [S]         waits for the browser screen (60 s)
#   wait_until S WHAT COMMAND...    runs COMMAND every 0.1 s until it succeeds,
#                                   or fails naming WHAT (and $seen, when the
#                                   command sets it to what it last saw)
#   wait_line FILE TEXT S           waits up to S seconds for a line TEXT in FILE
#   blend FG PERCENT BG             FG drawn at PERCENT alpha over BG: RRGGBB
#   near SEEN WANT                  true when each channel is within 3
#   tile_left T, tile_top T         tile T's top-left corner, in canvas units
#   tile_ground T                   RRGGBB of tile T's own ground
#   tile_filled T, tile_empty T     whether tile T of the listing shows an icon
#
# A screenshot for the eye: `import -display $DISPLAY -window root shot.png`
# (ImageMagick), or `xwd -root -display $DISPLAY > shot.xwd`.

need_xvfb() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (apt-get install xvfb); skipping" >&2
    exit 77
  fi
}
need_tools() {
  need_xvfb
  command -v xdotool >/dev/null 2>&1 || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
}

work=${work:-}
app_pid=${app_pid:-}
window=${window:-}
make_work() {
  work=$(mktemp -d)
  trap cleanup EXIT
}

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "$1" >&2
  [ -s "$work/err.log" ] && { echo "--- stderr of the program:" >&2; cat "$work/err.log" >&2; }
  exit 1
}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# ended WHAT: fails naming WHAT and the status the program ended with.
ended() {
  local status
  wait "$app_pid"
  status=$?
  app_pid=
  fail "$1: the program ended with status $status"
}

xvfb_pid=
start_xvfb() {
  # Xvfb picks a free display number itself and writes it to the fd.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1600x900x24 -fbdir "$work" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  local display
  display=$(head -n1 "$work/display")
  [ -n "$display" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
  export DISPLAY=":$display"
  if [ "${RB_WINDOW_SOFTWARE:-0}" = 1 ]; then
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  fi
}

start_app() {
  "$@" >"$work/out.log" 2>"$work/err.log" &
  app_pid=$!
  find_window 'Recipe Browser'
}
start_browser() { start_app "$1" --data-dir "$work/data"; }

find_window() {
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$window" ] && return 0
    alive || ended "no window named '$1' appeared"
    sleep 0.1
  done
  fail "no window named '$1' appeared"
}

still_running() { alive || ended "while it should run"; }

stop_app() {
  local watchdog status
  kill -TERM "$app_pid"
  ( sleep "${1:-15}"; kill -KILL "$app_pid" ) >/dev/null 2>&1 &
  watchdog=$!
  wait "$app_pid"
  status=$?
  app_pid=
  kill "$watchdog" 2>/dev/null
  return "$status"
}

end_app() {
  local status
  stop_app "${1:-15}"
  status=$?
  [ "$status" -eq 0 ] ||
    fail "the program ended with status $status after SIGTERM (137: it did not end within ${1:-15} s and was killed)"
}

screen_point() {
  local X= Y= WIDTH= HEIGHT= SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
  [ -n "$WIDTH" ] || return 1  # the window has gone
  echo "$((X + $1 * WIDTH / 1280)) $((Y + $2 * HEIGHT / 720))"
}

window_colour() {
  local X= Y= WIDTH= HEIGHT= SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
  [ -n "$WIDTH" ] || return 1  # the window has gone
  "$xwd_pixel" "$work/Xvfb_screen0" $((X + $1)) $((Y + $2)) 2>/dev/null
}

canvas_colour() {
  local sx sy
  read -r sx sy < <(screen_point "$1" "$2")
  "$xwd_pixel" "$work/Xvfb_screen0" "$sx" "$sy" 2>/dev/null
}

click() {
  local sx sy
  read -r sx sy < <(screen_point "$1" "$2")
  xdotool mousemove "$sx" "$sy" click 1
}

# blend FG PERCENT BG: FG drawn at PERCENT percent alpha over BG, as RRGGBB.
blend() {
  local k out=
  for k in 0 2 4; do
    out+=$(printf '%02x' $(((16#${1:k:2} * $2 + 16#${3:k:2} * (100 - $2) + 50) / 100)))
  done
  echo "$out"
}

# near SEEN WANT: true when SEEN is a colour and each channel is within 3 of
# WANT's (the renderers hold alpha in 8 bits and round blends differently).
near() {
  [[ "$1" =~ ^[0-9a-f]{6}$ ]] || return 1
  local k d
  for k in 0 2 4; do
    d=$((16#${1:k:2} - 16#${2:k:2}))
    [ "$d" -ge -3 ] && [ "$d" -le 3 ] || return 1
  done
}
same() { [ "$1" = "$2" ]; }

# wait_colour READER MATCH X Y RRGGBB SECONDS WHAT: MATCH is same or near.
wait_colour() {
  local seen=
  for _ in $(seq $(($6 * 10))); do
    seen=$("$1" "$3" "$4")
    "$2" "$seen" "$5" && return 0
    alive || break
    sleep 0.1
  done
  fail "$7: point ($3, $4) shows ${seen:-nothing}, not $([ "$2" = near ] && echo "about ")$5"
}
wait_window() { wait_colour window_colour same "$@"; }
wait_for() { wait_colour canvas_colour same "$@"; }
wait_near() { wait_colour canvas_colour near "$@"; }

# The full-window placeholder of either ad network: the app shows the first
# one over the start screen (its load ends about 1.5 s in) or as the browser
# screen comes up, for 5 s, and it takes every press meanwhile.
placeholder=3b1f4f
wait_past_placeholders() {
  local seen=
  for _ in $(seq $(($4 * 10))); do
    seen=$(canvas_colour "$1" "$2")
    [ "$seen" = "$3" ] && return 0
    [ "$seen" = "$placeholder" ] && xdotool key --window "$window" Escape
    alive || break
    sleep 0.1
  done
  fail "$5: canvas point ($1, $2) shows ${seen:-nothing}, not $3"
}

# Inside the loading box, left of its bar: the box's blue while the start
# screen is up; then the dark ground under the browser screen, which paints
# no background of its own.
wait_start_screen() { wait_past_placeholders 360 480 2b5f9e "${1:-30}" "the start screen"; }
wait_browser_screen() { wait_past_placeholders 315 240 1b2330 "${1:-60}" "the browser screen"; }

# The tiles of the listing, 7 a row: tile T's top-left corner in canvas units.
tile_left() { echo $((190 + 130 * ($1 % 7))); }
tile_top() { echo $((180 + 130 * ($1 / 7))); }

# tile_points T: the points of tile T's icon that the tile checks read, a 5
# by 5 grid over the icon's 64-unit square (no text of the tile lies there).
tile_points() {
  local left top dx dy
  left=$(tile_left "$1")
  top=$(tile_top "$1")
  for dy in -24 -12 0 12 24; do
    for dx in -24 -12 0 12 24; do echo "$((left + 60 + dx)) $((top + 60 + dy))"; done
  done
}
# tile_ground T: the tile's own colour, read just inside its top-left
# corner, where nothing is drawn over the tile.
tile_ground() { canvas_colour $(($(tile_left "$1") + 1)) $(($(tile_top "$1") + 1)); }

# tile_filled T: some icon point differs (beyond near()) from the tile's
# ground. Sets $seen.
tile_filled() {
  local ground x y
  ground=$(tile_ground "$1")
  while read -r x y; do
    near "$(canvas_colour "$x" "$y")" "$ground" || return 0
  done < <(tile_points "$1")
  seen="tile $1 shows no icon"
  return 1
}
# tile_empty T: every icon point shows exactly the tile's ground. Sets $seen.
tile_empty() {
  local ground x y c
  ground=$(tile_ground "$1")
  while read -r x y; do
    c=$(canvas_colour "$x" "$y")
    [ -n "$c" ] && [ "$c" = "$ground" ] || { seen="tile $1 shows an icon: ($x, $y) is ${c:-nothing}, its ground $ground"; return 1; }
  done < <(tile_points "$1")
}

seen=
wait_until() {
  local seconds=$1 what=$2
  shift 2
  seen=
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    alive || ended "$what"
    sleep 0.1
  done
  fail "$what: not seen within $seconds s${seen:+ (last seen: $seen)}"
}

wait_line() {
  for _ in $(seq $(($3 * 10))); do
    grep -qx "$2" "$1" && return 0
    alive || break
    sleep 0.1
  done
  echo "no line '$2' in $1 within $3 s:" >&2
  cat "$1" "$work/err.log" >&2
  exit 1
}
