#!/usr/bin/env bash
# Measures the window's cost against bare SDL in one run: starts a private
# Xvfb server and runs window_cost under it, each variant and scene as its
# own process, REPEATS times each, and prints the medians side by side, then
# each goal beside its figure, met or missed.
#
#   bench/window_cost.sh [WINDOW_COST [REPEATS [FRAMES]]]
#
# WINDOW_COST defaults to build/release/bench/window_cost, REPEATS to 5,
# FRAMES (measured frames a run) to 300. Extra environment, e.g.
# SDL_RENDER_DRIVER=software, is passed on to every run.
#
# Every run gets the same fixed heap trim threshold (unless GLIBC_TUNABLES
# is set already): by default glibc gives a large buffer of the present path
# back to the system after each frame, or not, depending on what the heap
# held before, and the page faults of getting it again then fall on one
# variant and not another.
set -u
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.trim_threshold=33554432}

program=${1:-build/release/bench/window_cost}
repeats=${2:-5}
frames=${3:-300}

[ -x "$program" ] || { echo "no program $program (build with -DRB_BENCH=ON)" >&2; exit 1; }

# The private X server of the window tests; the library's cleanup ends it
# and removes $work.
# shellcheck source=../tests/sdl/xvfb_lib.sh
source "$(dirname "$0")/../tests/sdl/xvfb_lib.sh"
need_xvfb
make_work
start_xvfb

results="$work/results"
: >"$results"

# run VARIANT SCENE PACED: one process, its line appended to the results.
run() {
  local line
  if ! line=$("$program" --variant "$1" --scene "$2" --paced "$3" --frames "$frames"); then
    echo "window_cost --variant $1 --scene $2 --paced $3 failed" >&2
    exit 1
  fi
  echo "$line" >>"$results"
}

# The runs of one round interleave the variants, so that a change in the
# machine's load falls on all of them alike.
for round in $(seq "$repeats"); do
  echo "round $round of $repeats" >&2
  for scene in browser overlay; do
    for paced in 1 0; do
      for variant in bare direct app; do run "$variant" "$scene" "$paced"; done
    done
  done
  run app usedfor 1
  run app pages 1
  run app hidden 1
done

# median VARIANT SCENE PACED KEY: the median of KEY over the matching runs.
median() {
  awk -v v="$1" -v s="$2" -v p="$3" -v k="$4" '
    {
      delete f
      for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
      if (f["variant"] == v && f["scene"] == s && f["paced"] == p) print f[k]
    }' "$results" | sort -g | awk '{ a[NR] = $1 } END {
      if (NR == 0) { print "-"; exit }
      if (NR % 2) print a[(NR + 1) / 2]; else printf "%.4f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2
    }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

renderer=$(awk '/variant=bare/ { for (i = 1; i <= NF; i++) if ($i ~ /^renderer=/) { sub(/renderer=/, "", $i); print $i; exit } }' "$results")
echo
echo "Medians of $repeats runs each, $frames measured frames a run, window 1280x720 on Xvfb."
echo "bare and direct draw with SDL renderer $renderer; the app draws in software on the window's own surface."
echo "CPU is CLOCK_PROCESS_CPUTIME_ID per frame (all threads of the process; the X server is not counted)."
echo "GLIBC_TUNABLES=$GLIBC_TUNABLES"
echo
echo "| scene | figure | app | direct SDL | bare window | app / direct | app / bare |"
echo "|---|---|---|---|---|---|---|"
for scene in browser overlay; do
  for paced in 1 0; do
    mode=$([ "$paced" = 1 ] && echo "paced" || echo "unpaced")
    a=$(median app "$scene" "$paced" cpu_ms_per_frame)
    d=$(median direct "$scene" "$paced" cpu_ms_per_frame)
    b=$(median bare "$scene" "$paced" cpu_ms_per_frame)
    echo "| $scene | CPU ms/frame $mode | $a | $d | $b | $(ratio "$a" "$d") | $(ratio "$a" "$b") |"
    a=$(median app "$scene" "$paced" fps)
    d=$(median direct "$scene" "$paced" fps)
    b=$(median bare "$scene" "$paced" fps)
    echo "| $scene | frames/s $mode | $a | $d | $b | $(ratio "$a" "$d") | $(ratio "$a" "$b") |"
  done
  a=$(median app "$scene" 1 peak_rss_kb)
  d=$(median direct "$scene" 1 peak_rss_kb)
  b=$(median bare "$scene" 1 peak_rss_kb)
  echo "| $scene | peak resident MB | $(mb "$a") | $(mb "$d") | $(mb "$b") | $(ratio "$a" "$d") | $(ratio "$a" "$b") |"
done

# verdict EXPR A B: "met" when the awk condition EXPR on a and b holds.
verdict() { awk -v a="$2" -v b="$3" "BEGIN { if (a == \"-\" || b == \"-\") print \"-\"; else if ($1) print \"met\"; else print \"missed\" }"; }
cpu() { median app "$1" 1 cpu_ms_per_frame; }
# The share of a core: CPU ms a frame times frames a second, over 1000 ms.
core_pct() {
  awk -v c="$(median app "$1" 1 cpu_ms_per_frame)" -v f="$(median app "$1" 1 fps)" 'BEGIN { printf "%.2f", c * f / 10 }'
}
pushed_rate() {
  awk -v p="$(median app "$1" 1 pushed)" -v n="$frames" -v f="$(median app "$1" 1 fps)" \
    'BEGIN { if (n > 0) printf "%.2f", p / n * f; else print "-" }'
}

bare_cpu=$(median bare browser 1 cpu_ms_per_frame)
bare_cpu_overlay=$(median bare overlay 1 cpu_ms_per_frame)
bare_fps=$(median bare browser 1 fps)
bare_fps_overlay=$(median bare overlay 1 fps)
bare_rss=$(median bare browser 1 rss_kb)
pages_rss=$(median app pages 1 rss_kb)
bare_first=$(median bare browser 1 first_frame_ms_main)
app_first=$(median app browser 1 first_frame_ms_main)
bare_first_p=$(median bare browser 1 first_frame_ms_process)
app_first_p=$(median app browser 1 first_frame_ms_process)
hidden_pct=$(core_pct hidden)
hidden_pushed=$(median app hidden 1 pushed)

echo
echo "Goals (the app against the bare window, paced, medians):"
echo
echo "| goal | app | bare window | app / bare | verdict |"
echo "|---|---|---|---|---|"
for scene in browser overlay usedfor; do
  case $scene in
    browser) what="idle browser screen"; b=$bare_cpu ;;
    overlay) what="open item, recipe view"; b=$bare_cpu_overlay ;;
    usedfor) what="open item, used-for view"; b=$bare_cpu_overlay ;;
  esac
  a=$(cpu "$scene")
  r=$(ratio "$a" "$b")
  echo "| $what: CPU ms/frame at most 0.5 x bare | $a | $b | $r | $(verdict 'a <= 0.5 * b' "$a" "$b") |"
done
for scene in browser overlay usedfor; do
  b=$([ "$scene" = browser ] && echo "$bare_fps" || echo "$bare_fps_overlay")
  a=$(pushed_rate "$scene")
  echo "| $scene: frames pushed a second (the pulse changes every frame) at least 0.95 x bare's frames/s | $a | $b | $(ratio "$a" "$b") | $(verdict 'a >= 0.95 * b' "$a" "$b") |"
done
echo "| hidden window: % of a core at most 1 | $hidden_pct | | | $(verdict 'a <= 1' "$hidden_pct" 0) |"
echo "| hidden window: frames pushed, none | $hidden_pushed | | | $(verdict 'a == 0' "$hidden_pushed" 0) |"
echo "| resident MB after all pages shown at most bare's | $(mb "$pages_rss") | $(mb "$bare_rss") | $(ratio "$pages_rss" "$bare_rss") | $(verdict 'a <= b' "$pages_rss" "$bare_rss") |"
echo "| first frame ms from main() no later than bare's | $app_first | $bare_first | $(ratio "$app_first" "$bare_first") | $(verdict 'a <= b' "$app_first" "$bare_first") |"
echo "| first frame ms from process start no later than bare's | $app_first_p | $bare_first_p | $(ratio "$app_first_p" "$bare_first_p") | $(verdict 'a <= b' "$app_first_p" "$bare_first_p") |"
