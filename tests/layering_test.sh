#!/usr/bin/env bash
# The layering check on a small tree of its own: the tree passes as it is,
# and each include of the table below, added to it, is reported.
#
#   layering_test.sh LAYERING_SH
set -u
check=${1:?usage: layering_test.sh LAYERING_SH}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# put FILE LINE...: appends the lines to FILE under $tree.
put() {
  local file=$tree/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >>"$file"
}

# A tree in which every layer includes what it may: the layers below it, a
# system header where it may; app/ and assets/tools/ include anything.
base() {
  tree=$work/tree
  rm -rf "$tree"
  put catalogue/item_table.h '#include <string>'
  put catalogue/generator/main.cpp '#include "catalogue/item_table.h"' '#include <cstdio>'
  put platform/services.h '#include "catalogue/item_table.h"' '#include "platform/sprite_names.h"'
  put platform/sprite_names.h '#include <string_view>'
  put assets/sprites.h '#include "platform/sprite_names.h"' '#  include "catalogue/item_table.h"'
  put assets/tools/sheet.cpp '#include <png.h>' '#include "assets/sprites.h"'
  put platform/sdl/window.cpp '#include <SDL2/SDL.h>' '#include <png.h>' '#include "assets/sprites.h"' \
    '#include "platform/sdl/window.h"' '#include "platform/services.h"'
  put platform/sdl/window.h '#include <SDL2/SDL_ttf.h>'
  put browser/controller.h '#include "platform/services.h"' '#include "catalogue/item_table.h"'
  put browser/controller.cpp '#include "browser/controller.h"' '// #include "assets/sprites.h" in a comment'
  put app/main.cpp '#include "browser/controller.h"' '#include "platform/sdl/window.h"' '#include <SDL2/SDL.h>'
}

failed=0
base
if ! bash "$check" "$tree" 2>"$work/err"; then
  echo "the tree as it is was reported:" >&2
  cat "$work/err" >&2
  failed=1
fi

# FILE|INCLUDE: an include that breaks the order.
cases=(
  'catalogue/item_table.h|#include "platform/services.h"'
  'catalogue/generator/main.cpp|#include "assets/sprites.h"'
  'platform/services.h|#include "assets/sprites.h"'
  'platform/display_list.cpp|#include "platform/sdl/window.h"'
  'platform/services.h|#include <SDL2/SDL.h>'
  'platform/services.h|#include "browser/controller.h"'
  'assets/sprites.h|#include "platform/sdl/window.h"'
  'assets/font_lookup.cpp|#include <fontconfig/fontconfig.h>'
  'assets/sprites.cpp|#include <SDL.h>'
  'assets/sprites.h|#include "browser/controller.h"'
  'platform/sdl/window.cpp|#include "browser/controller.h"'
  'platform/sdl/window.cpp|#include "app/frame.h"'
  'browser/controller.cpp|#include "assets/sprites.h"'
  'browser/controller.cpp|#include "platform/sdl/window.h"'
  'browser/controller.h|#include <SDL2/SDL_ttf.h>'
  'browser/controller.cpp|#include <png.h>'
  'browser/controller.cpp|#include "controller.h"'
)
for c in "${cases[@]}"; do
  file=${c%%|*}
  line=${c#*|}
  base
  put "$file" "$line"
  bash "$check" "$tree" 2>"$work/err"
  status=$?
  if [ "$status" -ne 1 ] || ! grep -q "^$file:" "$work/err"; then
    echo "not reported (status $status): $file: $line" >&2
    cat "$work/err" >&2
    failed=1
  fi
done

# A tree without one of the layers is a wrong folder, not a pass.
base
rm -rf "$tree/browser"
bash "$check" "$tree" 2>/dev/null && { echo "a tree without browser/ passed" >&2; failed=1; }
exit $failed
