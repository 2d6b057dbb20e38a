#!/usr/bin/env bash
# The order of the layers, read from the sources' includes. From the bottom:
#
#   catalogue      catalogue/ (with its generator)
#   core           platform/*.h, platform/*.cpp: the service interfaces, the
#                  display list, the settings file, the scripted platform
#   assets         assets/ (its review tools in assets/tools/ stand on top)
#   sdl            platform/sdl/: the window, the renderer, fonts, audio
#
# Each layer includes only its own headers and those of the layers below it.
# browser/ sees the catalogue and the core only. Only platform/sdl/ (of
# these) includes SDL, SDL_ttf, libpng or fontconfig headers. app/, the
# tests, the benchmarks and the fuzz targets, which put the layers together,
# are not checked.
#
# Prints each include that breaks the order and exits 1 when there is one.
set -u

root=${1:?usage: layering.sh SOURCE_DIR}
cd "$root" || exit 1

# The layer a source file belongs to; empty for the files left unchecked.
file_layer() {
  case $1 in
    catalogue/*) echo catalogue ;;
    platform/sdl/*) echo sdl ;;
    platform/*/*) echo ;;
    platform/*) echo core ;;
    assets/tools/*) echo ;;
    assets/*) echo assets ;;
    browser/*) echo browser ;;
  esac
}

# The layer a quoted include names: the folder it lies in.
include_layer() {
  case $1 in
    catalogue/*) echo catalogue ;;
    platform/sdl/*) echo sdl ;;
    platform/*/*) echo "${1%/*}" ;;
    platform/*) echo core ;;
    assets/tools/*) echo assets/tools ;;
    assets/*) echo assets ;;
    browser/*) echo browser ;;
    */*) echo "${1%%/*}" ;;
    *) echo "no folder" ;;
  esac
}

declare -A sees=(
  [catalogue]="catalogue"
  [core]="catalogue core"
  [assets]="catalogue core assets"
  [sdl]="catalogue core assets sdl"
  [browser]="catalogue core browser"
)
# System headers of the platform: only platform/sdl/ includes them.
platform_headers='(SDL2/|SDL[_.]|png\.h|pngconf\.h|fontconfig/)'

mapfile -t files < <(find catalogue platform assets browser -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort)
declare -A counted=()
for f in "${files[@]}"; do
  layer=$(file_layer "$f")
  [ -n "$layer" ] && counted[$layer]=1
done
for layer in "${!sees[@]}"; do
  if [ -z "${counted[$layer]:-}" ]; then
    echo "no sources of the $layer layer under $root" >&2
    exit 1
  fi
done

found=0
report() {
  echo "$1" >&2
  found=1
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
for f in "${files[@]}"; do
  layer=$(file_layer "$f")
  [ -n "$layer" ] || continue
  while IFS=: read -r line text; do
    if [[ $text =~ \"([^\"]+)\" ]]; then
      target=$(include_layer "${BASH_REMATCH[1]}")
      [[ " ${sees[$layer]} " == *" $target "* ]] ||
        report "$f:$line: the $layer layer includes ${BASH_REMATCH[1]} ($target):$text"
    elif [[ $text =~ \<([^\>]+)\> ]] && [ "$layer" != sdl ]; then
      header=${BASH_REMATCH[1]}
      [[ $header =~ ^$platform_headers ]] && report "$f:$line: the $layer layer includes the platform header <$header>"
    fi
  done < <(grep -nE "$include_line[<\"]" "$f")
done
exit $found
