#!/usr/bin/env bash
# A search in the real window on a private Xvfb server: waits for the browser
# screen, clicks the Search button, types a term that a few item names hold,
# confirms with Enter, and reads the server's framebuffer: the tiles of the
# results show an icon, the tiles after them are empty. Exits 77 (skipped)
# only when Xvfb itself is not installed.
#
# The app's window draws in software always; RB_WINDOW_SOFTWARE=1 (the
# sanitizer build) makes every other SDL renderer of the run software too.
set -u

program=${1:?usage: window_search.sh PROGRAM XWD_PIXEL}
xwd_pixel=${2:?usage: window_search.sh PROGRAM XWD_PIXEL}

source "$(dirname "$0")/xvfb_lib.sh"
need_tools
make_work

# The term: a word of letters that between 2 and 12 item names hold, in any
# case, picked from the catalogue as it is built; and how many names hold it.
"$program" --dump-catalogue >"$work/catalogue.tsv" || fail "--dump-catalogue failed"
read -r term matches < <(awk -F'\t' '
  { names[NR] = tolower($2) }
  END {
    for (i = 1; i <= NR; i++) {
      n = split(names[i], words, " ")
      for (w = 1; w <= n; w++) {
        word = words[w]
        if (length(word) < 4 || word !~ /^[a-z]+$/ || (word in seen)) continue
        seen[word] = 1
        count = 0
        for (j = 1; j <= NR; j++) if (index(names[j], word) > 0) count++
        if (count >= 2 && count <= 12) { print word, count; exit }
      }
    }
  }' "$work/catalogue.tsv")
[ -n "${term:-}" ] || fail "no word of the catalogue is held by 2 to 12 names"

start_xvfb
start_browser "$program"

# Whether canvas point (CX, CY) shows some colour other than RRGGBB.
colour_is_not() { local c; c=$(canvas_colour "$1" "$2"); [ -n "$c" ] && [ "$c" != "$3" ]; }

# The first page of all items: every tile shows an icon.
wait_browser_screen
wait_until 10 "icons on all 21 tiles" tile_filled 20
for t in $(seq 0 20); do
  tile_filled "$t" || fail "before the search, tile $t shows no icon"
done

# The Search button opens the dialog over the canvas: its text field covers
# a point between four tiles, bare canvas until then.
click 290 660
wait_until 10 "the text-entry dialog" colour_is_not 445 305 1b2330

xdotool windowfocus "$window" 2>/dev/null
xdotool type --delay 40 "$term"
xdotool key Return
wait_for 445 305 1b2330 10 "the dialog closing"

# The listing takes 72 frames; then the first $matches tiles show icons, and
# the rest are empty.
last=$((matches - 1))
empty_after() { [ "$matches" -gt 20 ] || tile_empty "$matches"; }
wait_until 10 "tile $matches emptied by the search for '$term'" empty_after
sleep 1.5
for t in $(seq 0 20); do
  if [ "$t" -le "$last" ]; then
    tile_filled "$t" || fail "'$term' ($matches matches): result tile $t shows no icon"
  else
    tile_empty "$t" || fail "'$term' ($matches matches): tile $t after the results shows an icon ($seen)"
  fi
done

end_app
echo "the search for '$term' showed $matches result tiles and $((21 - matches)) empty ones"
exit 0
