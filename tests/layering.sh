#!/usr/bin/env bash
# The seams between the layers, read from the sources' includes:
# - browser/ (the Controller) and the service headers platform/*.h include
#   no SDL header;
# - platform/sdl/ includes nothing of browser/ (app/ puts the two together).
# Prints each include that crosses a seam and exits 1 when there is one.
set -u

root=${1:?usage: layering.sh SOURCE_DIR}
cd "$root" || exit 1

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
found=0

# check WHAT PATTERN FILE...: reports the files' includes that match.
check() {
  local what=$1 pattern=$2
  shift 2
  local hits
  hits=$(grep -HnE "$include$pattern" "$@" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "$what:" >&2
    echo "$hits" >&2
    found=1
  fi
}

mapfile -t browser_files < <(find browser -type f \( -name '*.h' -o -name '*.cpp' \))
mapfile -t service_headers < <(find platform -maxdepth 1 -type f -name '*.h')
mapfile -t sdl_files < <(find platform/sdl -type f \( -name '*.h' -o -name '*.cpp' \))
for list in browser_files service_headers sdl_files; do
  declare -n files=$list
  if [ ${#files[@]} -eq 0 ]; then
    echo "no sources found for $list under $root" >&2
    exit 1
  fi
done

check "browser/ includes SDL" '(SDL2/)?SDL' "${browser_files[@]}"
check "a service header in platform/ includes SDL" '(SDL2/)?SDL' "${service_headers[@]}"
check "platform/sdl/ includes browser/" 'browser/' "${sdl_files[@]}"
exit $found
