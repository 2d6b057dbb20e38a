# Helpers for the window tests, sourced by them (bash): a private Xvfb server
# whose framebuffer is read back through xwd-pixel, the program under test
# started on it, and waits on what its window shows. The sourcing script sets
# `xwd_pixel` (the helper program); `work` (a scratch folder), `app_pid` and
# `window` (its X window id) are set here.
#
#   need_tools                      exits 77 (skipped) when Xvfb is not
#                                   installed, 1 when xdotool is missing
#   make_work                       makes $work, and a trap that ends the
#                                   program and the server and removes it
#   fail MESSAGE                    says MESSAGE and the program's stderr, exits 1
#   start_xvfb                      starts the server, exports DISPLAY; with
#                                   RB_WINDOW_SOFTWARE=1 (the sanitizer build)
#                                   programs draw through SDL's software renderer
#   start_app COMMAND...            starts COMMAND, logging to out.log and
#                                   err.log, and waits for its window
#   start_browser PROGRAM           the same for the program with a fresh data folder
#   find_window NAME                waits for a window of that name: $window
#   still_running                   fails if the program has ended by itself
#   stop_app                        SIGTERM, and a SIGKILL 15 s later; returns
#                                   the program's status
#   screen_point CX CY              "SX SY", the screen point of canvas point (CX, CY)
#   window_colour X Y               RRGGBB at window pixel (X, Y)
#   canvas_colour CX CY             RRGGBB at canvas point (CX, CY), the
#                                   window being filled by the 16:9 canvas
#   wait_window X Y RRGGBB S WHAT   waits up to S seconds for that colour at
#                                   window pixel (X, Y), or fails naming WHAT
#   wait_for CX CY RRGGBB S WHAT    the same at a canvas point
#   wait_past_placeholders CX CY RRGGBB S WHAT
#                                   the same, closing with Escape any full-window
#                                   advert placeholder that stands over the point
#   wait_start_screen [S]           waits for the start screen (30 s)
#   wait_browser_screen [S]         waits for the browser screen (60 s)
#   wait_until S WHAT COMMAND...    runs COMMAND every 0.1 s until it succeeds,
#                                   or fails naming WHAT
#   wait_line FILE TEXT S           waits up to S seconds for a line TEXT in FILE
#
# A screenshot for the eye: `import -display $DISPLAY -window root shot.png`
# (ImageMagick), or `xwd -root -display $DISPLAY > shot.xwd`.

need_tools() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (apt-get install xvfb); skipping" >&2
    exit 77
  fi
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
  [ -f "$work/err.log" ] && cat "$work/err.log" >&2
  exit 1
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
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "no window named '$1' appeared"
}

still_running() {
  kill -0 "$app_pid" 2>/dev/null && return 0
  wait "$app_pid"
  local status=$?
  app_pid=
  fail "the program ended by itself with status $status"
}

stop_app() {
  local watchdog status
  kill -TERM "$app_pid"
  ( sleep 15; kill -KILL "$app_pid" ) >/dev/null 2>&1 &
  watchdog=$!
  wait "$app_pid"
  status=$?
  app_pid=
  kill "$watchdog" 2>/dev/null
  return "$status"
}

screen_point() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$((X + $1 * WIDTH / 1280)) $((Y + $2 * HEIGHT / 720))"
}

window_colour() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  "$xwd_pixel" "$work/Xvfb_screen0" $((X + $1)) $((Y + $2)) 2>/dev/null
}

canvas_colour() {
  local sx sy
  read -r sx sy < <(screen_point "$1" "$2")
  "$xwd_pixel" "$work/Xvfb_screen0" "$sx" "$sy" 2>/dev/null
}

# wait_colour READER X Y RRGGBB SECONDS WHAT
wait_colour() {
  local seen=
  for _ in $(seq $(($5 * 10))); do
    seen=$("$1" "$2" "$3")
    [ "$seen" = "$4" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "$6: point ($2, $3) shows ${seen:-nothing}, not $4"
}
wait_window() { wait_colour window_colour "$@"; }
wait_for() { wait_colour canvas_colour "$@"; }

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
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "$5: canvas point ($1, $2) shows ${seen:-nothing}, not $3"
}

# Inside the loading box, left of its bar: the box's blue while the start
# screen is up; then the dark ground under the browser screen, which paints
# no background of its own.
wait_start_screen() { wait_past_placeholders 360 480 2b5f9e "${1:-30}" "the start screen"; }
wait_browser_screen() { wait_past_placeholders 315 240 1b2330 "${1:-60}" "the browser screen"; }

wait_until() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "$what: the program ended"
    sleep 0.1
  done
  fail "$what: not seen within $seconds s"
}

wait_line() {
  for _ in $(seq $(($3 * 10))); do
    grep -qx "$2" "$1" && return 0
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no line '$2' in $1 within $3 s:" >&2
  cat "$1" "$work/err.log" >&2
  exit 1
}
