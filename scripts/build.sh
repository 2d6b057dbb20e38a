#!/usr/bin/env bash
# build.sh KIND: configures and builds build/KIND, KIND being "release" (optimised,
# warnings as errors, with the benchmarks) or "sanitize" (AddressSanitizer and
# UndefinedBehaviorSanitizer, no benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DRB_WERROR=ON -DRB_BENCH=ON) ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRB_WERROR=ON -DRB_SANITIZE=ON -DRB_BENCH=OFF) ;;
  *) echo "build.sh: unknown build '$kind' (release or sanitize)" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" "${flags[@]}" >/dev/null
cmake --build "build/$kind" -j "$(nproc)"
