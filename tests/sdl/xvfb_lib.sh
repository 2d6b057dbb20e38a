# Helpers for the window tests, sourced by them (bash): a private Xvfb server
# whose framebuffer is read back through xwd-pixel, and waits on what a
# window shows. The sourcing script sets `work` (a scratch folder),
# `xwd_pixel` (the helper program) and, once it has started the program,
# `app_pid` and `window` (its X window id).
#
#   start_xvfb                      starts the server, exports DISPLAY
#   find_window NAME                waits for a window of that name: $window
#   window_colour X Y               RRGGBB at window pixel (X, Y)
#   canvas_colour CX CY             RRGGBB at canvas point (CX, CY), the
#                                   window being filled by the 16:9 canvas
#   wait_window X Y RRGGBB S WHAT   waits up to S seconds for that colour at
#                                   window pixel (X, Y), or fails naming WHAT
#   wait_for CX CY RRGGBB S WHAT    the same at a canvas point
#   wait_line FILE TEXT S           waits up to S seconds for a line TEXT in FILE
#
# A screenshot for the eye: `import -display $DISPLAY -window root shot.png`
# (ImageMagick), or `xwd -root -display $DISPLAY > shot.xwd`.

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
}

find_window() {
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$window" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no window named '$1' appeared" >&2
  cat "$work/err.log" >&2
  exit 1
}

window_colour() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  "$xwd_pixel" "$work/Xvfb_screen0" $((X + $1)) $((Y + $2)) 2>/dev/null
}

canvas_colour() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  "$xwd_pixel" "$work/Xvfb_screen0" $((X + $1 * WIDTH / 1280)) $((Y + $2 * HEIGHT / 720)) 2>/dev/null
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
  echo "$6: point ($2, $3) shows ${seen:-nothing}, not $4" >&2
  cat "$work/err.log" >&2
  exit 1
}
wait_window() { wait_colour window_colour "$@"; }
wait_for() { wait_colour canvas_colour "$@"; }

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
